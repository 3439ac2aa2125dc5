// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/asset_generator/window_icons.h"

#include "tools/asset_generator/standard_palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace asset_generator {

namespace {

QColor colour(StandardColour c) {
    return QColor::fromRgb(standardPaletteRgb(c));
}

class IconPainter {
public:
    IconPainter(QImage& image, bool paletteOnly)
        : m_painter(&image),
          // Small sizes keep one device pixel of outline, large ones a thinner, unit-based one.
          m_outline(std::max(32.0 / image.width(), image.width() >= 64 ? 0.7 : 1.0)) {
        m_painter.setRenderHint(QPainter::Antialiasing, !paletteOnly);
        m_painter.scale(image.width() / 32.0, image.width() / 32.0);
    }

    QPainter& painter() { return m_painter; }
    double outline() const { return m_outline; }

    // A filled shape with an outline drawn inside its edge, so that hard-edged renderings keep
    // every pixel of the outline within the shape.
    void fillOutlined(const QPainterPath& shape, StandardColour fill, StandardColour edge) {
        m_painter.fillPath(shape, colour(edge));
        QPainterPathStroker stroker;
        stroker.setWidth(2 * m_outline);
        stroker.setJoinStyle(Qt::MiterJoin);
        const QPainterPath inner = shape.subtracted(stroker.createStroke(shape));
        m_painter.fillPath(inner, colour(fill));
    }

    void fillRect(const QRectF& r, StandardColour c) { m_painter.fillRect(r, colour(c)); }

    void polyline(const QPolygonF& points, StandardColour c, double width) {
        QPen pen(colour(c), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        m_painter.setPen(pen);
        m_painter.drawPolyline(points);
        m_painter.setPen(Qt::NoPen);
    }

private:
    QPainter m_painter;
    double m_outline;
};

QPainterPath rectPath(const QRectF& r) {
    QPainterPath p;
    p.addRect(r);
    return p;
}

// Coordinates are even wherever an edge must stay sharp at 16 pixels, where a unit is half one.
void paintMainIcon(IconPainter& icon) {
    using enum StandardColour;

    // The desk microphone: a chequered head held in a curved yoke on a short post and foot.
    icon.fillOutlined(rectPath(QRectF(2.0, 24.0, 12.0, 4.0)), Silver, Black);
    icon.fillRect(QRectF(8.0, 16.0, 2.0, 8.0), Black);
    QPainterPath yoke;
    const QRectF yokeCircle(1.0, 0.5, 16.0, 17.0);
    yoke.arcMoveTo(yokeCircle, 205.0);
    yoke.arcTo(yokeCircle, 205.0, 130.0);
    QPainterPathStroker yokeStroke;
    yokeStroke.setWidth(std::max(2.0, 2.0 * icon.outline()));
    yokeStroke.setCapStyle(Qt::FlatCap);
    icon.painter().fillPath(yokeStroke.createStroke(yoke), colour(Grey));

    QPainterPath head;
    head.addEllipse(QRectF(2.0, 0.0, 14.0, 16.0));
    icon.fillOutlined(head, Yellow, Black);
    QPainterPath checks;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 7; ++column)
            if ((row + column) % 2 == 1)
                checks.addRect(QRectF(2.0 + 2.0 * column, 2.0 * row, 2.0, 2.0));
    QPainterPathStroker edge;
    edge.setWidth(2 * icon.outline());
    const QPainterPath face = head.subtracted(edge.createStroke(head));
    icon.painter().fillPath(checks.intersected(face), colour(Olive));

    // The screen: grey frame, white face, a blue pulse on its trace.
    icon.fillOutlined(rectPath(QRectF(20.0, 28.0, 6.0, 3.0)), Grey, Black);
    icon.fillOutlined(rectPath(QRectF(14.0, 12.0, 18.0, 16.0)), Silver, Black);
    icon.fillOutlined(rectPath(QRectF(16.0, 14.0, 14.0, 12.0)), White, Grey);
    icon.polyline(
        QPolygonF(
            {{18.0, 22.5}, {21.5, 22.5}, {21.5, 17.5}, {24.5, 17.5}, {24.5, 22.5}, {28.0, 22.5}}),
        Blue, std::max(icon.outline(), 1.2));
}

void dottedLine(IconPainter& icon, QPointF from, QPointF to) {
    const double dot = icon.outline();
    const double length = QLineF(from, to).length();
    const QPointF unit = (to - from) / length;
    for (double s = 0.0; s < length; s += 2.0 * dot)
        icon.fillRect(QRectF(from + unit * s, QSizeF(dot, dot)), StandardColour::Grey);
}

void paintCoilChartIcon(IconPainter& icon) {
    using enum StandardColour;

    // Tree lines from the folder down to its two children.
    dottedLine(icon, {4.0, 16.0}, {4.0, 28.0});
    dottedLine(icon, {4.0, 20.0}, {8.0, 20.0});
    dottedLine(icon, {4.0, 28.0}, {20.0, 28.0});

    // The folder, its tab behind it.
    QPainterPath tab;
    tab.moveTo(2.0, 6.0);
    tab.lineTo(3.0, 3.0);
    tab.lineTo(9.0, 3.0);
    tab.lineTo(10.0, 6.0);
    tab.closeSubpath();
    icon.fillOutlined(tab, Olive, Black);
    icon.fillOutlined(rectPath(QRectF(2.0, 6.0, 14.0, 10.0)), Yellow, Black);

    // The box with the plus sign.
    icon.fillOutlined(rectPath(QRectF(8.0, 16.0, 10.0, 10.0)), White, Grey);
    icon.fillRect(QRectF(10.0, 20.0, 6.0, 2.0), Black);
    icon.fillRect(QRectF(12.0, 18.0, 2.0, 6.0), Black);

    // The small window with its blue title bar.
    icon.fillOutlined(rectPath(QRectF(20.0, 16.0, 12.0, 14.0)), White, Black);
    const double edge = icon.outline();
    icon.fillRect(QRectF(20.0 + edge, 16.0 + edge, 12.0 - 2 * edge, 4.0 - edge), Navy);
    icon.fillRect(QRectF(28.0, 17.0 + edge, 2.0, 2.0), Silver);
}

} // namespace

QImage windowIcon(WindowIcon which, int size, bool paletteOnly) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        IconPainter icon(image, paletteOnly);
        icon.painter().setPen(Qt::NoPen);
        if (which == WindowIcon::Main)
            paintMainIcon(icon);
        else
            paintCoilChartIcon(icon);
    }
    if (paletteOnly)
        image = toStandardPalette(image);
    return image;
}

} // namespace asset_generator
