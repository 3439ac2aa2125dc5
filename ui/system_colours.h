#pragma once

#include <QColor>
#include <QPalette>

#include <optional>

namespace ui {

// The named colours of the user's scheme that the windows use, taken from the application palette
// so that they follow a change of scheme.
enum class SystemColour {
    ButtonFace,       // faces of buttons, background of dialogs and of the windows
    ButtonText,       // text on buttons and labels
    WindowBackground, // background of text fields
    WindowText,       // text in text fields, and the lines of the drawings
    ActiveBorder,     // sizing border of the active window; a band behind output texts
};

// The palette role that carries the colour, so a widget given that role follows the scheme by
// itself; none for the active border, which Qt does not name.
[[nodiscard]] std::optional<QPalette::ColorRole> paletteRole(SystemColour colour);

[[nodiscard]] QColor systemColour(SystemColour colour, const QPalette& palette);

} // namespace ui
