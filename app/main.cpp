#include "ui/forms/display_environment.h"
#include "ui/forms/forms_application.h"
#include "ui/main_window.h"
#include "ui/program_facts.h"
#include "ui/program_identity.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    // Qt would abort here, with advice to reinstall the program.
    if (!ui::forms::displayIsNamed(argc, argv)) {
        const QByteArray message =
            ui::forms::noDisplayMessage(QString::fromLatin1(ui::programName)).toLocal8Bit();
        std::fprintf(stderr, "%s\n", message.constData());
        return EXIT_FAILURE;
    }

    ui::forms::FormsApplication application(argc, argv);
    ui::setProgramIdentity(application);

    ui::MainWindow form1;
    form1.show();
    return ui::forms::FormsApplication::exec();
}
