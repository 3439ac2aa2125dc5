// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/form_colour.h"
#include "widget_test_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <memory>

// Checks the system colours that the forms take from a palette, first as plain values and then as
// pixels of a real window. The table test asks systemColour for four colours under several
// palettes and compares their lightness. The window test changes the application's palette while
// the main window is shown, reads the new colours back from a grabbed image, and then restores the
// old palette and checks that the window follows again.
class FormColourTest final : public QObject {
    Q_OBJECT

private slots:
    void activeBorderIsABandOfItsOwn_data();
    void activeBorderIsABandOfItsOwn();
    void windowFollowsAChangeOfScheme();
};

void FormColourTest::activeBorderIsABandOfItsOwn_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("light");

    QTest::newRow("the style's own") << QApplication::style()->standardPalette() << true;
    QTest::newRow("classic silver") << QPalette(QColor(192, 192, 192)) << true;
    QTest::newRow("warm beige") << QPalette(QColor(236, 233, 216)) << true;
    // The face already has the highest lightness, 255, so the band can only stand out by being
    // darker, at 243 or below.
    QTest::newRow("white faces") << QPalette(QColor(255, 255, 255)) << true;
    QTest::newRow("dark") << QPalette(QColor(53, 53, 53)) << false;
}

// Lightness runs from 0 to 255. For the warm beige face (236, 233, 216) it is 226, so the band
// must lie at 214 or below, or at 238 or above.
void FormColourTest::activeBorderIsABandOfItsOwn() {
    QFETCH(QPalette, palette);
    QFETCH(bool, light);

    const QColor face = forms::systemColour(forms::SystemColour::ButtonFace, palette);
    const QColor band = forms::systemColour(forms::SystemColour::ActiveBorder, palette);
    const QColor field = forms::systemColour(forms::SystemColour::WindowBackground, palette);
    const QColor ink = forms::systemColour(forms::SystemColour::WindowText, palette);

    // Output texts stand on the band, on the face: it must read as a band of its own.
    QVERIFY2(std::abs(band.lightness() - face.lightness()) >= 12,
             qPrintable(band.name() + QStringLiteral(" on ") + face.name()));
    QVERIFY(band != field);
    // And the window text must stay readable on it.
    QVERIFY(std::abs(band.lightness() - ink.lightness()) >= 100);
    // The band stays on the scheme's side of the middle: above 127 for light palettes, at 127 or
    // below for the dark one.
    QCOMPARE(band.lightness() > 127, light);
}

void FormColourTest::windowFollowsAChangeOfScheme() {
    ui::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The palette belongs to the whole application, so it is kept here to be put back at the end.
    const QPalette original = QApplication::palette();

    // Qt derives the other roles from this button colour. Button text and base are then set to
    // colours of their own, so that each check below can tell which role was used.
    QPalette scheme(QColor(200, 180, 160));
    scheme.setColor(QPalette::ButtonText, QColor(20, 40, 60));
    scheme.setColor(QPalette::Base, QColor(250, 240, 230));
    QApplication::setPalette(scheme);
    // Qt hands the change to the widgets through the event loop.
    QCoreApplication::processEvents();

    // Only the central widget is grabbed, so the positions below count from its top-left corner
    // and not from the window's.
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
    // Fixed colours stay as they are.
    const auto& banner = ui::test::child<QLabel>(window, QStringLiteral("Label6"));
    // Still pure blue, although the scheme's button text is now (20, 40, 60).
    QCOMPARE(banner.palette().color(banner.foregroundRole()), QColor(0, 0, 255));
    const auto& title = ui::test::child<QLabel>(window, QStringLiteral("Label7"));
    QCOMPARE(title.palette().color(title.foregroundRole()), QColor(0, 128, 128));

    QApplication::setPalette(original);
    QCoreApplication::processEvents();
    // The way back is checked as well: the output box must drop the colour of the test scheme.
    QCOMPARE(ui::test::box(window, QStringLiteral("Text2")).palette().color(QPalette::Base),
             forms::systemColour(forms::SystemColour::ActiveBorder, original));
}

ELLITTICO_UI_TEST_MAIN(FormColourTest)
#include "form_colour_test.moc"
