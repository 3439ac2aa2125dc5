// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_fixture.h"

#include "ui/forms/form_client_area.h"
#include "ui/forms/form_table.h"
#include "ui/forms/form_texts.h"
#include "ui/forms/program_end.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QWidget>

#include <array>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// Counts the close events a window is sent.
class CloseCounter final : public QObject {
public:
    int closes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close)
            ++closes;
        return QObject::eventFilter(watched, event);
    }
};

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
    void boxIsWideEnoughForItsWholeTitle_data();
    void boxIsWideEnoughForItsWholeTitle();
    void heldKeyAnswersTheBoxOnce_data();
    void heldKeyAnswersTheBoxOnce();
    void filledListLeavesTheTextAsItWas_data();
    void filledListLeavesTheTextAsItWas();
    void boxStaysOnItsScreen_data();
    void boxStaysOnItsScreen();
    void widenedBoxHasNoBlankBand_data();
    void widenedBoxHasNoBlankBand();
};

void FormsRuntimeTest::writtenTextIsHeldExactly_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("number") << "22.8965517241379";
    QTest::newRow("accents and micro") << QStringLiteral("capacità 0,5 µH");
    QTest::newRow("blanks kept") << "  35 ";
    // Beyond the 32767 characters a Qt box keeps by default.
    QTest::newRow("long") << QString(100000, QLatin1Char('7'));
}

void FormsRuntimeTest::writtenTextIsHeldExactly() {
    QFETCH(QString, text);

    ui::MainWindow window;
    QLineEdit& output = ui::test::box(window, QStringLiteral("Text4"));
    ui::forms::writeText(output, text.toStdString());
    QCOMPARE(QString::fromStdString(ui::forms::readText(output)), text);
    QCOMPARE(output.cursorPosition(), 0);

    // Typed texts are not cut short either.
    QLineEdit& input = ui::test::box(window, QStringLiteral("Text1"));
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
    QCOMPARE(counter.closes, 0);
}

void FormsRuntimeTest::unhandledFailureIsReportedThenEnds() {
    ui::MainWindow window;
    window.show();
    FailingHandler handler;
    const ui::test::ModalBoxAnswerer boxes;

    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCOMPARE(ui::test::runProgram({}), EXIT_FAILURE);

    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen().front().icon, QMessageBox::Critical);
    QCOMPARE(boxes.seen().front().title, QStringLiteral("Calcolo filtri a funzione ellittica"));
    QVERIFY(boxes.seen().front().text.contains(QLatin1String("handler gave up")));
    QVERIFY(!window.isVisible());
}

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
    bool focused = false;
    bool openAfterRepeats = false;
    bool closedByPress = false;
    const ui::test::ModalBoxAnswerer boxes([&](QMessageBox& box) {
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
    ui::test::showBoxOver(window, true, QStringLiteral("Overflow"));

    QCOMPARE(boxes.seen().size(), 1);
    QVERIFY(focused);
    QVERIFY(openAfterRepeats);
    QVERIFY(closedByPress);
}

namespace {

// Combo boxes as the forms make them, each holding a text of its own, named after it.
// clang-format off
constexpr std::array<ui::forms::FormElement, 5> comboRows{
    ui::forms::ComboRow{"other", {0, 0, 975, 315}, "50", 0, nullptr},
    ui::forms::ComboRow{"empty", {0, 450, 975, 315}, "", 1, nullptr},
    ui::forms::ComboRow{"first", {0, 900, 975, 315}, "35", 2, nullptr},
    ui::forms::ComboRow{"second", {0, 1350, 975, 315}, "40", 3, nullptr},
    ui::forms::ComboRow{"blank", {0, 1800, 975, 315}, " 35", 4, nullptr},
};
// clang-format on

constexpr ui::forms::WindowSettings comboSettings{
    "Combos", "combos", {0, 0, 1500, 2400}, ":/main_window_icon.png"};

} // namespace

void FormsRuntimeTest::filledListLeavesTheTextAsItWas_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("text");

    QTest::newRow("a text in no item") << "other"
                                       << "50";
    QTest::newRow("no text") << "empty"
                             << "";
    QTest::newRow("the first item's") << "first"
                                      << "35";
    QTest::newRow("the second item's") << "second"
                                       << "40";
    QTest::newRow("the first item's after a blank") << "blank"
                                                    << " 35";
}

// Filling the list changes the list alone: the text field holds what it held, and reading the
// combo box gives that text, not the list's first item.
void FormsRuntimeTest::filledListLeavesTheTextAsItWas() {
    QFETCH(QString, combo);
    QFETCH(QString, text);

    ui::forms::FormClientArea area(comboSettings, comboRows);
    auto& box = ui::test::child<QComboBox>(area, combo);
    ui::forms::fillList(box, {u"35"_s, u"40"_s, u"45"_s});

    QCOMPARE(QString::fromStdString(ui::forms::readText(box)), text);
    QVERIFY(box.lineEdit());
    QCOMPARE(box.lineEdit()->text(), text);
    QCOMPARE(box.count(), 3);
    QCOMPARE(box.itemText(0), u"35"_s);
    QCOMPARE(box.itemText(2), u"45"_s);
}

namespace {

// Words of a title, as many as make its text at least the given width in a bold title-bar font.
QString titleAtLeast(int pixels, const QString& word) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    QString title = word;
    while (metrics.horizontalAdvance(title) < pixels)
        title += (word.size() > 1 ? QStringLiteral(" ") : QString()) + word;
    return title;
}

QString wordsOfText(int count) {
    return QString(count, QLatin1Char(' ')).replace(QLatin1String(" "), u"parola "_s).trimmed();
}

// Where a box's text ends and its OK button begins, in the box.
int blankAboveTheButton(const QMessageBox& box) {
    const auto* label = box.findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QAbstractButton* ok = box.button(QMessageBox::Ok);
    if (!label || !ok)
        return -1;
    const int textEnd =
        label->mapTo(&box, QPoint(0, 0)).y() + label->heightForWidth(label->width());
    return ok->mapTo(&box, QPoint(0, 0)).y() - textEnd;
}

} // namespace

void FormsRuntimeTest::boxStaysOnItsScreen_data() {
    QTest::addColumn<qreal>("screens"); // the width of the title's text, in screen widths
    QTest::addColumn<QString>("word");  // what the title is made of
    QTest::addColumn<int>("words");     // of the text

    QTest::newRow("title twice the screen's width, a short text") << 2.0 << "titolo" << 1;
    QTest::newRow("title twice the screen's width, a long text") << 2.0 << "titolo" << 200;
    QTest::newRow("title of one unbroken word wider than the screen") << 1.5 << "W" << 5;
    // Qt places the box for its text's width; widened for its title, it must still fit.
    QTest::newRow("title narrower than the screen, wider than the text") << 0.8 << "titolo" << 5;
}

// However long its title, the box with its frame lies on its screen (a phone's browser page is
// narrower than any title bar a long title wants); a title wider than the screen takes it whole.
void FormsRuntimeTest::boxStaysOnItsScreen() {
    QFETCH(qreal, screens);
    QFETCH(QString, word);
    QFETCH(int, words);

    ui::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screenArea = window.screen()->availableGeometry();
    const QString title = titleAtLeast(int(screenArea.width() * screens), word);
    QRect frame;
    const ui::test::ModalBoxAnswerer boxes([&](QMessageBox& box) { frame = box.frameGeometry(); });
    ui::forms::showInformation(&window, title, wordsOfText(words));

    QCOMPARE(boxes.seen().size(), 1);
    QVERIFY(boxes.seen().front().wholeTextShows);
    const auto where = [&] {
        return QStringLiteral("the box at %1,%2 %3x%4 on a screen of %5x%6")
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(screenArea.width())
            .arg(screenArea.height());
    };
    QVERIFY2(screenArea.contains(frame), qPrintable(where()));
    if (screens > 1)
        QVERIFY2(frame.width() == screenArea.width(), qPrintable(where()));
}

void FormsRuntimeTest::widenedBoxHasNoBlankBand_data() {
    QTest::addColumn<int>("words");

    QTest::newRow("a text of a few lines") << 40;
    QTest::newRow("a text of many lines") << 200;
}

// Widened for its title, a box of wrapped text takes the height its text needs at its new width:
// between the text and the button lies what lies there in a box that was not widened.
void FormsRuntimeTest::widenedBoxHasNoBlankBand() {
    QFETCH(int, words);

    ui::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<int> blanks;
    QList<int> textHeights;
    const ui::test::ModalBoxAnswerer boxes([&](QMessageBox& box) {
        blanks << blankAboveTheButton(box);
        const auto* label = box.findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
        textHeights << (label ? label->heightForWidth(label->width()) : -1);
    });
    const QString text = wordsOfText(words);
    ui::forms::showInformation(&window, QStringLiteral("Info"), text);
    const int screenWidth = window.screen()->availableGeometry().width();
    ui::forms::showInformation(&window, titleAtLeast(screenWidth * 3 / 4, u"titolo"_s), text);

    QCOMPARE(boxes.seen().size(), 2);
    QVERIFY(boxes.seen()[1].size.width() > boxes.seen()[0].size.width());
    // The text took fewer lines in the wider box, and the box no more room than they need.
    QVERIFY(textHeights[1] < textHeights[0]);
    QVERIFY(boxes.seen()[1].size.height() < boxes.seen()[0].size.height());
    QCOMPARE(blanks[1], blanks[0]);
    QVERIFY(boxes.seen()[1].wholeTextShows);
}

ELLITTICO_UI_TEST_MAIN(FormsRuntimeTest)
#include "forms_runtime_test.moc"
