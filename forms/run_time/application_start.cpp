// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/application_start.h"

#include "forms/run_time/bundled_fonts.h"
#include "forms/run_time/platform_choice.h"
#include "forms/run_time/platform_host.h"
#include "forms/run_time/qt_translations.h"
#include "forms/windows/form_icon.h"

#include <QApplication>
#include <QGuiApplication>

#include <optional>

namespace forms {

std::unique_ptr<FormsApplication> startApplication(int& argc, char** argv,
                                                   const ApplicationStart& start) {
    const QList<DisplaySetting> settings = choosePlatform(
        argc, argv,
        {.named = start.platform, .preferX11 = start.preferX11, .carriedFaces = carriesFaces});

    // Where no display server answers, Qt would abort here with advice to reinstall the program.
    std::optional<PlatformStartGuard> platformStart;
    if (start.noDisplayLine)
        platformStart.emplace(start.noDisplayLine(start.name, settings));
    std::unique_ptr<FormsApplication> application(new FormsApplication(argc, argv));
    platformStart.reset();

    // Qt's own texts in the program's language, before any window or box exists. Without its
    // catalogue Qt speaks the locale's language; the program goes on.
    if (!start.qtLanguage.isEmpty() && !installQtTranslations(start.qtLanguage))
        qWarning("Qt's texts in %s not found: Qt's own texts follow the locale",
                 qPrintable(start.qtLanguage));

    if (!start.name.isEmpty())
        QApplication::setApplicationName(start.name);
    if (!start.version.isEmpty())
        QApplication::setApplicationVersion(start.version);
    // Wayland shells find the program's desktop entry, and with it its icon, by this name.
    if (!start.desktopFileName.isEmpty())
        QGuiApplication::setDesktopFileName(start.desktopFileName);
    // The program's icon, which the message boxes show.
    if (!start.iconResource.isEmpty())
        QApplication::setWindowIcon(loadIcon(start.iconResource, start.cachePrefix));
    application->m_programTitle = start.title;
    application->m_failureTexts = start.failureTexts;
    application->m_windowEnvironment = windowEnvironment(start);
    return application;
}

WindowEnvironment windowEnvironment(const ApplicationStart& start) {
    return {.cachePrefix = start.cachePrefix, .topLevelFlags = host::topLevelFlags()};
}

} // namespace forms
