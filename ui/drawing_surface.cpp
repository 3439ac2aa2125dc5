#include "ui/drawing_surface.h"

#include "ui/twips.h"

#include <QPainter>
#include <QPen>

namespace ui {

namespace {

// Pixel centres, so that a 1-pixel pen covers whole pixels at any device pixel ratio.
QPointF pixelCentre(int xTwips, int yTwips)
{
    return {twipsToPixels(xTwips) + 0.5, twipsToPixels(yTwips) + 0.5};
}

void paint(QPainter& painter, const DrawnLine& line, const QPalette& palette)
{
    QPen pen(resolveColour(line.colour, palette));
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

void paint(QPainter& painter, const DrawnOutline& outline, const QPalette& palette)
{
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

DrawingSurface::DrawingSurface(std::span<const DrawnElement> elements, QWidget* parent)
    : QWidget(parent)
    , m_elements(elements)
{
}

void DrawingSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    for (const DrawnElement& element : m_elements)
        std::visit([&](const auto& shape) { paint(painter, shape, colours); }, element);
}

} // namespace ui
