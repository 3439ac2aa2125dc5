// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/forms_application.h"
#include "widget_test_fixture.h"

#include "ui/coil_chart_window.h"

#include <QImage>

// The chart is drawn at its natural size in the top-left corner, whatever the window's size: the
// window's pixels are the picture's pixels. Also run at a device pixel ratio of 2, where the
// window shows the picture's "@2x" twin pixel for pixel.
class CoilChartWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void pictureIsDrawnUnscaledAtTheTopLeft_data();
    void pictureIsDrawnUnscaledAtTheTopLeft();
    void titleBarShowsTheCaptionAlone();
};

void CoilChartWindowTest::pictureIsDrawnUnscaledAtTheTopLeft_data() {
    QTest::addColumn<QSize>("clientSize");
    QTest::newRow("as loaded") << QSize(371, 533);
    QTest::newRow("enlarged") << QSize(700, 800);
    QTest::newRow("shrunk") << QSize(200, 150);
}

void CoilChartWindowTest::pictureIsDrawnUnscaledAtTheTopLeft() {
    QFETCH(QSize, clientSize);

    ui::CoilChartWindow window(ui::test::programWindows());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(clientSize);
    QTRY_COMPARE(window.size(), clientSize);

    const QImage shown = window.grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const QImage chart(ratio > 1 ? QStringLiteral(":/coil_chart@2x.bmp")
                                 : QStringLiteral(":/coil_chart.bmp"));
    QVERIFY2(!chart.isNull(), "the chart picture is missing");
    const QSize chartSize = (QSizeF(chart.size()) / (ratio > 1 ? 2.0 : 1.0)).toSize();
    QCOMPARE(chartSize, QSize(368, 532));

    // Every 7th device pixel of what is visible of the picture.
    const QSize visible = chart.size().boundedTo(shown.size());
    int compared = 0;
    for (int y = 0; y < visible.height(); y += 7) {
        for (int x = 0; x < visible.width(); x += 7) {
            if (shown.pixel(x, y) != chart.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("differs at device pixel %1, %2").arg(x).arg(y)));
            ++compared;
        }
    }
    QVERIFY(compared > 0);

    // Beyond the picture, right and below: the button face.
    const QColor face = window.palette().color(QPalette::Button);
    const auto logical = [&](int x, int y) {
        return shown.pixelColor(int(x * ratio), int(y * ratio));
    };
    if (clientSize.width() > chartSize.width())
        QCOMPARE(logical(chartSize.width(), 10), face);
    if (clientSize.height() > chartSize.height())
        QCOMPARE(logical(10, chartSize.height()), face);
    if (clientSize.width() > 600)
        QCOMPARE(logical(clientSize.width() - 1, clientSize.height() - 1), face);
}

void CoilChartWindowTest::titleBarShowsTheCaptionAlone() {
    const ui::CoilChartWindow window(ui::test::programWindows());
    QCOMPARE(window.windowTitle(), QStringLiteral("induttori"));

    // Qt appends the application's display name, once one is set, to every title bar that does
    // not end with it (window_titles_test reads the title bars). Unset, it follows the
    // application's name.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    const QString displayName = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(name);
    QCOMPARE(displayName, QStringLiteral("probe"));
}

ELLITTICO_UI_TEST_MAIN(CoilChartWindowTest)
#include "coil_chart_window_test.moc"
