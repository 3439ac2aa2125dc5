// SPDX-License-Identifier: GPL-3.0-or-later
// The information and error boxes: wide enough for their title, answered once by a held key.
#include "forms/form_message_box.h"
#include "forms_test_fixture.h"
#include "tiny_window.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// A title as long as a program's.
const QString programTitle = QStringLiteral("Calcolo filtri a funzione ellittica");

// An error or an information box over the window; it returns once the box is closed.
void showBoxOver(QWidget& window, bool error, const QString& text) {
    if (error)
        forms::showError(&window, programTitle, text);
    else
        forms::showInformation(&window, programTitle, text);
}

} // namespace

class FormMessageBoxTest final : public QObject {
    Q_OBJECT

private slots:
    void boxIsWideEnoughForItsWholeTitle_data();
    void boxIsWideEnoughForItsWholeTitle();
    void heldKeyAnswersTheBoxOnce_data();
    void heldKeyAnswersTheBoxOnce();
};

void FormMessageBoxTest::boxIsWideEnoughForItsWholeTitle_data() {
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("short error") << true << "Tipo non corrispondente";
    QTest::newRow("shortest error") << true << "Overflow";
    QTest::newRow("information of many lines")
        << false << QString(40, QLatin1Char(' ')).replace(QLatin1String(" "), u"parola "_s);
}

void FormMessageBoxTest::boxIsWideEnoughForItsWholeTitle() {
    QFETCH(bool, error);
    QFETCH(QString, text);

    forms::test::TinyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const forms::test::ModalBoxAnswerer boxes;
    showBoxOver(window, error, text);

    QCOMPARE(boxes.seen().size(), 1);
    const forms::test::SeenBox& box = boxes.seen().front();
    QCOMPARE(box.title, programTitle);
    // The title in a bold title-bar font, beside a window icon and three buttons of at least
    // 24 pixels each.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int titleText = QFontMetrics(titleFont).horizontalAdvance(box.title);
    QVERIFY2(box.size.width() >= titleText + 4 * 24,
             qPrintable(
                 QStringLiteral("%1 wide for a title of %2").arg(box.size.width()).arg(titleText)));
    QVERIFY(box.size.width() <= window.screen()->availableGeometry().width());
    QVERIFY(box.wholeTextShows);
}

void FormMessageBoxTest::heldKeyAnswersTheBoxOnce_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::NoModifier);
}

// A key held down since the press that opened the box (on a button, say) goes on repeating into
// it: the repeats must not answer it before the user has read it; the next press does.
void FormMessageBoxTest::heldKeyAnswersTheBoxOnce() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    forms::test::TinyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool focused = false;
    bool openAfterRepeats = false;
    bool closedByPress = false;
    const forms::test::ModalBoxAnswerer boxes([&](QMessageBox& box) {
        // Where the user's keys go: the focus, OK's once the box is active.
        box.activateWindow();
        focused = QTest::qWaitFor([&box] { return box.isActiveWindow() && box.focusWidget(); });
        if (!focused)
            return;
        QWidget* target = box.focusWidget();
        for (int repeat = 0; repeat < 5; ++repeat) {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent held(type, key, modifiers, QString(), true);
                QApplication::sendEvent(target, &held);
            }
        }
        openAfterRepeats = box.isVisible();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        closedByPress = !box.isVisible();
    });
    showBoxOver(window, true, QStringLiteral("Overflow"));

    QCOMPARE(boxes.seen().size(), 1);
    QVERIFY(focused);
    QVERIFY(openAfterRepeats);
    QVERIFY(closedByPress);
}

ELLITTICO_FORMS_TEST_MAIN(FormMessageBoxTest)
#include "form_message_box_test.moc"
