// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/asset_generator/installer_pictures.h"

#include "tools/asset_generator/window_icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace asset_generator {

namespace {

// The main window's colours: the response sketch's frame, the title, the double arrow.
const QColor sketchCyan(0, 192, 192);
const QColor titleTeal(0, 128, 128);
const QColor arrowYellow(255, 255, 128);

QImage blank(int width, int height, double scale) {
    QImage image(static_cast<int>(std::lround(width * scale)),
                 static_cast<int>(std::lround(height * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The main window's response sketch within a box: the flat pass band, the slope to the first
// notch, the second notch and the falling tail, with the dotted attenuation level.
void drawResponse(QPainter& painter, const QRectF& box, const QColor& curve, const QColor& level,
                  double lineWidth) {
    // The sketch's corners in the window's own twips, from its frame at 360, 480 (5295 x 3735).
    const QPointF corners[] = {{360, 1080},  {2280, 1080}, {3240, 3720}, {3840, 3120},
                               {4320, 3720}, {4800, 3240}, {5640, 3600}};
    const auto place = [&](QPointF twips) {
        return QPointF(box.left() + (twips.x() - 360) / 5280 * box.width(),
                       box.top() + (twips.y() - 480) / 3735 * box.height());
    };
    painter.setPen(QPen(level, lineWidth, Qt::DotLine, Qt::FlatCap));
    painter.drawLine(place({360, 3120}), place({5640, 3120}));
    QPainterPath path(place(corners[0]));
    for (const QPointF& corner : corners)
        path.lineTo(place(corner));
    painter.setPen(QPen(curve, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

void drawIcon(QPainter& painter, QPointF topLeft, int size) {
    // The icon's own pixels, one to one, wherever it lands.
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(std::round(topLeft.x()), std::round(topLeft.y())),
                      windowIcon(WindowIcon::Main, size, false));
    painter.restore();
}

} // namespace

QImage wizardSidePanel(double scale) {
    // Above 100 % the wizard's panel comes out a few pixels larger or smaller than the scaled size,
    // as the dialog font's metrics round, and it shows the picture's middle unstretched: the
    // picture goes beyond that size all round, for the wizard to cut off.
    const double margin = scale > 1 ? 8 : 0;
    QImage image = blank(164 + 2 * margin, 314 + 2 * margin, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.translate(margin, margin);

    QLinearGradient shade(0, 0, 0, 314);
    shade.setColorAt(0, titleTeal);
    shade.setColorAt(1, titleTeal.darker(170));
    painter.fillRect(QRectF(-margin, -margin, 164 + 2 * margin, 314 + 2 * margin), shade);

    // The icon on a light tile, as the program's window shows it on its title bar.
    const QRectF tile(34, 30, 96, 96);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRoundedRect(tile, 10, 10);
    const int iconPixels = static_cast<int>(std::lround(80 * scale));
    drawIcon(painter,
             QPointF(((tile.center().x() + margin) * scale) - iconPixels / 2.0,
                     ((tile.center().y() + margin) * scale) - iconPixels / 2.0),
             iconPixels);

    // The response sketch in its cyan frame, as the main window draws it.
    const QRectF frame(16, 176, 132, 94);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(sketchCyan, 3));
    painter.drawRect(frame);
    drawResponse(painter, frame.adjusted(0, 4, 0, -4), Qt::white, arrowYellow, 2);
    return image;
}

QImage wizardHeader(double scale) {
    QImage image = blank(150, 57, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    drawResponse(painter, QRectF(58, 10, 84, 38), titleTeal, sketchCyan, 1.5);
    const int iconPixels = static_cast<int>(std::lround(48 * scale));
    drawIcon(painter, QPointF(5 * scale, (57 * scale - iconPixels) / 2), iconPixels);
    return image;
}

} // namespace asset_generator
