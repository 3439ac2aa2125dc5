// SPDX-License-Identifier: GPL-3.0-or-later
// The program started as a Wayland session with XWayland starts it: both displays named, no
// platform chosen by the user. Run on a display server of its own, named as XWayland would be.
#include "widget_test_fixture.h"

#include <QGuiApplication>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class WaylandSessionStartTest final : public QObject {
    Q_OBJECT

private slots:
    void windowsGoToXWayland();
};

// Only X11 lets Form2 open beside Form1 and come to the front: the start itself asks for it, and
// Qt, which would take the session's Wayland, starts on X11.
void WaylandSessionStartTest::windowsGoToXWayland() {
    QVERIFY(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), "xcb"_ba);
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    ui::MainWindow window(ui::test::programWindows());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

ELLITTICO_UI_TEST_MAIN_ON(WaylandSessionStartTest, nullptr)

#include "wayland_session_start_test.moc"
