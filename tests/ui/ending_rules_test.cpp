// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

namespace {

using ui::test::chartWindow;
using ui::test::menuItem;
using ui::test::runProgram;

} // namespace

// Checks when the program ends: with its last open window, or at once through "chiudi", whichever
// windows are open. Each test shows a main window, hands runProgram a list of steps that act on
// the windows while the event loop runs, and checks the returned code afterwards. What can only be
// seen during the run is noted in local flags by the steps and verified once the loop has ended. A
// spy on aboutToQuit tells whether, and how often, the program quit.
class EndingRulesTest final : public QObject {
    Q_OBJECT

private slots:
    void closingTheOnlyWindowEnds();
    void closingTheMainWindowLeavesTheChartRunning();
    void closingTheChartLeavesTheMainWindowAsItWas();
    void chiudiEndsEverything();
};

void EndingRulesTest::closingTheOnlyWindowEnds() {
    ui::MainWindow window(ui::test::programWindows());
    window.show();
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);

    QCOMPARE(runProgram({[&] { window.close(); }}), 0);
    QCOMPARE(quitting.count(), 1);
}

void EndingRulesTest::closingTheMainWindowLeavesTheChartRunning() {
    ui::MainWindow window(ui::test::programWindows());
    window.show();
    QAction& bob = menuItem(window, "bob");
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    bool chartOpen = false;
    // Starts at -1, so that a step that never ran is not taken for "no quits yet", which is 0.
    int quitsBeforeChartClosed = -1;

    const int code = runProgram({
        [&] { bob.trigger(); },
        [&] { window.close(); },
        [&] {
            // Read before the chart is closed, since that close is what ends the program.
            quitsBeforeChartClosed = int(quitting.count());
            if (QWidget* chart = chartWindow()) {
                chartOpen = chart->isVisible();
                chart->close();
            }
        },
    });

    QVERIFY(!window.isVisible());
    QVERIFY(chartOpen);
    QCOMPARE(quitsBeforeChartClosed, 0);
    QCOMPARE(code, 0); // and closing the chart then ended the program
    // With the count of 0 taken while the chart was still open, this places the one quit after the
    // chart's closing.
    QCOMPARE(quitting.count(), 1);
}

void EndingRulesTest::closingTheChartLeavesTheMainWindowAsItWas() {
    ui::MainWindow window(ui::test::programWindows());
    window.show();
    QLineEdit& c1 = ui::test::box(window, QStringLiteral("Text4"));
    // A marker: if closing the chart reset or refilled the main window, this text would be gone at
    // the end.
    c1.setText(QStringLiteral("typed"));
    QAction& bob = menuItem(window, "bob");
    QAction& chiudi = menuItem(window, "chiudi");
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    bool chartClosed = false;
    bool mainWindowOpen = false;

    const int code = runProgram({
        [&] { bob.trigger(); },
        [&] {
            // With no chart window the flag stays false, and the check after the run fails instead
            // of a null pointer being used.
            if (QWidget* chart = chartWindow())
                chartClosed = chart->close();
        },
        [&] { mainWindowOpen = window.isVisible() && quitting.isEmpty(); },
        [&] { chiudi.trigger(); },
    });

    QCOMPARE(code, 0);
    QVERIFY(chartClosed);
    QVERIFY(mainWindowOpen);
    QCOMPARE(c1.text(), QStringLiteral("typed"));
}

void EndingRulesTest::chiudiEndsEverything() {
    ui::MainWindow window(ui::test::programWindows());
    window.show();
    QMenuBar* bar = window.menuBar();
    QVERIFY(bar);
    QAction& bob = menuItem(window, "bob");
    QAction& fileItem = menuItem(window, "file");
    QAction& chiudi = menuItem(window, "chiudi");
    auto& file = ui::test::child<QMenu>(window, QStringLiteral("file"));
    // The menu found by its object name must be the one that opens from the menu bar, because the
    // clicks below go through both.
    QCOMPARE(fileItem.menu(), &file);
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    bool bothOpen = false;
    bool fileMenuOpen = false;

    const int code = runProgram({
        [&] { bob.trigger(); },
        [&] {
            const QWidget* chart = chartWindow();
            bothOpen = window.isVisible() && chart && chart->isVisible();
            // The chart was opened last, so the main window is made active again before its menu
            // bar is clicked.
            window.activateWindow();
        },
        // With the mouse: "File", then "Chiudi".
        [&] {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(&fileItem).center());
        },
        [&] {
            // Noted before the click, because choosing an item closes the menu.
            fileMenuOpen = file.isVisible();
            QTest::mouseClick(&file, Qt::LeftButton, {}, file.actionGeometry(&chiudi).center());
        },
    });

    QVERIFY(bothOpen);
    QVERIFY(fileMenuOpen);
    QCOMPARE(code, 0);
    QCOMPARE(quitting.count(), 1);
    QVERIFY(!window.isVisible());
    // The chart is still found after the end: it was hidden, not destroyed.
    const QWidget* chart = chartWindow();
    QVERIFY(chart);
    QVERIFY(!chart->isVisible());
}

ELLITTICO_UI_TEST_MAIN(EndingRulesTest)
#include "ending_rules_test.moc"
