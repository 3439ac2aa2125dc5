#include "widget_test_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

#include <functional>

namespace {

using ui::test::chartWindow;

// Runs the event loop with the user's steps spaced out in it, the way the program runs. Returns
// the loop's code, or -1 if the program was still running when the watchdog fired.
int runProgram(const QList<std::function<void()>>& steps) {
    QObject timers; // cancels whatever has not fired when the run is over
    int delay = 0;
    for (const auto& step : steps) {
        QTimer::singleShot(delay, &timers, step);
        delay += 50;
    }
    QTimer::singleShot(delay + 3000, &timers, [] { QCoreApplication::exit(-1); });
    return QApplication::exec();
}

} // namespace

class EndingRulesTest final : public QObject {
    Q_OBJECT

private slots:
    void closingTheOnlyWindowEnds();
    void closingTheMainWindowLeavesTheChartRunning();
    void closingTheChartLeavesTheMainWindowAsItWas();
    void chiudiEndsEverything();
};

void EndingRulesTest::closingTheOnlyWindowEnds() {
    ui::MainWindow window;
    window.show();
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);

    QCOMPARE(runProgram({[&] { window.close(); }}), 0);
    QCOMPARE(quitting.count(), 1);
}

void EndingRulesTest::closingTheMainWindowLeavesTheChartRunning() {
    ui::MainWindow window;
    window.show();
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    bool chartOpen = false;
    int quitsBeforeChartClosed = -1;

    const int code = runProgram({
        [&] { window.menuBar()->findChild<QAction*>(QStringLiteral("bob"))->trigger(); },
        [&] { window.close(); },
        [&] {
            chartOpen = chartWindow() && chartWindow()->isVisible();
            quitsBeforeChartClosed = int(quitting.count());
            if (chartWindow())
                chartWindow()->close();
        },
    });

    QVERIFY(!window.isVisible());
    QVERIFY(chartOpen);
    QCOMPARE(quitsBeforeChartClosed, 0);
    QCOMPARE(code, 0); // and closing the chart then ended the program
    QCOMPARE(quitting.count(), 1);
}

void EndingRulesTest::closingTheChartLeavesTheMainWindowAsItWas() {
    ui::MainWindow window;
    window.show();
    auto* c1 = window.findChild<QLineEdit*>(QStringLiteral("Text4"));
    c1->setText(QStringLiteral("typed"));
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    bool mainWindowOpen = false;

    const int code = runProgram({
        [&] { window.menuBar()->findChild<QAction*>(QStringLiteral("bob"))->trigger(); },
        [&] { chartWindow()->close(); },
        [&] { mainWindowOpen = window.isVisible() && quitting.isEmpty(); },
        [&] { window.menuBar()->findChild<QAction*>(QStringLiteral("chiudi"))->trigger(); },
    });

    QCOMPARE(code, 0);
    QVERIFY(mainWindowOpen);
    QCOMPARE(c1->text(), QStringLiteral("typed"));
}

void EndingRulesTest::chiudiEndsEverything() {
    ui::MainWindow window;
    window.show();
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    bool bothOpen = false;
    bool fileMenuOpen = false;

    const int code = runProgram({
        [&] { window.menuBar()->findChild<QAction*>(QStringLiteral("bob"))->trigger(); },
        [&] {
            bothOpen = window.isVisible() && chartWindow() && chartWindow()->isVisible();
            window.activateWindow();
        },
        // With the mouse: "File", then "Chiudi".
        [&] {
            QMenuBar* bar = window.menuBar();
            QTest::mouseClick(
                bar, Qt::LeftButton, {},
                bar->actionGeometry(bar->findChild<QAction*>(QStringLiteral("file"))).center());
        },
        [&] {
            auto* file = window.menuBar()->findChild<QMenu*>(QStringLiteral("file"));
            fileMenuOpen = file->isVisible();
            QTest::mouseClick(
                file, Qt::LeftButton, {},
                file->actionGeometry(file->findChild<QAction*>(QStringLiteral("chiudi"))).center());
        },
    });

    QVERIFY(bothOpen);
    QVERIFY(fileMenuOpen);
    QCOMPARE(code, 0);
    QCOMPARE(quitting.count(), 1);
    QVERIFY(!window.isVisible());
    QVERIFY(!chartWindow()->isVisible());
}

ELLITTICO_UI_TEST_MAIN(EndingRulesTest)
#include "ending_rules_test.moc"
