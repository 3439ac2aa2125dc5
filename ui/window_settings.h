#pragma once

#include "ui/twips.h"

#include <QRect>

namespace ui {

// The stored settings a window is loaded with, in twips. The place is the client area's on the
// screen; a menu bar lies above it.
struct WindowSettings {
    const char* name;
    const char* caption;
    TwipsRect client; // the client area's place on the screen and its size
    const char* icon;
};

// The client area's place and size on the screen, in device-independent pixels.
[[nodiscard]] inline QRect clientRect(const WindowSettings& settings)
{
    return twipsToPixels(settings.client);
}

} // namespace ui
