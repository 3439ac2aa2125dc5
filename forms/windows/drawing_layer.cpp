// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/drawing_layer.h"

#include "forms/windows/device_pixel_ratio.h"
#include "forms/windows/form_picture.h"
#include "forms/windows/twips.h"

#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace forms {

namespace {

// Pixel centres, so that a 1-pixel pen covers whole pixels at any device pixel ratio.
QPointF pixelCentre(int xTwips, int yTwips) {
    return {twipsToPixels(xTwips) + 0.5, twipsToPixels(yTwips) + 0.5};
}

// Each step along the longer axis lights the pixel whose centre lies nearest the line, halves
// rounded up. Qt's rasteriser puts a 45-degree rise one pixel off that, whatever the caps.
void fillExactPixels(QPainter& painter, const LineRow& line, const QColor& colour) {
    const int x1 = twipsToPixels(line.x1);
    const int y1 = twipsToPixels(line.y1);
    const int dx = twipsToPixels(line.x2) - x1;
    const int dy = twipsToPixels(line.y2) - y1;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (dx == 0 || dy == 0) {
        const QPoint from(std::min(x1, x1 + dx), std::min(y1, y1 + dy));
        painter.fillRect(QRect(from, QSize(std::abs(dx) + 1, std::abs(dy) + 1)), colour);
        return;
    }
    for (int step = 0; step <= steps; ++step) {
        const int x = x1 + static_cast<int>(std::floor(double(dx) * step / steps + 0.5));
        const int y = y1 + static_cast<int>(std::floor(double(dy) * step / steps + 0.5));
        painter.fillRect(QRect(x, y, 1, 1), colour);
    }
}

void paint(QPainter& painter, const LineRow& line, const QPalette& palette) {
    const QColor colour = resolveColour(line.colour, palette);
    const bool onePixelToThePixel = devicePixelRatioOf(painter) == 1.0;
    if (line.style == LineStyle::Solid && onePixelToThePixel) {
        fillExactPixels(painter, line, colour);
        return;
    }

    QPen pen(colour);
    pen.setWidth(1);
    QLineF path(pixelCentre(line.x1, line.y1), pixelCentre(line.x2, line.y2));
    if (line.style == LineStyle::Dotted && path.length() > 0) {
        // Flat caps keep the dots a pixel long; the path grows half a pixel at each end so that
        // the first dot lies on the first pixel, as the square caps of solid lines do.
        pen.setStyle(Qt::DotLine);
        pen.setCapStyle(Qt::FlatCap);
        const QPointF half = (path.p2() - path.p1()) / path.length() * 0.5;
        path = QLineF(path.p1() - half, path.p2() + half);
    } else {
        // Square caps light both end pixels, so that wires meet at their joints.
        pen.setCapStyle(Qt::SquareCap);
    }
    painter.setPen(pen);
    painter.drawLine(path);
}

void paint(QPainter& painter, const OutlineRow& outline, const QPalette& palette) {
    // The 1-pixel outline runs along the rectangle's outermost pixels; a wider border spreads
    // evenly to both sides of it. Filled bands stay exact at any device pixel ratio.
    const int half = (outline.borderPixels - 1) / 2;
    const QRect path = twipsToPixels(outline.place);
    const QRect outer = path.adjusted(-half, -half, half, half);
    const int band = outline.borderPixels;
    const QColor colour = resolveColour(outline.colour, palette);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), band), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom() - band + 1, outer.width(), band), colour);
    painter.fillRect(QRect(outer.left(), outer.top(), band, outer.height()), colour);
    painter.fillRect(QRect(outer.right() - band + 1, outer.top(), band, outer.height()), colour);
}

} // namespace

DrawingLayer::DrawingLayer(std::vector<Row> rows, QString cachePrefix, QWidget* parent)
    : QWidget(parent), m_rows(std::move(rows)), m_cachePrefix(std::move(cachePrefix)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DrawingLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    for (const Row& row : m_rows) {
        if (const auto* line = std::get_if<LineRow>(&row))
            paint(painter, *line, colours);
        else if (const auto* outline = std::get_if<OutlineRow>(&row))
            paint(painter, *outline, colours);
        else if (const auto* picture = std::get_if<PictureRow>(&row))
            drawStretchedPicture(painter, QString::fromLatin1(picture->resource),
                                 twipsToPixels(picture->place), m_cachePrefix);
    }
}

} // namespace forms
