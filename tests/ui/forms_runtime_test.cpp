// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_fixture.h"

#include "ui/forms/form_texts.h"
#include "ui/forms/forms_application.h"
#include "ui/forms/program_end.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QWidget>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// Counts the close events a window is sent.
class CloseCounter final : public QObject {
public:
    // One counter can watch several windows, so this is a total over them and not a count per
    // window.
    int closes = 0;

protected:
    // Qt calls this before the watched object gets the event. The base class returns false, so the
    // close goes on to the window as if nobody were looking.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close)
            ++closes;
        return QObject::eventFilter(watched, event);
    }
};

// Throws out of Qt's event delivery itself, with no handler of the program standing between the
// exception and the application.
class FailingHandler final : public QObject {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("handler gave up");
        return QObject::event(event);
    }
};

} // namespace

class FormsRuntimeTest final : public QObject {
    Q_OBJECT

private slots:
    void writtenTextIsHeldExactly_data();
    void writtenTextIsHeldExactly();
    void endClosesEveryWindowWithoutAsking();
    void unhandledFailureIsReportedThenEnds();
    void failureEscapingAClickHandlerIsReportedThenEnds();
    void boxIsWideEnoughForItsWholeTitle_data();
    void boxIsWideEnoughForItsWholeTitle();
    void heldKeyAnswersTheBoxOnce_data();
    void heldKeyAnswersTheBoxOnce();
};

void FormsRuntimeTest::writtenTextIsHeldExactly_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("number") << "22.8965517241379";
    QTest::newRow("accents and micro") << QStringLiteral("capacità 0,5 µH");
    QTest::newRow("blanks kept") << "  35 ";
    // Beyond the 32767 characters a Qt box keeps by default.
    QTest::newRow("long") << QString(100000, QLatin1Char('7'));
}

// Sends the text through writeText and back through readText, so trimming, rounding or cutting on
// the way shows as a difference. "22.8965517241379" must come back with all its digits and "  35 "
// with its three blanks.
void FormsRuntimeTest::writtenTextIsHeldExactly() {
    QFETCH(QString, text);

    ui::MainWindow window;
    QLineEdit& output = ui::test::box(window, QStringLiteral("Text4"));
    ui::forms::writeText(output, text.toStdString());
    QCOMPARE(QString::fromStdString(ui::forms::readText(output)), text);
    QCOMPARE(output.cursorPosition(), 0);

    // Typed texts are not cut short either.
    QLineEdit& input = ui::test::box(window, QStringLiteral("Text1"));
    // The window opens with a text in this box; without the clear the inserted text would join it.
    // insert() is subject to the box's length limit, as typing is.
    input.clear();
    input.insert(text);
    QCOMPARE(QString::fromStdString(ui::forms::readText(input)), text);
}

void FormsRuntimeTest::endClosesEveryWindowWithoutAsking() {
    QWidget first;
    QWidget second;
    CloseCounter counter;
    first.installEventFilter(&counter);
    second.installEventFilter(&counter);
    first.show();
    second.show();
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);

    QCOMPARE(ui::test::runProgram({[] { ui::forms::end(); }}), EXIT_SUCCESS);

    QCOMPARE(quitting.count(), 1);
    QVERIFY(!first.isVisible());
    QVERIFY(!second.isVisible());
    // Hidden windows alone would not tell end() from closing them one by one. A zero count shows
    // that neither window was sent a close event it could have refused.
    QCOMPARE(counter.closes, 0);
}

void FormsRuntimeTest::unhandledFailureIsReportedThenEnds() {
#if defined(__arm__)
    QSKIP("Debian's Qt for 32-bit ARM has no unwind tables: an exception thrown in an event "
          "override cannot cross Qt's frames to notify(); the handlers catch it themselves");
#endif
    ui::MainWindow window;
    window.show();
    FailingHandler handler;
    // Has to be in place before the run: the message box is modal and holds the program until
    // something answers it.
    const ui::test::ModalBoxAnswerer boxes;

    // Posting only queues the event, so the exception is thrown inside the run's event loop and
    // not in this function. The queue owns the event and deletes it.
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCOMPARE(ui::test::runProgram({}), EXIT_FAILURE);

    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen().front().icon, QMessageBox::Critical);
    QCOMPARE(boxes.seen().front().title, QStringLiteral("Calcolo filtri a funzione ellittica"));
    QVERIFY(boxes.seen().front().text.contains(QLatin1String("handler gave up")));
    QVERIFY(!window.isVisible());
}

// Reached through Qt's signal and its button's frames, as a click reaches Command1_Click.
void FormsRuntimeTest::failureEscapingAClickHandlerIsReportedThenEnds() {
    ui::MainWindow window;
    window.show();
    QPushButton button;
    // click() emits the signal directly, so the exception starts below Qt's signal code and
    // runHandler is the frame nearest to it. The outcome has to match that of the posted failure:
    // one critical box, then EXIT_FAILURE.
    QObject::connect(&button, &QPushButton::clicked, &button, [] {
        ui::forms::runHandler([] { throw std::runtime_error("click handler gave up"); });
    });
    const ui::test::ModalBoxAnswerer boxes;

    QCOMPARE(ui::test::runProgram({[&button] { button.click(); }}), EXIT_FAILURE);

    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen().front().icon, QMessageBox::Critical);
    QVERIFY(boxes.seen().front().text.contains(QLatin1String("click handler gave up")));
    QVERIFY(!window.isVisible());
}

// The two short texts leave the title as the wider part, so the box cannot get its width from the
// message. The long one is 40 times "parola ", 280 characters, and must not run off the screen.
void FormsRuntimeTest::boxIsWideEnoughForItsWholeTitle_data() {
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("short error") << true << "Tipo non corrispondente";
    QTest::newRow("shortest error") << true << "Overflow";
    QTest::newRow("information of many lines")
        << false << QString(40, QLatin1Char(' ')).replace(QLatin1String(" "), u"parola "_s);
}

void FormsRuntimeTest::boxIsWideEnoughForItsWholeTitle() {
    QFETCH(bool, error);
    QFETCH(QString, text);

    ui::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const ui::test::ModalBoxAnswerer boxes;
    ui::test::showBoxOver(window, error, text);

    QCOMPARE(boxes.seen().size(), 1);
    const ui::test::SeenBox& box = boxes.seen().front();
    QCOMPARE(box.title, QStringLiteral("Calcolo filtri a funzione ellittica"));
    // The title in a bold title-bar font, beside a window icon and three buttons of at least
    // 24 pixels each.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int titleText = QFontMetrics(titleFont).horizontalAdvance(box.title);
    // The four 24-pixel places add 96 pixels: a title 240 pixels wide needs a box of at least 336.
    QVERIFY2(box.size.width() >= titleText + 4 * 24,
             qPrintable(
                 QStringLiteral("%1 wide for a title of %2").arg(box.size.width()).arg(titleText)));
    QVERIFY(box.size.width() <= window.screen()->availableGeometry().width());
    QVERIFY(box.wholeTextShows);
}

void FormsRuntimeTest::heldKeyAnswersTheBoxOnce_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::NoModifier);
}

// A key held down since the press that opened the box (on "Calcola", say) goes on repeating into
// it: the repeats must not answer it before the user has read it; the next press does.
void FormsRuntimeTest::heldKeyAnswersTheBoxOnce() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    ui::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The callback only records what it sees. A QVERIFY inside it would return from the lambda
    // alone, so the flags are checked after the box has closed.
    bool focused = false;
    bool openAfterRepeats = false;
    bool closedByPress = false;
    const ui::test::ModalBoxAnswerer boxes([&](QMessageBox& box) {
        // Where the user's keys go: the focus, OK's once the box is active.
        box.activateWindow();
        // The window system grants activation later, if at all. Without the wait focusWidget()
        // could be null and the keys would have no target.
        focused = QTest::qWaitFor([&box] { return box.isActiveWindow() && box.focusWidget(); });
        if (!focused)
            return;
        QWidget* target = box.focusWidget();
        for (int repeat = 0; repeat < 5; ++repeat) {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                // The last argument marks the event as an auto-repeat, which is what tells a held
                // key from a new press.
                QKeyEvent held(type, key, modifiers, QString(), true);
                QApplication::sendEvent(target, &held);
            }
        }
        // sendEvent returns after delivery, so by here all ten events, five presses and five
        // releases, have been handled.
        openAfterRepeats = box.isVisible();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        closedByPress = !box.isVisible();
    });
    ui::test::showBoxOver(window, true, QStringLiteral("Overflow"));

    QCOMPARE(boxes.seen().size(), 1);
    QVERIFY(focused);
    QVERIFY(openAfterRepeats);
    QVERIFY(closedByPress);
}

ELLITTICO_UI_TEST_MAIN(FormsRuntimeTest)
#include "forms_runtime_test.moc"
