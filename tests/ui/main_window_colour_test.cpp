// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's own colours under the user's scheme: which of its drawings and boxes follow the scheme,
// and which keep the colours the window fixes. How the layer draws each is tested in tests/forms.
#include "forms/windows/form_colour.h"
#include "widget_test_fixture.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>

using forms::test::SchemeInForce;
using forms::test::textColoursApart;

class MainWindowColourTest final : public QObject {
    Q_OBJECT

private slots:
    void windowFollowsAChangeOfScheme();
    void linesTakeTheSchemesTextColour_data();
    void linesTakeTheSchemesTextColour();
};

namespace {

// Form1 as it opens under the scheme, its client area as shown, at one pixel to the pixel.
QImage clientUnder(const ui::MainWindow& window) {
    QImage client = window.centralWidget()->grab().toImage();
    client.setDevicePixelRatio(1);
    return client.scaled(window.centralWidget()->size());
}

} // namespace

void MainWindowColourTest::windowFollowsAChangeOfScheme() {
    QPalette scheme(QColor(200, 180, 160));
    scheme.setColor(QPalette::ButtonText, QColor(20, 40, 60));
    scheme.setColor(QPalette::Base, QColor(250, 240, 230));
    const QPalette original = QApplication::palette();

    ui::MainWindow window(ui::test::programWindows());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    {
        const SchemeInForce inForce(scheme);
        const QImage client = window.centralWidget()->grab().toImage();
        const auto pixel = [&](int x, int y) { return client.pixelColor(x, y); };
        const QColor face = scheme.color(QPalette::Button);
        QCOMPARE(pixel(10, 10), face); // the window's background
        QCOMPARE(pixel(65, 56), face); // inside Label9, left of its right-aligned caption
        QCOMPARE(pixel(140, 50), scheme.color(QPalette::Base)); // inside the input box Text1
        QCOMPARE(pixel(170, 250),
                 forms::systemColour(forms::SystemColour::ActiveBorder, scheme)); // Text2
        const auto& caption = ui::test::child<QLabel>(window, QStringLiteral("Label9"));
        QCOMPARE(caption.palette().color(caption.foregroundRole()), QColor(20, 40, 60));
        // The banner's and the title's colours are the window's own.
        const auto& banner = ui::test::child<QLabel>(window, QStringLiteral("Label6"));
        QCOMPARE(banner.palette().color(banner.foregroundRole()), QColor(0, 0, 255));
        const auto& title = ui::test::child<QLabel>(window, QStringLiteral("Label7"));
        QCOMPARE(title.palette().color(title.foregroundRole()), QColor(0, 128, 128));
    }
    QCOMPARE(ui::test::box(window, QStringLiteral("Text2")).palette().color(QPalette::Base),
             forms::systemColour(forms::SystemColour::ActiveBorder, original));
}

void MainWindowColourTest::linesTakeTheSchemesTextColour_data() {
    QTest::addColumn<QPoint>("place");

    QTest::newRow("Line1, the pass band") << QPoint(100, 72);
    QTest::newRow("Line2, the falling edge") << QPoint(184, 160);
    QTest::newRow("Line7, the dotted attenuation level") << QPoint(99, 208);
    QTest::newRow("Line26, the schematic's input") << QPoint(60, 384);
    QTest::newRow("Line13, the first capacitor's wire") << QPoint(96, 370);
    QTest::newRow("Line20, across the first coil") << QPoint(230, 352);
    QTest::newRow("Line22, the ground") << QPoint(200, 464);
    QTest::newRow("Shape3, the title panel") << QPoint(400, 150);
}

// The sketch, the schematic and the title panel are in the colour of text in fields.
void MainWindowColourTest::linesTakeTheSchemesTextColour() {
    QFETCH(QPoint, place);

    const SchemeInForce inForce(textColoursApart());

    ui::MainWindow window(ui::test::programWindows());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage client = clientUnder(window);
    QCOMPARE(client.pixelColor(place), QColor(120, 20, 20));
}

ELLITTICO_UI_TEST_MAIN(MainWindowColourTest)
#include "main_window_colour_test.moc"
