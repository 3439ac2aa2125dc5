#include "widget_test_fixture.h"

#include "ui/system_colours.h"

#include <QImage>

#include <memory>

// Pixels of the client area that a wrong coordinate, colour or paint order would change. Places
// are in pixels (twips / 15) of the client area; the test also runs at a device pixel ratio of 2,
// where each is read at the centre of its 2 x 2 device pixels.
class MainWindowRenderingTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pixel_data();
    void pixel();
    void pictureLeadMeetsItsWire_data();
    void pictureLeadMeetsItsWire();

private:
    [[nodiscard]] QColor at(int x, int y) const;

    std::unique_ptr<ui::MainWindow> m_window;
    QImage m_client;
};

void MainWindowRenderingTest::initTestCase()
{
    m_window = std::make_unique<ui::MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_client = m_window->centralWidget()->grab().toImage();
    QCOMPARE(m_client.deviceIndependentSize().toSize(), QSize(684, 533));
}

void MainWindowRenderingTest::cleanupTestCase()
{
    m_window.reset();
}

QColor MainWindowRenderingTest::at(int x, int y) const
{
    const qreal ratio = m_client.devicePixelRatio();
    return m_client.pixelColor(int(x * ratio + ratio / 2), int(y * ratio + ratio / 2));
}

void MainWindowRenderingTest::pixel_data()
{
    using ui::SystemColour;
    const QPalette palette = m_window->palette();
    const QColor face = ui::systemColour(SystemColour::ButtonFace, palette);
    const QColor ink = ui::systemColour(SystemColour::WindowText, palette);
    const QColor band = ui::systemColour(SystemColour::ActiveBorder, palette);
    const QColor field = ui::systemColour(SystemColour::WindowBackground, palette);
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
}

void MainWindowRenderingTest::pixel()
{
    QFETCH(QPoint, place);
    QFETCH(QColor, colour);
    QCOMPARE(at(place.x(), place.y()), colour);
}

void MainWindowRenderingTest::pictureLeadMeetsItsWire_data()
{
    QTest::addColumn<QPoint>("from");      // a line of pixels across the lead, inside the picture
    QTest::addColumn<QPoint>("direction"); // one pixel along that line
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("wire");         // where the wire runs, along the same line

    // Image2(0) (1320, 6120 twips, 375 x 735): its upper lead meets the input node at x = 96.
    QTest::newRow("C1 on the input node") << QPoint(88, 412) << QPoint(1, 0) << 25 << 96;
    QTest::newRow("C3 on the middle node") << QPoint(208, 412) << QPoint(1, 0) << 25 << 216;
    // Image3(0) (1920, 5640, 1095 x 375): its left lead meets the lower rail at y = 384.
    QTest::newRow("C2 on the lower rail") << QPoint(130, 376) << QPoint(0, 1) << 25 << 384;
    // Image1(0) (1800, 5040, 1215 x 495): its left lead meets the upper rail at y = 352.
    QTest::newRow("L2 on the upper rail") << QPoint(123, 336) << QPoint(0, 1) << 33 << 352;
}

void MainWindowRenderingTest::pictureLeadMeetsItsWire()
{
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

ELLITTICO_UI_TEST_MAIN(MainWindowRenderingTest)
#include "main_window_rendering_test.moc"
