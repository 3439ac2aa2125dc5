#pragma once

#include "ui/system_colours.h"

#include <QColor>
#include <QPalette>

#include <variant>

namespace ui {

struct RgbColour {
    int red;
    int green;
    int blue;
};

// A colour as the windows' tables give it: fixed, or a named colour of the user's scheme.
using FormColour = std::variant<SystemColour, RgbColour>;

[[nodiscard]] QColor resolveColour(const FormColour& colour, const QPalette& palette);

} // namespace ui
