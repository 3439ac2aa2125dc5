// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace forms {

// Forms are laid out in twips; 15 twips make one device-independent pixel (96 dpi). Qt's
// high-DPI scaling takes it from there, so everything keeps its proportions on any screen.
// Every length of the windows' tables passes through here, font sizes included (20 twips a point).
[[nodiscard]] constexpr int twipsToPixels(int twips) {
    return (twips + 7) / 15;
}

// A place and size as the tables give them: top-left corner, then width and height, in twips.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

[[nodiscard]] constexpr QRect twipsToPixels(const TwipsRect& rect) {
    return {twipsToPixels(rect.left), twipsToPixels(rect.top), twipsToPixels(rect.width),
            twipsToPixels(rect.height)};
}

} // namespace forms
