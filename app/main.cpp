#include "ui/forms/forms_application.h"
#include "ui/main_window.h"
#include "ui/program_identity.h"

int main(int argc, char* argv[]) {
    ui::forms::FormsApplication application(argc, argv);
    ui::setProgramIdentity();

    ui::MainWindow form1;
    form1.show();
    return ui::forms::FormsApplication::exec();
}
