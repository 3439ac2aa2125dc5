// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/asset_generator/standard_palette.h"

#include <cstddef>

namespace asset_generator {

const std::array<QRgb, 16>& standardPalette() {
    // The entries follow the order of StandardColour's enumerators, because standardPaletteRgb()
    // uses the enumerator's value as the index: Teal is 6 and finds (0, 128, 128).
    static const std::array<QRgb, 16> palette{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return palette;
}

QRgb standardPaletteRgb(StandardColour c) {
    return standardPalette()[static_cast<std::size_t>(c)];
}

int nearestStandardColour(QRgb rgb) {
    int best = 0;
    // Larger than any squared distance, which is at most 3 * 255 * 255 = 195075, so the first
    // entry always replaces it.
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < standardPalette().size(); ++i) {
        const QRgb p = standardPalette()[i];
        const int dr = qRed(p) - qRed(rgb);
        const int dg = qGreen(p) - qGreen(rgb);
        const int db = qBlue(p) - qBlue(rgb);
        const int distance = dr * dr + dg * dg + db * db;
        // A tie keeps the lower index: (64, 0, 0) lies 4096 from both black and maroon and becomes
        // black.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

QImage toStandardPalette(const QImage& image) {
    // This format keeps 32 bits a pixel, so a row reads as QRgb, and its colours are not
    // premultiplied, so a half-transparent edge is matched by its full colour.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (qAlpha(row[x]) < 128)
                row[x] = qRgba(0, 0, 0, 0);
            else
                row[x] = standardPalette()[static_cast<std::size_t>(nearestStandardColour(row[x]))];
        }
    }
    return out;
}

} // namespace asset_generator
