#include "ui/form_pictures.h"
#include "ui/forms_application.h"
#include "ui/main_window.h"

int main(int argc, char* argv[])
{
    ui::FormsApplication application(argc, argv);
    ui::FormsApplication::setApplicationName(QStringLiteral("ellittico"));
    ui::FormsApplication::setApplicationDisplayName(ui::MainWindow::title());
    ui::FormsApplication::setWindowIcon(ui::loadIcon(QStringLiteral(":/main_window_icon.png")));

    ui::MainWindow form1;
    form1.show();
    return ui::FormsApplication::exec();
}
