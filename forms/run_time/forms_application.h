// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/windows/window_environment.h"

#include <QApplication>
#include <QString>

#include <memory>
#include <utility>

namespace forms {

struct ApplicationStart;

// What the box of a failure that no handler caught says, in the program's language: of memory run
// out, of another failure with its reason in place of %1, and of one without a reason.
struct FailureTexts {
    QString outOfMemory;
    QString failureWithReason;
    QString failure;
};

// The application object of the forms layer, made by startApplication (application_start.h)
// alone. It installs the faces the program carries, the font substitutes, what the screen reader
// is offered of the forms and the keyboard's way to the menu bar (menu_bar_keys.h), and turns an
// exception that escapes any handler into the unhandled-failure report (an error box, then the
// end of the program) instead of a crash. The program ends when its last window closes,
// whichever that is (Qt's own rule).
class FormsApplication final : public QApplication {
public:
    bool notify(QObject* receiver, QEvent* event) override;

    // What the program's windows are made with: the prefix of their keys in Qt's shared caches
    // (ApplicationStart::cachePrefix) and the flags this platform's top-level windows need.
    [[nodiscard]] const WindowEnvironment& windowEnvironment() const { return m_windowEnvironment; }

    // Reports the exception being handled as notify() does; outside a FormsApplication it goes on.
    static void reportEscapedFailure();

    // QApplication::exec(), once what the windows shown so far asked of the platform is done.
    static int exec();

private:
    FormsApplication(int& argc, char** argv);
    friend std::unique_ptr<FormsApplication> startApplication(int& argc, char** argv,
                                                              const ApplicationStart& start);

    void reportCurrentFailure();
    void reportUnhandledFailure(const QString& description);

    // The program's title, which the box of an unhandled failure carries. It is not the
    // application's display name: Qt would append that to the title bar of every window whose
    // caption differs from it.
    QString m_programTitle;
    FailureTexts m_failureTexts;
    WindowEnvironment m_windowEnvironment;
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

} // namespace forms
