// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/run_time_errors.h"

#include <QStringList>

#include <algorithm>

namespace ui {

QString runTimeErrorText(calc::CalculationFailure failure) {
    switch (failure) {
    case calc::CalculationFailure::TypeMismatch:
        return QStringLiteral("Tipo non corrispondente");
    case calc::CalculationFailure::DivisionByZero:
        return QStringLiteral("Divisione per zero");
    case calc::CalculationFailure::Overflow:
        return QStringLiteral("Overflow");
    case calc::CalculationFailure::None:
        break;
    }
    // Reached for None and for a value outside the enumeration. Without a default label, a
    // compiler can warn when a new failure has no case.
    return {};
}

forms::FailureTexts unhandledFailureTexts() {
    // The %1 stays in the text as a place for a detail; nothing fills it here.
    return {QStringLiteral("Memoria esaurita"), QStringLiteral("Errore non gestito: %1"),
            QStringLiteral("Errore non gestito")};
}

QString noDisplayText(const QString& program, const QList<forms::DisplaySetting>& settings) {
    QString advice = QStringLiteral("avviare il programma da una sessione grafica, oppure "
                                    "impostare DISPLAY (per esempio DISPLAY=:0)");
    // The windows are X11's (platformToRequest): a Wayland session shows them through XWayland.
    const auto named = [&settings](QLatin1String name) {
        return std::any_of(settings.cbegin(), settings.cend(), [name](const auto& setting) {
            return setting.name == name && !setting.value.isEmpty();
        });
    };
    // With WAYLAND_DISPLAY=wayland-0 and DISPLAY empty, the advice turns to XWayland; if DISPLAY
    // or -display has a value, the general advice stays.
    if (named(QLatin1String("WAYLAND_DISPLAY")) && !named(QLatin1String("DISPLAY")) &&
        !named(QLatin1String("-display")))
        advice = QStringLiteral("in una sessione Wayland il programma si mostra attraverso "
                                "XWayland: avviarlo dove XWayland è attivo, oppure impostare "
                                "DISPLAY (per esempio DISPLAY=:0)");
    QStringList tried;
    // An empty DISPLAY followed by WAYLAND_DISPLAY=wayland-0 gives "DISPLAY non impostata,
    // WAYLAND_DISPLAY=wayland-0". A name with a leading dash is a command-line option, so a space
    // joins it to its value, as in "-display :1".
    for (const forms::DisplaySetting& setting : settings) {
        if (setting.value.isEmpty())
            tried << QStringLiteral("%1 non impostata").arg(setting.name);
        else if (setting.name.startsWith(QLatin1Char('-')))
            tried << QStringLiteral("%1 %2").arg(setting.name, setting.value);
        else
            tried << QStringLiteral("%1=%2").arg(setting.name, setting.value);
    }
    // Also true for an empty list, so the message below never shows empty parentheses.
    const bool nothingNamed =
        std::all_of(settings.cbegin(), settings.cend(),
                    [](const auto& setting) { return setting.value.isEmpty(); });
    if (nothingNamed)
        return QStringLiteral("%1: nessuno schermo grafico a disposizione, DISPLAY e "
                              "WAYLAND_DISPLAY non sono impostate: %2")
            .arg(program, advice);
    // One arg() call fills all three places in a single pass, so a "%1" inside a setting's value
    // is left as it is.
    return QStringLiteral("%1: impossibile raggiungere lo schermo grafico (%2): %3")
        .arg(program, tried.join(QLatin1String(", ")), advice);
}

} // namespace ui
