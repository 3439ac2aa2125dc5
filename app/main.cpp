// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/application_start.h"

#include "ui/main_window.h"
#include "ui/program_identity.h"

int main(int argc, char* argv[]) {
    const auto application = forms::startApplication(argc, argv, ui::programStart());
    // Declared after the application so that it is destroyed first; Qt widgets must not outlive
    // the application object.
    ui::MainWindow form1(application->windowEnvironment());
    form1.show();
    return forms::FormsApplication::exec();
}
