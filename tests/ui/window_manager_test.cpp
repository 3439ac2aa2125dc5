// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_fixture.h"
#include "x11_window_properties.h"

#include <QScreen>

#include <memory>

using ui::test::WindowManagerState;

// What the program does with its windows as a window manager sees them: on the xcb platform,
// under a display server of its own with openbox managing the windows.
class WindowManagerTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void costruireBobineRestoresMinimisedChart();

private:
    std::unique_ptr<ui::MainWindow> m_window;
};

void WindowManagerTest::init() {
    m_window = ui::test::openMainWindow();
    QVERIFY(m_window);
}

void WindowManagerTest::cleanup() {
    m_window.reset();
    qDeleteAll(ui::test::chartWindows());
}

void WindowManagerTest::costruireBobineRestoresMinimisedChart() {
    QWidget* chart = ui::test::openChart(*m_window);
    QVERIFY(chart);
    QVERIFY(QTest::qWaitForWindowActive(chart));
    const QRect stored(1770 / 15, 1860 / 15, 371, 533);
    QTRY_COMPARE(chart->geometry(), stored);

    chart->showMinimized();
    QTRY_COMPARE(ui::test::windowManagerState(*chart), WindowManagerState::Iconic);
    // The user goes on in Form1 and asks for the chart again.
    m_window->activateWindow();
    QTRY_COMPARE(ui::test::activeXWindow(), static_cast<std::uint32_t>(m_window->winId()));

    QCOMPARE(ui::test::openChart(*m_window), chart);
    QTRY_COMPARE(ui::test::windowManagerState(*chart), WindowManagerState::Normal);
    QTRY_COMPARE(ui::test::activeXWindow(), static_cast<std::uint32_t>(chart->winId()));
    QTRY_COMPARE(QApplication::activeWindow(), chart);
    QTRY_VERIFY(!chart->isMinimized());
    QCOMPARE(chart->geometry(), stored);
    QCOMPARE(ui::test::chartWindows().size(), 1);
}

ELLITTICO_UI_TEST_MAIN_ON(WindowManagerTest, "xcb")
#include "window_manager_test.moc"
