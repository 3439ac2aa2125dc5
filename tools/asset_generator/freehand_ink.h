// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSize>

#include <cstdint>

namespace asset_generator {

// Strokes that look drawn by hand: the ideal path wanders a little and the line swells and thins.
// Strokes are laid into an oversampled coverage mask first, so overlapping pieces of one stroke
// (and crossing strokes) merge into one clean antialiased shape instead of darkening their seams.
class FreehandInk {
public:
    // Coordinates of the strokes are in logical pixels of a picture of logicalSize; the picture
    // comes out scale times as large (1 or 2), with the same strokes.
    FreehandInk(QSize logicalSize, int scale);

    // Width wanders between minWidth and maxWidth; the wobble fades out over the first and last
    // few pixels so that the ends of the leads lie exactly where the path puts them.
    void stroke(const QPainterPath& ideal, std::uint32_t seed, double minWidth = 8.0,
                double maxWidth = 10.0);

    [[nodiscard]] QImage composite(QColor paper, QColor ink) const;

private:
    static constexpr int oversampling = 4;

    QSize m_logicalSize;
    int m_scale;
    QImage m_mask;
};

} // namespace asset_generator
