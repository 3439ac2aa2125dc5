// SPDX-License-Identifier: GPL-3.0-or-later
// A window loads inside its screen's work area at every scale: on a screen of 700 x 500 device
// pixels the tiny window's stored place (100, 100, 320 x 200, with its frame) fits at 1 and 1.5,
// where it stays, and runs past the right at 1.75 and past the bottom too at 2, whence it moves in.
#include "forms_test_fixture.h"
#include "tiny_window.h"

#include <QScreen>

class WorkAreaTest final : public QObject {
    Q_OBJECT

private slots:
    void windowLoadsInsideTheWorkArea();
};

void WorkAreaTest::windowLoadsInsideTheWorkArea() {
    for (int load = 0; load < 2; ++load) {
        forms::test::TinyWindow window;
        window.showModeless();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect area = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        QVERIFY2(area.contains(frame),
                 qPrintable(QStringLiteral("frame %1, %2 %3 x %4 in the work area %5, %6 %7 x %8")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())));
        // Where the stored place fits, the window is there and nowhere else.
        const QRect stored(100, 100, 320, 200);
        const QRect storedFrame = stored.adjusted(
            frame.left() - window.geometry().left(), frame.top() - window.geometry().top(),
            frame.right() - window.geometry().right(), frame.bottom() - window.geometry().bottom());
        if (area.contains(storedFrame))
            QCOMPARE(window.geometry(), stored);
        QCOMPARE(window.size(), stored.size());
        window.close();
    }
}

int main(int argc, char* argv[]) {
    forms::ApplicationStart start = forms::test::formsTestStart();
    const QByteArray platform = QByteArrayLiteral("offscreen:configfile=") + SMALL_SCREEN_CONFIG;
    start.platform = platform.constData();
    const auto application = forms::startApplication(argc, argv, start);
    const forms::test::UnexpectedBoxGuard unexpectedBoxes;
    WorkAreaTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "work_area_test.moc"
