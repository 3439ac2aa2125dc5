// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_colour.h"
#include "forms/windows/twips.h"
#include "widget_test_fixture.h"

#include "ui/main_window_table.h"

#include <QImage>
#include <QRegion>
#include <QSet>

#include <algorithm>
#include <memory>
#include <utility>

// Pixels of the client area that a wrong coordinate, colour or paint order would change. Places
// are in pixels (twips / 15) of the client area; the test also runs at a device pixel ratio of 2,
// where each is read at the centre of its 2 x 2 device pixels.
using namespace Qt::Literals::StringLiterals;

class MainWindowRenderingTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pixel_data();
    void pixel();
    void pictureLeadMeetsItsWire_data();
    void pictureLeadMeetsItsWire();
    void lineLightsExactlyItsPixels_data();
    void lineLightsExactlyItsPixels();

private:
    [[nodiscard]] QColor at(int x, int y) const;

    std::unique_ptr<ui::MainWindow> m_window;
    QImage m_client;
};

void MainWindowRenderingTest::initTestCase() {
    m_window = ui::test::openMainWindow();
    QVERIFY(m_window);
    m_client = m_window->centralWidget()->grab().toImage();
    QCOMPARE(m_client.deviceIndependentSize().toSize(), QSize(684, 533));
}

void MainWindowRenderingTest::cleanupTestCase() {
    m_window.reset();
}

QColor MainWindowRenderingTest::at(int x, int y) const {
    const qreal ratio = m_client.devicePixelRatio();
    return m_client.pixelColor(int(x * ratio + ratio / 2), int(y * ratio + ratio / 2));
}

void MainWindowRenderingTest::pixel_data() {
    using forms::SystemColour;
    const QPalette palette = m_window->palette();
    const QColor face = forms::systemColour(SystemColour::ButtonFace, palette);
    const QColor ink = forms::systemColour(SystemColour::WindowText, palette);
    const QColor band = forms::systemColour(SystemColour::ActiveBorder, palette);
    const QColor field = forms::systemColour(SystemColour::WindowBackground, palette);
    const QColor teal(0, 192, 192);

    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QColor>("colour");

    // Shape1: 5 pixels centred on the outline at x = 24 (360 twips), y = 32 (480 twips).
    QTest::newRow("Shape1 left band, outer pixel") << QPoint(22, 150) << teal;
    QTest::newRow("Shape1 left band, inner pixel") << QPoint(26, 150) << teal;
    QTest::newRow("outside Shape1") << QPoint(21, 150) << face;
    QTest::newRow("inside Shape1") << QPoint(27, 150) << face;
    QTest::newRow("Shape1 top band") << QPoint(300, 30) << teal;
    QTest::newRow("Shape1 bottom band") << QPoint(300, 282) << teal;
    // Line1 and Line6 are drawn over the band, and Line1 starts at its centre.
    QTest::newRow("Line1 over the band") << QPoint(24, 72) << ink;
    QTest::newRow("band left of Line1's start") << QPoint(23, 72) << teal;
    QTest::newRow("Line6 over the right band") << QPoint(376, 240) << ink;
    // The double arrow: shaft and the one bright stroke of its upper head.
    QTest::newRow("Line8, the shaft") << QPoint(48, 120) << QColor(255, 255, 128);
    QTest::newRow("Line12, the right stroke") << QPoint(52, 80) << QColor(255, 255, 0);
    QTest::newRow("Line11, the left stroke") << QPoint(44, 80) << QColor(255, 255, 128);
    // The dotted level starts with a dot, over Shape1's band, and leaves a gap after it.
    QTest::newRow("Line7 first dot") << QPoint(24, 208) << ink;
    QTest::newRow("Line7 first gap") << QPoint(25, 208) << teal;
    // The ground line, one pixel high at y = 464 (6960 twips).
    QTest::newRow("Line22, the ground") << QPoint(300, 464) << ink;
    QTest::newRow("above the ground") << QPoint(300, 463) << face;
    QTest::newRow("below the ground") << QPoint(300, 465) << face;
    // Text2's top edge covers the notch's lowest point (3240, 3720 twips).
    QTest::newRow("Text2 covers the notch") << QPoint(216, 248) << band;
    QTest::newRow("Line13, the input node") << QPoint(96, 380) << ink;
    QTest::newRow("inside Text1") << QPoint(140, 50) << field;
    // Line20 runs across the left end of the coil picture Image1(1), above it.
    QTest::newRow("Line20 over Image1(1)") << QPoint(243, 352) << ink;
    // Shape3, the title panel, 1 pixel at x = 400 (6000 twips).
    QTest::newRow("Shape3 left edge") << QPoint(400, 150) << ink;
    QTest::newRow("right of Shape3's edge") << QPoint(401, 150) << face;
    QTest::newRow("Shape3 bottom edge") << QPoint(500, 288) << ink;
    // Line3 and Line5, the two 45-degree rises, on the line between their end points.
    QTest::newRow("Line3, 20 pixels up") << QPoint(236, 228) << ink;
    QTest::newRow("right of Line3") << QPoint(237, 228) << face;
    QTest::newRow("below Line3") << QPoint(236, 229) << face;
    QTest::newRow("Line5, its top end") << QPoint(320, 216) << ink;
    QTest::newRow("below Line5's top end") << QPoint(320, 217) << face;
}

void MainWindowRenderingTest::pixel() {
    QFETCH(QPoint, place);
    QFETCH(QColor, colour);
    QCOMPARE(at(place.x(), place.y()), colour);
}

void MainWindowRenderingTest::pictureLeadMeetsItsWire_data() {
    QTest::addColumn<QPoint>("from");      // a line of pixels across the lead, inside the picture
    QTest::addColumn<QPoint>("direction"); // one pixel along that line
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("wire"); // where the wire runs, along the same line

    // Image2(0) (1320, 6120 twips, 375 x 735): its upper lead meets the input node at x = 96.
    QTest::newRow("C1 on the input node") << QPoint(88, 412) << QPoint(1, 0) << 25 << 96;
    QTest::newRow("C3 on the middle node") << QPoint(208, 412) << QPoint(1, 0) << 25 << 216;
    // Image3(0) (1920, 5640, 1095 x 375): its left lead meets the lower rail at y = 384.
    QTest::newRow("C2 on the lower rail") << QPoint(130, 376) << QPoint(0, 1) << 25 << 384;
    // Image1(0) (1800, 5040, 1215 x 495): its left lead meets the upper rail at y = 352.
    QTest::newRow("L2 on the upper rail") << QPoint(123, 336) << QPoint(0, 1) << 33 << 352;
}

void MainWindowRenderingTest::pictureLeadMeetsItsWire() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, direction);
    QFETCH(int, length);
    QFETCH(int, wire);

    // The darkest pixel across the lead is the lead; it lies on the wire, give or take the
    // slack of a picture scaled down some ten times.
    int darkest = -1;
    int darkestValue = 256;
    int lightest = -1;
    for (int step = 0; step < length; ++step) {
        const QPoint place = from + direction * step;
        const int value = at(place.x(), place.y()).value();
        if (value < darkestValue) {
            darkestValue = value;
            darkest = step;
        }
        lightest = std::max(lightest, value);
    }
    const int position = direction.x() ? from.x() + darkest : from.y() + darkest;
    QVERIFY2(std::abs(position - wire) <= 3,
             qPrintable(QStringLiteral("lead at %1, wire at %2").arg(position).arg(wire)));
    QVERIFY2(darkestValue < 110, "no dark lead: is the picture there?");
    QVERIFY2(lightest > 180, "no light background: is the picture stretched into its box?");
}

namespace {

using Pixels = QSet<std::pair<int, int>>;

// The pixels of the line between two points, by integer steps along the longer axis: at each step
// the pixel whose centre lies nearest the line, halves rounded up.
Pixels pixelsBetween(QPoint from, QPoint to) {
    Pixels pixels;
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int step = 0; step <= steps; ++step) {
        // floor((2 * d * step + steps) / (2 * steps)), in integers.
        const auto nearest = [&](int d) {
            const int numerator = 2 * d * step + steps;
            const int denominator = 2 * steps;
            return numerator >= 0 ? numerator / denominator
                                  : -((-numerator + denominator - 1) / denominator);
        };
        pixels.insert({from.x() + (steps ? nearest(dx) : 0), from.y() + (steps ? nearest(dy) : 0)});
    }
    return pixels;
}

QPoint pixelOf(int xTwips, int yTwips) {
    return {forms::twipsToPixels(xTwips), forms::twipsToPixels(yTwips)};
}

} // namespace

void MainWindowRenderingTest::lineLightsExactlyItsPixels_data() {
    QTest::addColumn<QString>("line");
    for (const auto& element : ui::form1::table.rows) {
        const auto* line = std::get_if<forms::LineRow>(&element.row());
        if (line && line->style == forms::LineStyle::Solid)
            QTest::newRow(line->name) << line->name;
    }
}

// At one device pixel to the pixel, whatever the slope, each step along the line lights the
// line's pixel and neither neighbour across it. Steps where another element lies are left out.
void MainWindowRenderingTest::lineLightsExactlyItsPixels() {
    QFETCH(QString, line);
    if (m_client.devicePixelRatio() != 1.0)
        QSKIP("exact pixels are a matter of one device pixel to the pixel");

    const forms::LineRow* tested = nullptr;
    Pixels elsewhere; // what other elements paint or cover
    QRegion covered;
    for (const auto& element : ui::form1::table.rows) {
        if (const auto* other = std::get_if<forms::LineRow>(&element.row())) {
            if (line == QLatin1String(other->name))
                tested = other;
            else
                elsewhere.unite(
                    pixelsBetween(pixelOf(other->x1, other->y1), pixelOf(other->x2, other->y2)));
        } else if (const auto* outline = std::get_if<forms::OutlineRow>(&element.row())) {
            // The band, a pixel wider on each side than it is drawn.
            const QRect edge = forms::twipsToPixels(outline->place);
            const int half = outline->borderPixels / 2 + 1;
            covered += QRegion(edge.adjusted(-half, -half, half, half)) -
                       QRegion(edge.adjusted(half + 1, half + 1, -half - 1, -half - 1));
        } else if (const auto* picture = std::get_if<forms::PictureRow>(&element.row())) {
            covered += forms::twipsToPixels(picture->place);
        }
    }
    QVERIFY(tested);
    const QColor colour = forms::resolveColour(tested->colour, m_window->palette());
    const QPoint from = pixelOf(tested->x1, tested->y1);
    const QPoint to = pixelOf(tested->x2, tested->y2);
    const Pixels expected = pixelsBetween(from, to);
    const bool steep = std::abs(to.y() - from.y()) > std::abs(to.x() - from.x());
    const QPoint across = steep ? QPoint(1, 0) : QPoint(0, 1);
    const QWidget* client = m_window->centralWidget();

    int checked = 0;
    for (const auto& [x, y] : expected) {
        const QList<QPoint> row{QPoint(x, y) - across, QPoint(x, y), QPoint(x, y) + across};
        const bool clear = std::ranges::none_of(row, [&](const QPoint& p) {
            return client->childAt(p) || covered.contains(p) ||
                   (elsewhere.contains({p.x(), p.y()}) && !expected.contains({p.x(), p.y()}));
        });
        if (!clear)
            continue;
        ++checked;
        for (const QPoint& p : row) {
            const bool onTheLine = expected.contains({p.x(), p.y()});
            QVERIFY2((at(p.x(), p.y()) == colour) == onTheLine,
                     qPrintable(QStringLiteral("%1 at %2, %3: %4")
                                    .arg(line)
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(onTheLine ? u"not lit"_s : u"lit"_s)));
        }
    }
    QVERIFY2(checked > 0, "every pixel of the line is covered");
}

ELLITTICO_UI_TEST_MAIN(MainWindowRenderingTest)
#include "main_window_rendering_test.moc"
