// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_colour.h"

namespace forms {

std::optional<QPalette::ColorRole> paletteRole(SystemColour colour) {
    switch (colour) {
    case SystemColour::ButtonFace:
        return QPalette::Button;
    case SystemColour::ButtonText:
        return QPalette::ButtonText;
    case SystemColour::WindowBackground:
        return QPalette::Base;
    case SystemColour::WindowText:
        return QPalette::Text;
    case SystemColour::ActiveBorder:
        break;
    }
    return std::nullopt;
}

QColor systemColour(SystemColour colour, const QPalette& palette) {
    if (const auto role = paletteRole(colour))
        return palette.color(*role);

    // Qt has no role for it: a band a step darker than the button face (lighter on a dark scheme),
    // so that output texts read as set on the window rather than in boxes.
    const QColor face = palette.color(QPalette::Button);
    const QColor band = face.lightness() > 127 ? face.darker(112) : face.lighter(130);
    return QColor::fromRgb(band.rgb()); // 8 bits a channel, as it is painted
}

QColor resolveColour(const FormColour& colour, const QPalette& palette) {
    if (const auto* rgb = std::get_if<RgbColour>(&colour))
        return QColor(rgb->red, rgb->green, rgb->blue);
    return systemColour(std::get<SystemColour>(colour), palette);
}

} // namespace forms
