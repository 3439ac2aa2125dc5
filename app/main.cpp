// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/display_environment.h"
#include "forms/forms_application.h"

#include "ui/main_window.h"
#include "ui/program_facts.h"
#include "ui/program_identity.h"
#include "ui/run_time_errors.h"

int main(int argc, char* argv[]) {
    // Where no display server answers, Qt would abort here with advice to reinstall the program.
    forms::PlatformStartGuard platformStart(ui::noDisplayText(QString::fromLatin1(ui::programName),
                                                              forms::displaySettings(argc, argv)));
    forms::FormsApplication application(argc, argv);
    platformStart.release();
    ui::setProgramIdentity(application);

    ui::MainWindow form1;
    form1.show();
    return forms::FormsApplication::exec();
}
