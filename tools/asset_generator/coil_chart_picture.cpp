// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/asset_generator/coil_chart_picture.h"

#include "tools/asset_generator/coil_curve_model.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace asset_generator {

namespace {

// Draws a chart of inductance against number of turns and returns it as an 8-bit grey image. The
// layout is fixed in unscaled pixels by the constants below, and coilChart() scales the painter,
// so the drawing helpers never deal with the scale. The layers go on in order: grid, curves with
// their letters, the key, the sketch of a turn, the axis labels; later ones paint over earlier
// ones, and the sketch needs the top edge that drawKey() returns. The helpers share one QPainter
// and leave their pen, brush and font set, so each sets what it needs before drawing.
constexpr int paperGrey = 250;
// The colours must keep red, green and blue equal: coilChart() takes the grey level from the red
// channel alone.
const QColor paper(paperGrey, paperGrey, paperGrey);
const QColor ink(0, 0, 0);
const QColor wholeTurnGrid(105, 105, 105);
const QColor halfTurnGrid(180, 180, 180);
const QColor decadeGrid(60, 60, 60);
const QColor unitGrid(130, 130, 130);
const QColor halfUnitGrid(190, 190, 190);

constexpr double plotLeft = 52.0;
constexpr double pixelsPerTurn = 22.0;
constexpr double maxTurns = 14.0;
constexpr double plotRight = plotLeft + pixelsPerTurn * maxTurns;
constexpr double plotTop = 14.0;
constexpr double pixelsPerDecade = 236.0;
// Two decades, from 0.01 µH at the bottom to 1 µH at the top: 14 + 2 * 236 = 486. The grid and the
// tick labels list their decades themselves, so they must change with this.
constexpr double plotBottom = plotTop + 2.0 * pixelsPerDecade;
constexpr double lowestMicrohenries = 0.01;

// Every text is at least 11 px, so capitals and figures stand 8 px tall.
constexpr int textPixels = 11;

double xOfTurns(double turns) {
    return plotLeft + pixelsPerTurn * turns;
}
// The scale is logarithmic and y grows downwards: 0.01 µH falls on 486, 0.1 on 250 and 1 on 14.
// The value must be above zero, as its logarithm is taken.
double yOfMicrohenries(double uH) {
    return plotBottom - pixelsPerDecade * std::log10(uH / lowestMicrohenries);
}

// Thin lines sit on pixel centres so that they stay one sharp pixel (two at double size).
double onPixel(double v) {
    return std::floor(v) + 0.5;
}

QFont chartFont(const char* family, int pixels, bool bold = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Unhinted glyphs are not fitted to the pixel grid, so the text keeps its proportions when the
    // painter is scaled.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void thinLine(QPainter& painter, QPointF from, QPointF to, const QColor& colour) {
    painter.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
}

void drawGrid(QPainter& painter) {
    // Counted in half turns to keep the loop in whole numbers: 0 to 28, the even ones being whole
    // turns.
    for (int half = 0; half <= 2 * static_cast<int>(maxTurns); ++half) {
        const double x = onPixel(xOfTurns(half / 2.0));
        thinLine(painter, {x, plotTop}, {x, plotBottom},
                 half % 2 == 0 ? wholeTurnGrid : halfTurnGrid);
    }
    for (const double decade : {0.01, 0.1}) {
        // Half units stop at 4.5, where the scale is still open: units 1 and 2 lie 71 px apart, 5
        // and 6 only 19, 9 and 10 only 11.
        for (const double step : {1.5, 2.5, 3.5, 4.5}) {
            const double y = onPixel(yOfMicrohenries(step * decade));
            thinLine(painter, {plotLeft, y}, {plotRight, y}, halfUnitGrid);
        }
        // Unit 10 of the lower decade is unit 1 of the upper one; the line at 0.1 µH is drawn
        // twice in the same colour.
        for (int unit = 1; unit <= 10; ++unit) {
            const double y = onPixel(yOfMicrohenries(unit * decade));
            thinLine(painter, {plotLeft, y}, {plotRight, y},
                     unit == 1 || unit == 10 ? decadeGrid : unitGrid);
        }
    }
    // The frame comes after the grid so that it covers the ends of the lines.
    painter.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(plotLeft, plotTop), QPointF(plotRight, plotBottom)));
}

// "0·05": the decimal point stands raised, at the middle of the figures, in the style of the
// printed coil charts radio amateurs know.
QString raisedDecimal(double value) {
    // Below 0.1 one decimal would lose the value: 0.04 would read as 0.0. From 0.1 upwards one is
    // enough, so 1 gives "1·0".
    QString text = QString::number(value, 'f', value < 0.1 ? 2 : 1);
    text.replace(QLatin1Char('.'), QChar(0x00B7));
    return text;
}

void drawAxes(QPainter& painter) {
    painter.setPen(ink);
    painter.setFont(chartFont("DejaVu Sans", textPixels));
    const QFontMetricsF metrics(painter.font());
    // drawText() places the baseline, so half the height of a figure is added to y to centre a
    // label on its grid line.
    const double figureMiddle = metrics.capHeight() / 2.0;

    std::vector<double> ticks;
    for (int unit = 1; unit <= 9; ++unit)
        ticks.push_back(unit * 0.01);
    for (int unit = 1; unit <= 9; ++unit)
        ticks.push_back(unit * 0.1);
    ticks.push_back(1.0);
    for (const double tick : ticks) {
        const QString label = raisedDecimal(tick);
        const double y = onPixel(yOfMicrohenries(tick));
        painter.drawText(
            QPointF(plotLeft - 4.0 - metrics.horizontalAdvance(label), y + figureMiddle), label);
    }

    const double turnLabelBaseline = plotBottom + 4.0 + metrics.capHeight() + 2.0;
    // The labels end at 12, though the grid runs on to 14 turns.
    for (int turns = 0; turns <= 12; ++turns) {
        const QString label = QString::number(turns);
        painter.drawText(QPointF(onPixel(xOfTurns(turns)) - metrics.horizontalAdvance(label) / 2.0,
                                 turnLabelBaseline),
                         label);
    }

    const QString turnsTitle = QStringLiteral("NUMBER OF TURNS");
    painter.drawText(QPointF((plotLeft + plotRight - metrics.horizontalAdvance(turnsTitle)) / 2.0,
                             turnLabelBaseline + metrics.capHeight() + 9.0),
                     turnsTitle);

    const QString inductanceTitle = QStringLiteral("INDUCTANZE (\u00B5H)");
    painter.save();
    // After the quarter turn the text runs up the picture from this origin, so it starts half its
    // length below the middle of the plot. The baseline is then vertical with the ascent to its
    // left, which leaves 3 px to the picture's edge.
    painter.translate(4.0 + metrics.ascent() - 1.0,
                      (plotTop + plotBottom + metrics.horizontalAdvance(inductanceTitle)) / 2.0);
    painter.rotate(-90.0);
    painter.drawText(QPointF(0.0, 0.0), inductanceTitle);
    painter.restore();
}

// A letter on a patch of paper, so grid lines do not run through it.
void drawLetter(QPainter& painter, const QString& text, QPointF leftMiddle) {
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text);
    const double cap = metrics.capHeight();
    painter.fillRect(
        QRectF(leftMiddle.x() - 1.5, leftMiddle.y() - cap / 2.0 - 2.0, width + 3.0, cap + 4.0),
        paper);
    painter.drawText(QPointF(leftMiddle.x(), leftMiddle.y() + cap / 2.0), text);
}

void drawCurves(QPainter& painter) {
    painter.setFont(chartFont("DejaVu Sans", textPixels + 1, true));
    for (const CoilCurve& curve : coilChartCurves()) {
        QPainterPath path(
            QPointF(xOfTurns(curve.start().turns), yOfMicrohenries(curve.start().microhenries)));
        const double span = curve.end().turns - curve.start().turns;
        // Steps of at most 0.02 turns are under half a pixel wide (0.02 * 22 = 0.44), so the
        // straight pieces look like a curve. A span of 5 turns takes about 250 steps; a span of
        // zero takes none, and the division by steps is not reached.
        const int steps = static_cast<int>(std::ceil(span / 0.02));
        for (int i = 1; i <= steps; ++i) {
            const double turns = curve.start().turns + span * i / steps;
            path.lineTo(xOfTurns(turns), yOfMicrohenries(curve.microhenriesAt(turns)));
        }
        painter.setPen(QPen(ink, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.setPen(ink);
    // The smallest y a letter may have, 23. A curve that ends at 1 µH ends on the frame at y 14,
    // and its letter would otherwise cover the frame with its patch.
    const double lowestLetterMiddle = plotTop + 9.0;
    // A second pass, so that no later curve is drawn across a letter already placed.
    for (const CoilCurve& curve : coilChartCurves()) {
        const QPointF end(xOfTurns(curve.end().turns), yOfMicrohenries(curve.end().microhenries));
        drawLetter(painter, QString(QLatin1Char(curve.letter())),
                   {end.x() + 5.0, std::max(end.y(), lowestLetterMiddle)});
    }
}

void arrowHead(QPainter& painter, QPointF tip, QPointF towards) {
    // The unit vector from the tip back along the line; n is at right angles to it. The two points
    // must differ, or this divides by zero.
    const QPointF d = (towards - tip) / QLineF(tip, towards).length();
    const QPointF n(-d.y(), d.x());
    constexpr double length = 5.0;
    constexpr double halfWidth = 2.2;
    const QPolygonF head({tip, tip + d * length + n * halfWidth, tip + d * length - n * halfWidth});
    // The pen stays off after this call, so callers set one again before they draw text or lines.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(head);
}

void dimensionLine(QPainter& painter, QPointF from, QPointF to) {
    painter.setPen(QPen(ink, 1.0));
    painter.drawLine(from, to);
    arrowHead(painter, from, to);
    arrowHead(painter, to, from);
}

// One turn of wire, its two ends running out side by side, with the two sizes the key gives.
void drawTurnSketch(QPainter& painter, QPointF centre, double innerRadius, double leadEnd) {
    constexpr double wire = 3.0;
    constexpr double leadGap = 8.0;
    // The path follows the middle of the wire, half a wire outside the inner radius: 22 gives
    // 23.5.
    const double radius = innerRadius + wire / 2.0;
    const double leadLeft = centre.x() - leadGap / 2.0;
    const double leadRight = centre.x() + leadGap / 2.0;
    // The angle from the bottom of the circle to where a lead joins it. With radius 23.5 and leads
    // 4 px either side of the centre it is about 9.8 degrees, and the leads begin 23.16 px below
    // the centre.
    const double sideAngle = qRadiansToDegrees(std::asin(leadGap / 2.0 / radius));
    const double leadTop = centre.y() + radius * std::cos(std::asin(leadGap / 2.0 / radius));

    QPainterPath turn(QPointF(leadLeft, leadEnd));
    turn.lineTo(leadLeft, leadTop);
    const QRectF circle(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    // Qt counts angles anticlockwise from three o'clock, so 270 is the bottom. The arc starts at
    // the left lead, about 260.2, and the negative sweep of about 340.4 takes it clockwise over
    // the top to the right lead, leaving the gap open.
    turn.arcTo(circle, 270.0 - sideAngle, -(360.0 - 2.0 * sideAngle));
    turn.lineTo(leadRight, leadEnd);
    painter.setPen(QPen(ink, wire, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(turn);

    painter.setFont(chartFont("DejaVu Sans", textPixels));
    const QFontMetricsF metrics(painter.font());

    // The arrow tips stop half a pixel short of the wire's inner edge.
    const double inner = innerRadius - 0.5;
    dimensionLine(painter, {centre.x() - inner, centre.y() + 0.5},
                  {centre.x() + inner, centre.y() + 0.5});
    const QString dia = QStringLiteral("Dia");
    painter.setPen(ink);
    painter.drawText(QPointF(centre.x() - metrics.horizontalAdvance(dia) / 2.0, centre.y() - 4.0),
                     dia);

    const double dimensionX = leadLeft - 9.5;
    thinLine(painter, {leadLeft - 3.0, leadTop}, {dimensionX - 3.0, leadTop}, ink);
    thinLine(painter, {leadLeft - 3.0, leadEnd}, {dimensionX - 3.0, leadEnd}, ink);
    dimensionLine(painter, {dimensionX, leadTop}, {dimensionX, leadEnd});
    const QString lead = QStringLiteral("Lead Length");
    painter.setPen(ink);
    painter.drawText(QPointF(dimensionX - 5.0 - metrics.horizontalAdvance(lead),
                             (leadTop + leadEnd + metrics.capHeight()) / 2.0),
                     lead);
}

// One column of the key. The same index in the rows of each column belongs to the same curve, so
// an entry is added or moved in all columns together.
struct KeyColumn {
    QStringList heading;
    std::array<const char*, 6> rows;
};

// The key: how each coil kind is wound; rows in letter order.
const std::array<KeyColumn, 5>& keyColumns() {
    static const std::array<KeyColumn, 5> columns{{
        {{QStringLiteral("Curve")}, {"A", "B", "C", "D", "E", "F"}},
        {{QStringLiteral("Internal"), QStringLiteral("Diameter")},
         {"3mm", "5mm", "10mm", "20mm", "5mm", "10mm"}},
        {{QStringLiteral("Wire"), QStringLiteral("(swg)")}, {"24", "18", "18", "14", "22", "22"}},
        {{QStringLiteral("Space")}, {"1 dia", "1 dia", "1 dia", "1 dia", "CW", "CW"}},
        {{QStringLiteral("Lead")}, {"5mm", "10mm", "10mm", "15mm", "10mm", "10mm"}},
    }};
    return columns;
}

// Returns the top edge of the key, which stands in the lower right corner of the plot.
double drawKey(QPainter& painter, QPointF bottomRight) {
    painter.setFont(chartFont("DejaVu Sans Condensed", textPixels));
    const QFontMetricsF metrics(painter.font());
    constexpr double padding = 4.0;
    // Capitals with 2.5 px above and below; the 2.5 taken off the baselines further down is the
    // lower half of that.
    const double line = metrics.capHeight() + 5.0;
    const double headingHeight = 2.0 * line + padding;
    const double rowHeight = line + 1.0;

    std::vector<double> widths;
    for (const KeyColumn& column : keyColumns()) {
        double width = 0.0;
        for (const QString& text : column.heading)
            width = std::max(width, metrics.horizontalAdvance(text));
        for (const char* text : column.rows)
            width = std::max(width, metrics.horizontalAdvance(QString::fromLatin1(text)));
        // Whole-pixel widths keep the column edges in step with the frame, whose size is rounded
        // too.
        widths.push_back(std::round(width + 2.0 * padding));
    }
    double totalWidth = 0.0;
    for (const double w : widths)
        totalWidth += w;
    // The 6 is the number of rows in KeyColumn and must follow it.
    const double height = headingHeight + 6.0 * rowHeight + padding / 2.0;
    const QRectF frame(bottomRight - QPointF(std::round(totalWidth), std::round(height)),
                       bottomRight);

    // Hides the grid and any curve beneath, so the key must be drawn after them.
    painter.fillRect(frame, paper);
    painter.setPen(ink);
    double x = frame.left();
    for (std::size_t c = 0; c < keyColumns().size(); ++c) {
        const KeyColumn& column = keyColumns()[c];
        const double middle = x + widths[c] / 2.0;
        // A heading of one line is moved down by half a line, to stand in the middle of the space
        // for two.
        const double headingTop =
            frame.top() + padding / 2.0 + (2 - column.heading.size()) * line / 2.0;
        for (qsizetype i = 0; i < column.heading.size(); ++i) {
            const QString& text = column.heading[i];
            painter.drawText(QPointF(middle - metrics.horizontalAdvance(text) / 2.0,
                                     headingTop + (i + 1) * line - 2.5),
                             text);
        }
        for (std::size_t r = 0; r < column.rows.size(); ++r) {
            const QString text = QString::fromLatin1(column.rows[r]);
            painter.drawText(QPointF(middle - metrics.horizontalAdvance(text) / 2.0,
                                     frame.top() + headingHeight + (r + 1) * rowHeight - 2.5),
                             text);
        }
        x += widths[c];
        // No line after the last column, where the frame closes the key. thinLine() leaves an ink
        // pen, so the next column's text stays black.
        if (c + 1 < keyColumns().size())
            thinLine(painter, {onPixel(x), frame.top()}, {onPixel(x), frame.bottom()}, ink);
    }
    thinLine(painter, {frame.left(), onPixel(frame.top() + headingHeight)},
             {frame.right(), onPixel(frame.top() + headingHeight)}, ink);
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    return frame.top();
}

} // namespace

QImage coilChart(int scale) {
    QImage picture(coilChartSize * scale, QImage::Format_RGB32);
    picture.fill(paper);
    {
        // The painter lives in its own block so that it has finished with the picture before the
        // pixels are read below.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        drawGrid(painter);
        drawCurves(painter);
        const double keyTop = drawKey(painter, {plotRight - 6.0, plotBottom - 6.0});
        drawTurnSketch(painter, {300.0, 250.0}, 22.0, keyTop - 22.0);
        drawAxes(painter);
    }
    // Everything is drawn in greys, so any one channel is the grey level.
    QImage grey(picture.size(), QImage::Format_Grayscale8);
    // Copied row by row through scanLine(), since QImage may pad its rows and the two formats
    // differ in bytes per pixel.
    for (int y = 0; y < picture.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            out[x] = static_cast<uchar>(qRed(in[x]));
    }
    return grey;
}

} // namespace asset_generator
