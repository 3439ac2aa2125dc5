#pragma once

#include <QApplication>

namespace ui::forms {

// The application object of the forms layer. It installs the faces the program carries, the font
// substitutes, what the screen reader is offered of the forms, and the closing rules, and turns an
// exception that escapes any handler into the unhandled-failure report (an error box, then the end
// of the program) instead of a crash.
class FormsApplication final : public QApplication {
public:
    FormsApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The program's title, which the message boxes carry. It is not the application's display
    // name: Qt would append that to the title bar of every window whose caption differs from it.
    void setProgramTitle(const QString& title) { m_programTitle = title; }
    // The running forms application's program title; the application name where none was set.
    [[nodiscard]] static QString programTitle();

private:
    QString m_programTitle;
    bool m_reportingFailure = false;
};

} // namespace ui::forms
