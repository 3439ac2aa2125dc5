// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/platform_choice.h"

#include <QtGui/qtguiglobal.h>

namespace forms {

namespace {

// Settles QT_QPA_PLATFORM before Qt reads it. choosePlatform() gathers the display settings and
// hands them to platformToRequest(), which only decides and touches no environment; its answer is
// then written to the variable.
constexpr char platformVariable[] = "QT_QPA_PLATFORM";

[[nodiscard]] bool named(const DisplaySetting& setting, const char* name) {
    // A setting with an empty value counts as not named.
    return !setting.value.isEmpty() && setting.name == QLatin1String(name);
}

} // namespace

QByteArray platformToRequest(const QList<DisplaySetting>& settings,
                             const PlatformRequest& request) {
    bool platformNamed = false;
    bool xServerNamed = false;
    QString platformVariableValue;
    for (const DisplaySetting& setting : settings) {
        // Only the variable's own value is kept, the last one if it comes twice; a -platform
        // option just marks the platform as named.
        if (named(setting, platformVariable))
            platformVariableValue = setting.value;
        platformNamed =
            platformNamed || named(setting, platformVariable) || named(setting, "-platform");
        xServerNamed = xServerNamed || named(setting, "DISPLAY") || named(setting, "-display");
    }
#if defined(Q_OS_WIN)
    // "offscreen" or "windows:fontengine=gdi" stands; unset or plain "windows" gains the engine.
    if ((platformVariableValue.isEmpty() || platformVariableValue == QLatin1String("windows")) &&
        request.carriedFaces && request.carriedFaces())
        return QByteArrayLiteral("windows:fontengine=freetype");
#endif
#if QT_CONFIG(xcb)
    if (request.preferX11 && xServerNamed && !platformNamed)
        return QByteArrayLiteral("xcb");
#endif
    Q_UNUSED(request)
    Q_UNUSED(platformNamed)
    Q_UNUSED(xServerNamed)
    return {};
}

QList<DisplaySetting> choosePlatform(int argc, const char* const* argv,
                                     const PlatformRequest& request) {
    // Set before the settings are read, so that it counts as named and X11 is not preferred over
    // it.
    if (request.named)
        qputenv(platformVariable, request.named);
    // What the user named, read before the platform chosen here joins it.
    const QList<DisplaySetting> settings = displaySettings(argc, argv);
    // An empty answer is not written: it would wipe the platform already named.
    if (const QByteArray platform = platformToRequest(settings, request); !platform.isEmpty())
        qputenv(platformVariable, platform);
    return settings;
}

} // namespace forms
