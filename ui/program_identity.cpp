#include "ui/program_identity.h"

#include "ui/form_pictures.h"
#include "ui/main_window.h"

#include <QApplication>

namespace ui {

void setProgramIdentity()
{
    QApplication::setApplicationName(QStringLiteral("ellittico"));
    QApplication::setApplicationDisplayName(MainWindow::title());
    // Wayland shells find the program's desktop entry, and with it its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ellittico.ellittico"));
    QApplication::setWindowIcon(loadIcon(QStringLiteral(":/main_window_icon.png")));
}

} // namespace ui
