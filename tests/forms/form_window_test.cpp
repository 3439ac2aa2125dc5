// SPDX-License-Identifier: GPL-3.0-or-later
// The run time's modeless show: a closed window loads again at its stored place and size, a
// minimised one comes back as it was.
#include "forms_test_fixture.h"
#include "tiny_window.h"

#include <QRect>

namespace {

// The tiny window's client area, 1500, 1500, 4800 by 3000 twips, at 15 twips to the pixel; it
// has no menu bar above it.
const QRect storedPlace(100, 100, 320, 200);

} // namespace

class FormWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void closedWindowLoadsAtItsStoredPlace_data();
    void closedWindowLoadsAtItsStoredPlace();
    void minimisedWindowComesBack();
};

void FormWindowTest::closedWindowLoadsAtItsStoredPlace_data() {
    QTest::addColumn<QRect>("movedTo");
    QTest::newRow("moved") << QRect(300, 200, 320, 200);
    QTest::newRow("resized") << QRect(100, 100, 400, 300);
}

void FormWindowTest::closedWindowLoadsAtItsStoredPlace() {
    QFETCH(QRect, movedTo);

    forms::test::TinyWindow window;
    QCOMPARE(window.storedGeometry(), storedPlace);
    window.showModeless();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), storedPlace);

    window.setGeometry(movedTo);
    QCOMPARE(window.geometry(), movedTo);
    // Shown again while open, it stays where the user put it.
    window.showModeless();
    QCOMPARE(window.geometry(), movedTo);

    window.close();
    window.showModeless();
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), storedPlace);
}

void FormWindowTest::minimisedWindowComesBack() {
    forms::test::TinyWindow window;
    window.showModeless();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    QVERIFY(window.isMinimized());

    window.showModeless();
    QVERIFY(!window.isMinimized());
    // As it was before it was minimised.
    QVERIFY(window.isMaximized());
}

ELLITTICO_FORMS_TEST_MAIN(FormWindowTest)
#include "form_window_test.moc"
