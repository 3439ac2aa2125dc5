#pragma once

#include "ui/form_colour.h"
#include "ui/twips.h"

#include <variant>

namespace ui {

enum class LineStyle { Solid, Dotted };

// A line of a window's drawing, 1 pixel wide, from one point to another (twips), both ends drawn.
struct DrawnLine {
    const char* name;
    int x1;
    int y1;
    int x2;
    int y2;
    FormColour colour = SystemColour::WindowText;
    LineStyle style = LineStyle::Solid;
};

// A rectangle outline without fill (twips); a border wider than a pixel is centred on the edge.
struct DrawnOutline {
    const char* name;
    TwipsRect place;
    int borderPixels = 1;
    FormColour colour = SystemColour::WindowText;
};

using DrawnElement = std::variant<DrawnLine, DrawnOutline>;

} // namespace ui
