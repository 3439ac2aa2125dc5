// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>

#include <array>

namespace asset_generator {

// The 16 colours of the standard palette, in the order icon files index them.
enum class StandardColour {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White,
};

[[nodiscard]] const std::array<QRgb, 16>& standardPalette();
[[nodiscard]] QRgb standardPaletteRgb(StandardColour c);

// Every pixel at least half opaque becomes its nearest palette colour, fully opaque; the rest
// fully transparent.
[[nodiscard]] QImage toStandardPalette(const QImage& image);

// Index of the nearest palette colour.
[[nodiscard]] int nearestStandardColour(QRgb rgb);

} // namespace asset_generator
