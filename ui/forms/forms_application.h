#pragma once

#include <QApplication>

namespace ui::forms {

// The application object of the forms layer. It installs the font substitutes, what the screen
// reader is offered of the forms, and the closing rules, and turns an exception that escapes any
// handler into the unhandled-failure report (an error box, then the end of the program) instead of
// a crash.
class FormsApplication final : public QApplication {
public:
    FormsApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool m_reportingFailure = false;
};

} // namespace ui::forms
