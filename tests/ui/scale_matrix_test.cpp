// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows as the X server shows them at the run's scale (QT_SCALE_FACTOR, or the screen's
// DPI or factor), brought back to 1 and laid over the same window drawn at 1: a
// caption cut, a box or a button not drawn, a drawing left out or drawn off its place, or a window
// cut short shows as a share of the picture that differs. Smoothing at a fractional scale blurs
// edges by a pixel or so, which the coarse comparison forgives.
#include "widget_test_fixture.h"

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>

class ScaleMatrixTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowLooksAsAtOne_data();
    void windowLooksAsAtOne();

private:
    std::unique_ptr<ui::MainWindow> m_form1;
};

namespace {

// The share of the picture that differs: both pictures averaged over blocks of 4 x 4 pixels at 1,
// and a block counted where a channel differs by more than a fifth of its range.
constexpr int block = 4;
constexpr int channelTolerance = 51;
// What a whole window leaves after its trip through the scale and back: its edges and texts
// smoothed. A window with a caption cut or a box missing differs over several times this.
constexpr double sharedTolerance = 0.05;

double differingShare(const QImage& atOne, const QImage& broughtBack) {
    const QSize coarse = atOne.size() / block;
    const QImage expected = atOne.convertToFormat(QImage::Format_RGB32)
                                .scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage seen = broughtBack.convertToFormat(QImage::Format_RGB32)
                            .scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differing = 0;
    for (int y = 0; y < coarse.height(); ++y) {
        for (int x = 0; x < coarse.width(); ++x) {
            const QRgb a = expected.pixel(x, y);
            const QRgb b = seen.pixel(x, y);
            const int difference =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
            if (difference > channelTolerance)
                ++differing;
        }
    }
    return double(differing) / (coarse.width() * coarse.height());
}

// The window drawn at a device pixel ratio of 1, whatever the screen's.
QImage drawnAtOne(QWidget& window) {
    QImage picture(window.size(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(1.0);
    picture.fill(Qt::magenta);
    window.render(&picture);
    return picture;
}

QWidget* shownChart(ui::MainWindow& form1) {
    form1.findChild<QAction*>(u"bob"_s)->trigger();
    QWidget* chart = ui::test::chartWindow();
    if (chart && !QTest::qWaitForWindowExposed(chart))
        return nullptr;
    return chart;
}

} // namespace

void ScaleMatrixTest::initTestCase() {
    // No window manager makes it active: shown is enough.
    m_form1 = std::make_unique<ui::MainWindow>(ui::test::programWindows());
    m_form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form1.get()));
}

void ScaleMatrixTest::cleanupTestCase() {
    for (QWidget* chart : ui::test::chartWindows())
        chart->close();
    m_form1.reset();
}

void ScaleMatrixTest::windowLooksAsAtOne_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("Form1") << u"Form1"_s;
    QTest::newRow("Form2") << u"Form2"_s;
}

void ScaleMatrixTest::windowLooksAsAtOne() {
    QFETCH(QString, window);
    QWidget* const shown = window == u"Form1"_s ? m_form1.get() : shownChart(*m_form1);
    QVERIFY(shown);
    QTest::qWait(50);
    QCoreApplication::processEvents();

    const qreal ratio = shown->devicePixelRatioF();
    // What the X server holds of the window, as the user sees it.
    const QImage onScreen = shown->screen()->grabWindow(shown->winId()).toImage();
    const QSize expectedSize(qRound(shown->width() * ratio), qRound(shown->height() * ratio));
    QVERIFY2(std::abs(onScreen.width() - expectedSize.width()) <= 1 &&
                 std::abs(onScreen.height() - expectedSize.height()) <= 1,
             qPrintable(u"%1 x %2 on the screen for %3 x %4"_s.arg(onScreen.width())
                            .arg(onScreen.height())
                            .arg(expectedSize.width())
                            .arg(expectedSize.height())));

    const QImage atOne = drawnAtOne(*shown);
    const QImage broughtBack =
        onScreen.scaled(atOne.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double share = differingShare(atOne, broughtBack);
    const QString output = qEnvironmentVariable("ELLITTICO_SCALE_MATRIX_PICTURES");
    if (!output.isEmpty()) {
        onScreen.save(u"%1/%2-at-%3.png"_s.arg(output, window).arg(ratio));
        atOne.save(u"%1/%2-at-1.png"_s.arg(output, window));
    }
    qInfo("%s at a device pixel ratio of %g: %.2f %% of the picture differs from 1",
          qPrintable(window), ratio, share * 100);
    QVERIFY2(share <= sharedTolerance,
             qPrintable(
                 u"%1 %, more than %2 %"_s.arg(share * 100, 0, 'f', 2).arg(sharedTolerance * 100)));
}

ELLITTICO_UI_TEST_MAIN_ON(ScaleMatrixTest, "xcb")
#include "scale_matrix_test.moc"
