// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

#include <optional>
#include <variant>

namespace forms {

// The named colours of the user's scheme that the windows use, taken from the palette so that
// they follow a change of scheme.
enum class SystemColour {
    ButtonFace,       // faces of buttons, background of dialogs and of the windows
    ButtonText,       // text on buttons and labels
    WindowBackground, // background of text fields
    WindowText,       // text in text fields, and the lines of the drawings
    ActiveBorder,     // sizing border of the active window; a band behind output texts
};

struct RgbColour {
    int red;
    int green;
    int blue;
};

// A colour as the windows' tables give it: fixed, or a named colour of the user's scheme.
using FormColour = std::variant<SystemColour, RgbColour>;

// The palette role that carries the colour, so a widget given that role follows the scheme by
// itself; none for the active border, which Qt does not name.
[[nodiscard]] std::optional<QPalette::ColorRole> paletteRole(SystemColour colour);

[[nodiscard]] QColor systemColour(SystemColour colour, const QPalette& palette);
[[nodiscard]] QColor resolveColour(const FormColour& colour, const QPalette& palette);

} // namespace forms
