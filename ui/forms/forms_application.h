// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QString>

#include <utility>

namespace ui::forms {

// The application object of the forms layer. It installs the faces the program carries, the font
// substitutes and what the screen reader is offered of the forms, and turns an exception that
// escapes any handler into the unhandled-failure report (an error box, then the end of the
// program) instead of a crash. The program ends when its last window closes, whichever that is
// (Qt's own rule).
namespace detail {
// Runs what must come before the application object: a base class constructed ahead of it.
struct BeforeApplication {
    BeforeApplication();
};
} // namespace detail

class FormsApplication final : private detail::BeforeApplication, public QApplication {
public:
    FormsApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The program's title, which the box of an unhandled failure carries. It is not the
    // application's display name: Qt would append that to the title bar of every window whose
    // caption differs from it.
    void setProgramTitle(const QString& title) { m_programTitle = title; }

    // What that box says, in the program's language: of memory run out, of another failure with
    // its reason in place of %1, and of one without a reason.
    struct FailureTexts {
        QString outOfMemory;
        QString failureWithReason;
        QString failure;
    };
    void setFailureTexts(FailureTexts texts) { m_failureTexts = std::move(texts); }

    // Reports the exception being handled as notify() does; outside a FormsApplication it goes on.
    static void reportEscapedFailure();

private:
    void reportCurrentFailure();
    void reportUnhandledFailure(const QString& description);

    QString m_programTitle;
    FailureTexts m_failureTexts;
    bool m_reportingFailure = false;
};

// Runs one of the program's handlers, and reports a failure that escapes it right there rather
// than in notify(): Debian's Qt for 32-bit ARM carries no unwind tables, so an exception cannot
// cross Qt's frames on its way to notify(), and the program would abort instead.
template <typename Handler> void runHandler(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        FormsApplication::reportEscapedFailure();
    }
}

} // namespace ui::forms
