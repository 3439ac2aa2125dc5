// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/asset_generator/symbol_pictures.h"

#include "tools/asset_generator/freehand_ink.h"

#include <QPainterPath>
#include <QRectF>

#include <cmath>
#include <numbers>

namespace asset_generator {

namespace {

const QColor paper(226, 222, 221);
const QColor ink(0, 0, 0);

// Where the leads leave the pictures, as a fraction of the height (coil) or of the extent across
// the leads (capacitors). The wires meet the coil boxes (495 twips high) 240 twips below their
// tops, 48.5 % down, and the capacitor boxes (375 twips across) 120 twips in, 32 %; the one-pixel
// wire covers the next 3 % or 4 %. Every lead overlaps that band once stretched. The coil keeps a
// hand's slight slope, its left lead a little lower than its right one.
constexpr double coilLeftLeadHeight = 0.52;
constexpr double coilRightLeadHeight = 0.48;
constexpr double capacitorLeadPlace = 0.36;

// Outside the picture, so that the rounded ends of the leads are cut off by its edge.
constexpr double overhang = 8.0;

// One looped line: arches along the top, narrow loops along the bottom (a prolate trochoid),
// the straight leads bending into its first and out of its last turn.
QPainterPath coilPath() {
    constexpr double pi = std::numbers::pi;
    constexpr double coilLeft = 50.0;
    constexpr double coilRight = 240.0;
    constexpr double turns = 3.0;
    constexpr double advance = (coilRight - coilLeft) / (2.0 * pi * turns); // per radian
    constexpr double loopSwing = 2.4 * advance;
    constexpr double height = 82.0;
    const double leftY = coilLeftLeadHeight * coilSymbolSize.height();
    const double rightY = coilRightLeadHeight * coilSymbolSize.height();

    constexpr double tStart = pi / 2.0;
    constexpr double tEnd = tStart + 2.0 * pi * turns;
    const auto middleAt = [&](double t) {
        return leftY + (rightY - leftY) * (t - tStart) / (tEnd - tStart);
    };
    // A hand does not repeat itself: each turn comes out a little taller or wider than the last.
    const auto heightAt = [&](double t) {
        return height * (1.0 + 0.05 * std::sin(0.41 * t + 0.6));
    };
    const auto swingAt = [&](double t) {
        return loopSwing * (1.0 + 0.08 * std::sin(0.29 * t + 2.0));
    };
    const auto at = [&](double t) {
        const double x = coilLeft + advance * (t - tStart) - swingAt(t) * (std::sin(t) - 1.0);
        return QPointF(x, middleAt(t) + heightAt(t) * std::cos(t));
    };
    const auto tangentAt = [&](double t) {
        constexpr double dt = 1e-4;
        const QPointF d = at(t + dt) - at(t - dt);
        return d / std::hypot(d.x(), d.y());
    };

    // The trochoid is cut a little after its start and before its end, where it runs steeply;
    // the leads meet it with a bend of about the pen's own size.
    constexpr double tFirst = tStart + 0.45;
    constexpr double tLast = tEnd - 0.3;
    constexpr double bend = 16.0;

    QPainterPath path(QPointF(-overhang, leftY));
    const QPointF first = at(tFirst);
    path.lineTo(first.x() - 2.0 * bend, leftY);
    path.cubicTo(QPointF(first.x() - bend * 0.8, leftY), first - tangentAt(tFirst) * bend, first);
    constexpr int steps = 720;
    for (int i = 1; i <= steps; ++i)
        path.lineTo(at(tFirst + (tLast - tFirst) * i / steps));
    const QPointF last = at(tLast);
    path.cubicTo(last + tangentAt(tLast) * bend, QPointF(last.x() + bend * 0.8, rightY),
                 QPointF(last.x() + 2.0 * bend, rightY));
    path.lineTo(coilSymbolSize.width() + overhang, rightY);
    return path;
}

QPainterPath straight(QPointF from, QPointF to) {
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

// A plate: an outlined rectangle drawn in one go, the pen running on a little past its start.
QPainterPath platePath(const QRectF& outer, double penWidth) {
    const QRectF r = outer.adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
    QPainterPath path(r.topLeft() + QPointF(2.0, 0.0));
    path.lineTo(r.topRight());
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.lineTo(r.topLeft());
    path.lineTo(r.topLeft() + QPointF(std::min(10.0, r.width() / 2), 1.0));
    return path;
}

} // namespace

QImage coilSymbol(int scale) {
    FreehandInk ink_(coilSymbolSize, scale);
    ink_.stroke(coilPath(), 11U, 8.5, 10.0);
    return ink_.composite(paper, ink);
}

QImage capacitorSymbolHorizontal(int scale) {
    constexpr double penWidth = 10.0;
    const QSize size = capacitorSymbolHorizontalSize;
    const double leadY = capacitorLeadPlace * size.height();
    const QRectF leftPlate(QPointF(56, 3), QPointF(90, size.height() - 3));
    const QRectF rightPlate(QPointF(99, 3), QPointF(130, size.height() - 3));

    FreehandInk ink_(size, scale);
    ink_.stroke(platePath(leftPlate, penWidth), 21U, 9.0, 10.5);
    ink_.stroke(platePath(rightPlate, penWidth), 22U, 9.0, 10.5);
    ink_.stroke(straight({-overhang, leadY}, {leftPlate.left() + penWidth / 2, leadY}), 23U);
    ink_.stroke(
        straight({rightPlate.right() - penWidth / 2, leadY}, {size.width() + overhang, leadY}),
        24U);
    return ink_.composite(paper, ink);
}

QImage capacitorSymbolVertical(int scale) {
    constexpr double penWidth = 10.0;
    const QSize size = capacitorSymbolVerticalSize;
    const double leadX = capacitorLeadPlace * size.width();
    const QRectF upperPlate(QPointF(3, 70), QPointF(size.width() - 3, 101));
    const QRectF lowerPlate(QPointF(3, 110), QPointF(size.width() - 3, 144));

    FreehandInk ink_(size, scale);
    ink_.stroke(platePath(upperPlate, penWidth), 31U, 9.0, 10.5);
    ink_.stroke(platePath(lowerPlate, penWidth), 32U, 9.0, 10.5);
    ink_.stroke(straight({leadX, -overhang}, {leadX, upperPlate.top() + penWidth / 2}), 33U);
    ink_.stroke(
        straight({leadX, lowerPlate.bottom() - penWidth / 2}, {leadX, size.height() + overhang}),
        34U);
    return ink_.composite(paper, ink);
}

} // namespace asset_generator
