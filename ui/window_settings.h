#pragma once

#include "ui/twips.h"

#include <QRect>

namespace ui {

// The stored settings a window is loaded with, in twips. The place is the client area's on the
// screen; a menu bar lies above it.
struct WindowSettings {
    const char* name;
    const char* caption;
    int clientLeft;
    int clientTop;
    int clientWidth;
    int clientHeight;
    const char* icon;
};

// The client area's place and size on the screen, in device-independent pixels.
[[nodiscard]] inline QRect clientRect(const WindowSettings& settings)
{
    return {twipsToPixels(settings.clientLeft), twipsToPixels(settings.clientTop),
            twipsToPixels(settings.clientWidth), twipsToPixels(settings.clientHeight)};
}

} // namespace ui
