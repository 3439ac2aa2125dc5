/*
 * Turns a table's colour into a QColor, fixed values directly and named ones through the palette.
 */
#include "ui/form_colour.h"

namespace ui {

QColor resolveColour(const FormColour& colour, const QPalette& palette)
{
    if (const auto* rgb = std::get_if<RgbColour>(&colour))
        return QColor(rgb->red, rgb->green, rgb->blue);
    return systemColour(std::get<SystemColour>(colour), palette);
}

} // namespace ui
