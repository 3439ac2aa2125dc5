// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/display_environment.h"
#include "ui/forms/forms_application.h"
#include "ui/main_window.h"
#include "ui/program_facts.h"
#include "ui/program_identity.h"
#include "ui/run_time_errors.h"

int main(int argc, char* argv[]) {
    // Where no display server answers, Qt would abort here with advice to reinstall the program.
    const QList<ui::forms::DisplaySetting> settings = ui::forms::displaySettings(argc, argv);
    ui::forms::PlatformStartGuard platformStart(
        ui::noDisplayText(QString::fromLatin1(ui::programName), settings));
    if (const QByteArray platform = ui::forms::platformToRequest(settings); !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    ui::forms::FormsApplication application(argc, argv);
    platformStart.release();
    ui::setProgramIdentity(application);

    ui::MainWindow form1;
    form1.show();
    return ui::forms::FormsApplication::exec();
}
