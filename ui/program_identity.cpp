#include "ui/program_identity.h"

#include "ui/forms/form_icon.h"
#include "ui/forms/forms_application.h"
#include "ui/main_window.h"
#include "ui/main_window_table.h"
#include "ui/program_facts.h"

#include <QApplication>

namespace ui {

void setProgramIdentity(forms::FormsApplication& application) {
    QApplication::setApplicationName(QString::fromLatin1(programName));
    QApplication::setApplicationVersion(QString::fromLatin1(programVersion));
    // No display name: Qt would append it to every caption, Form2's "induttori" too.
    application.setProgramTitle(MainWindow::title());
    // Wayland shells find the program's desktop entry, and with it its icon, by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(programAppId));
    // Form1's icon, and every window's that names none of its own.
    QApplication::setWindowIcon(forms::loadIcon(QString::fromLatin1(form1::settings().icon)));
}

} // namespace ui
