// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_colour.h"
#include "forms_test_fixture.h"
#include "tiny_window.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <memory>

using forms::test::child;
using forms::test::SchemeInForce;
using forms::test::textColoursApart;
using forms::test::TinyWindow;

class FormColourTest final : public QObject {
    Q_OBJECT

private slots:
    void activeBorderIsABandOfItsOwn_data();
    void activeBorderIsABandOfItsOwn();
    void windowFollowsAChangeOfScheme();
    void labelsStandOnTheFormsFace_data();
    void labelsStandOnTheFormsFace();
    void linesTakeTheSchemesTextColour_data();
    void linesTakeTheSchemesTextColour();
};

void FormColourTest::activeBorderIsABandOfItsOwn_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("light");

    QTest::newRow("the style's own") << QApplication::style()->standardPalette() << true;
    QTest::newRow("classic silver") << QPalette(QColor(192, 192, 192)) << true;
    QTest::newRow("warm beige") << QPalette(QColor(236, 233, 216)) << true;
    QTest::newRow("white faces") << QPalette(QColor(255, 255, 255)) << true;
    QTest::newRow("dark") << QPalette(QColor(53, 53, 53)) << false;
}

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
    QCOMPARE(band.lightness() > 127, light);
}

void FormColourTest::windowFollowsAChangeOfScheme() {
    TinyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPalette original = QApplication::palette();

    QPalette scheme(QColor(200, 180, 160));
    scheme.setColor(QPalette::ButtonText, QColor(20, 40, 60));
    scheme.setColor(QPalette::Base, QColor(250, 240, 230));
    QApplication::setPalette(scheme);
    // Qt hands the change to the widgets through the event loop.
    QCoreApplication::processEvents();

    const QImage client = window.centralWidget()->grab().toImage();
    const auto pixel = [&](int x, int y) { return client.pixelColor(x, y); };
    const QColor face = scheme.color(QPalette::Button);
    QCOMPARE(pixel(160, 4), face);                         // the window's background
    QCOMPARE(pixel(12, 115), face);                        // inside Label1, left of its caption
    QCOMPARE(pixel(84, 18), scheme.color(QPalette::Base)); // inside the input box
    // Inside the outputs, right of their left edge and left of their right-aligned texts.
    const QColor band(QColor(200, 180, 160).darker(112).rgb());
    QCOMPARE(pixel(12, 42), band);
    QCOMPARE(pixel(12, 68), band);
    const auto& caption = child<QLabel>(window, QStringLiteral("Label1"));
    QCOMPARE(caption.palette().color(caption.foregroundRole()), QColor(20, 40, 60));
    // Fixed colours stay as they are.
    const auto& banner = child<QLabel>(window, QStringLiteral("Label4"));
    QCOMPARE(banner.palette().color(banner.foregroundRole()), QColor(0, 0, 255));
    const auto& title = child<QLabel>(window, QStringLiteral("Label3"));
    QCOMPARE(title.palette().color(title.foregroundRole()), QColor(0, 128, 128));

    QApplication::setPalette(original);
    QCoreApplication::processEvents();
    QCOMPARE(child<QLineEdit>(window, QStringLiteral("Bold")).palette().color(QPalette::Base),
             forms::systemColour(forms::SystemColour::ActiveBorder, original));
    QCOMPARE(window.output().palette().color(QPalette::Base),
             forms::systemColour(forms::SystemColour::ActiveBorder, original));
}

namespace {

// The window as it opens under the scheme, its client area as shown, at one pixel to the pixel.
QImage clientUnder(const QMainWindow& window) {
    QImage client = window.centralWidget()->grab().toImage();
    client.setDevicePixelRatio(1);
    return client.scaled(window.centralWidget()->size());
}

// The colour most of a widget's pixels have: its background, whatever its text.
QColor mostOf(const QImage& client, const QWidget& window, const QWidget& widget) {
    const QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[client.pixel(x, y)];
    }
    QRgb most = 0;
    int mostCount = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > mostCount) {
            most = count.key();
            mostCount = count.value();
        }
    }
    return QColor::fromRgb(most);
}

} // namespace

void FormColourTest::labelsStandOnTheFormsFace_data() {
    QTest::addColumn<QPalette>("scheme");

    // Schemes as KDE's Breeze ones: the window a shade apart from the buttons.
    QTest::newRow("light, buttons lighter than the window")
        << QPalette(QColor(252, 252, 252), QColor(239, 240, 241));
    QTest::newRow("dark, buttons lighter than the window")
        << QPalette(QColor(41, 44, 48), QColor(32, 35, 38));
    QTest::newRow("buttons darker than the window")
        << QPalette(QColor(212, 208, 200), QColor(255, 255, 255));
}

// The form is the button face behind everything, and every opaque label stands on that same face,
// however far the scheme's window colour lies from it.
void FormColourTest::labelsStandOnTheFormsFace() {
    QFETCH(QPalette, scheme);
    const SchemeInForce inForce(scheme);

    TinyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage client = clientUnder(window);
    const QColor face = scheme.color(QPalette::Button);
    QCOMPARE(client.pixelColor(160, 4), face);

    const QList<QLabel*> labels = window.centralWidget()->findChildren<QLabel*>();
    QVERIFY(!labels.isEmpty());
    for (const QLabel* label : labels) {
        const QColor background = mostOf(client, *window.centralWidget(), *label);
        QVERIFY2(background == face,
                 qPrintable(label->objectName() + QStringLiteral(" on ") + background.name() +
                            QStringLiteral(", the form ") + face.name()));
    }
}

void FormColourTest::linesTakeTheSchemesTextColour_data() {
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QColor>("colour");

    const QColor text(120, 20, 20);
    QTest::newRow("Line1, solid, its first pixel") << QPoint(8, 88) << text;
    QTest::newRow("Line1, solid, its last pixel") << QPoint(150, 88) << text;
    QTest::newRow("Line2, dotted, its first dot") << QPoint(8, 96) << text;
    QTest::newRow("Shape1, the outline's top") << QPoint(240, 168) << text;
    QTest::newRow("Shape1, the outline's bottom") << QPoint(240, 191) << text;
    QTest::newRow("Line3, of a fixed colour") << QPoint(80, 104) << QColor(255, 255, 0);
}

// The drawings are in the colour of text in fields, the one the scheme sets on the window's
// background, not the window's own text colour nor the buttons'; one of a fixed colour keeps it.
void FormColourTest::linesTakeTheSchemesTextColour() {
    QFETCH(QPoint, place);
    QFETCH(QColor, colour);

    const QPalette scheme = textColoursApart();
    const SchemeInForce inForce(scheme);

    TinyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage client = clientUnder(window);
    QCOMPARE(client.pixelColor(place), colour);
    // Beside the drawing, the form.
    QCOMPARE(client.pixelColor(place + QPoint(0, -2)), scheme.color(QPalette::Button));
}

ELLITTICO_FORMS_TEST_MAIN(FormColourTest)
#include "form_colour_test.moc"
