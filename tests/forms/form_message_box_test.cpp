// SPDX-License-Identifier: GPL-3.0-or-later
// The information and error boxes: wide enough for their title, answered once by a held key.
#include "forms/run_time/form_message_box.h"
#include "forms_test_fixture.h"
#include "tiny_window.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QList>
#include <QMessageBox>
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
    void boxStaysOnItsScreen_data();
    void boxStaysOnItsScreen();
    void widenedBoxHasNoBlankBand_data();
    void widenedBoxHasNoBlankBand();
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
    // The title in a bold title-bar font, beside a window icon and three buttons each a line of
    // that font wide at least, and a line's margin at either end: the room for the title as the
    // regular face draws it, a little narrower, would leave its end under the buttons.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics titleMetrics(titleFont);
    const int titleText = titleMetrics.horizontalAdvance(box.title);
    const int titleBar = titleText + 6 * titleMetrics.height();
    QVERIFY2(box.size.width() >= titleBar,
             qPrintable(QStringLiteral("%1 wide for a title bar of %2, its bold title %3")
                            .arg(box.size.width())
                            .arg(titleBar)
                            .arg(titleText)));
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

} // namespace

void FormMessageBoxTest::boxStaysOnItsScreen_data() {
    // The width of the title's text in screen widths (0: the word alone), what the title is made
    // of, the words of the text, and the corner of the screen the window below lies in.
    QTest::addColumn<qreal>("screens");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("words");
    QTest::addColumn<Qt::Alignment>("corner");

    const Qt::Alignment topRight = Qt::AlignTop | Qt::AlignRight;
    const Qt::Alignment bottomLeft = Qt::AlignBottom | Qt::AlignLeft;
    const Qt::Alignment bottomRight = Qt::AlignBottom | Qt::AlignRight;
    QTest::newRow("title twice the screen's width, a short text")
        << 2.0 << "titolo" << 1 << topRight;
    QTest::newRow("title twice the screen's width, a long text")
        << 2.0 << "titolo" << 200 << topRight;
    QTest::newRow("title of one unbroken word wider than the screen")
        << 1.5 << "W" << 5 << topRight;
    // Qt places the box for its text's width; widened for its title, it must still fit.
    QTest::newRow("title narrower than the screen, wider than the text")
        << 0.8 << "titolo" << 5 << topRight;
    // Over a window at the screen's bottom Qt places a box past it by a pixel or two, whether
    // the box is widened afterwards or not.
    QTest::newRow("at the bottom, the program's title") << 0.0 << programTitle << 1 << bottomLeft;
    QTest::newRow("at the bottom, a text wider than its title")
        << 0.0 << "Info" << 30 << bottomLeft;
    QTest::newRow("at the bottom, a text of many lines") << 0.0 << "Info" << 200 << bottomLeft;
    QTest::newRow("in the bottom right corner, title wider than the text")
        << 0.8 << "titolo" << 5 << bottomRight;
    QTest::newRow("at the bottom, title twice the screen's width, a long text")
        << 2.0 << "titolo" << 200 << bottomLeft;
}

// However long its title and wherever the window below it lies, the box with its frame lies on its
// screen (a phone's browser page is narrower than any title bar a long title wants); a title wider
// than the screen takes it whole.
void FormMessageBoxTest::boxStaysOnItsScreen() {
    QFETCH(qreal, screens);
    QFETCH(QString, word);
    QFETCH(int, words);
    QFETCH(Qt::Alignment, corner);

    forms::test::TinyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screenArea = window.screen()->availableGeometry();
    // At the screen's right edge Qt places a box right up to it, so one widened to the right
    // afterwards runs past it.
    const QSize windowFrame = window.frameGeometry().size();
    window.move(corner & Qt::AlignRight ? screenArea.right() + 1 - windowFrame.width()
                                        : screenArea.left(),
                corner & Qt::AlignBottom ? screenArea.bottom() + 1 - windowFrame.height()
                                         : screenArea.top());
    const QString title = titleAtLeast(int(screenArea.width() * screens), word);
    QRect frame;
    const forms::test::ModalBoxAnswerer boxes(
        [&](QMessageBox& box) { frame = box.frameGeometry(); });
    forms::showInformation(&window, title, wordsOfText(words));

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

namespace {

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

void FormMessageBoxTest::widenedBoxHasNoBlankBand_data() {
    QTest::addColumn<int>("words");

    QTest::newRow("a text of a few lines") << 40;
    QTest::newRow("a text of many lines") << 200;
}

// Widened for its title, a box of wrapped text takes the height its text needs at its new width:
// between the text and the button lies what lies there in a box that was not widened.
void FormMessageBoxTest::widenedBoxHasNoBlankBand() {
    QFETCH(int, words);

    forms::test::TinyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<int> blanks;
    QList<int> textHeights;
    const forms::test::ModalBoxAnswerer boxes([&](QMessageBox& box) {
        blanks << blankAboveTheButton(box);
        const auto* label = box.findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
        textHeights << (label ? label->heightForWidth(label->width()) : -1);
    });
    const QString text = wordsOfText(words);
    forms::showInformation(&window, QStringLiteral("Info"), text);
    const int screenWidth = window.screen()->availableGeometry().width();
    forms::showInformation(&window, titleAtLeast(screenWidth * 3 / 4, u"titolo"_s), text);

    QCOMPARE(boxes.seen().size(), 2);
    QVERIFY(boxes.seen()[1].size.width() > boxes.seen()[0].size.width());
    // The text took fewer lines in the wider box, and the box no more room than they need.
    QVERIFY(textHeights[1] < textHeights[0]);
    QVERIFY(boxes.seen()[1].size.height() < boxes.seen()[0].size.height());
    QCOMPARE(blanks[1], blanks[0]);
    QVERIFY(boxes.seen()[1].wholeTextShows);
}

ELLITTICO_FORMS_TEST_MAIN(FormMessageBoxTest)
#include "form_message_box_test.moc"
