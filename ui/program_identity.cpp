// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_identity.h"

#include "forms/form_icon.h"
#include "forms/forms_application.h"

#include "ui/main_window.h"
#include "ui/main_window_table.h"
#include "ui/program_facts.h"
#include "ui/run_time_errors.h"

#include <QApplication>

namespace ui {

void setProgramIdentity(forms::FormsApplication& application) {
    QApplication::setApplicationName(QString::fromLatin1(programName));
    QApplication::setApplicationVersion(QString::fromLatin1(programVersion));
    // No display name: Qt would append it to every caption, Form2's "induttori" too.
    application.setProgramTitle(MainWindow::title());
    application.setFailureTexts(unhandledFailureTexts());
    // Wayland shells find the program's desktop entry, and with it its icon, by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(programAppId));
    // The program's icon, which the message boxes show: Form1's.
    QApplication::setWindowIcon(forms::loadIcon(QString::fromLatin1(form1::settings().icon)));
}

} // namespace ui
