// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms_test_fixture.h"
#include "tiny_window.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QToolButton>
#include <QWindow>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

using forms::test::child;

// The null QString leaves child() free to take the first menu bar it finds below the window,
// whatever its name. A window without one ends the whole test program through child()'s qFatal.
QMenuBar& menuBarOf(const QWidget& window) {
    return child<QMenuBar>(window, QString());
}

// The search goes down through all descendants of the bar, so it finds the entries inside a menu,
// such as "esci", as well as the items on the bar itself.
QAction& menuItem(const QWidget& window, const QString& name) {
    return child<QAction>(menuBarOf(window), name);
}

// Gives text even when no item is active, so that a failed comparison prints "(none)" or the
// item's name and no null pointer is followed.
QString activeItem(const QMenuBar& bar) {
    return bar.activeAction() ? bar.activeAction()->objectName() : QStringLiteral("(none)");
}

// Alt pressed and released alone.
void tapAlt(QWidget* target) {
    // For the AltModifier, QTest first sends a press of Alt without modifiers, then this press
    // with Alt held: two presses before the one release.
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
}

// The same, as a browser reports it to Qt: Alt's own press with Alt already held, its release
// with Alt let go.
void tapAltAsABrowser(QWidget* target) {
    // The events go to the native window, and Qt hands them on to the widget with the focus; the
    // target serves only to find that window. The handle exists once the window has been shown,
    // which init() sees to.
    QWindow* window = target->window()->windowHandle();
    // simulateEvent sends this single press, without the extra one that keyPress puts before it
    // for the modifier.
    QTest::simulateEvent(window, true, Qt::Key_Alt, Qt::AltModifier, QString(), false);
    QTest::simulateEvent(window, false, Qt::Key_Alt, Qt::NoModifier, QString(), false);
}

enum class ToBar { alt, altAsABrowser, f10 };

// The widget given must be the one that holds the focus: the input on the way to the bar, the bar
// itself on the way back.
void goToBar(ToBar how, QWidget* from) {
    switch (how) {
    case ToBar::alt:
        tapAlt(from);
        break;
    case ToBar::altAsABrowser:
        tapAltAsABrowser(from);
        break;
    case ToBar::f10:
        QTest::keyClick(from, Qt::Key_F10);
        break;
    }
}

// How many of the bar's pixels under an item are the palette's highlight.
int highlighted(QMenuBar& bar, QAction& item) {
    // Grabbing draws the item afresh into a picture, so the count needs no screen to read from.
    const QImage picture = bar.grab(bar.actionGeometry(&item)).toImage();
    // The masks below drop the alpha byte, so that only red, green and blue are compared. The
    // match is exact: a pixel of the caption blended with the highlight does not count.
    const QRgb highlight = bar.palette().color(QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += (picture.pixel(x, y) & 0xffffff) == (highlight & 0xffffff) ? 1 : 0;
    }
    return count;
}

} // namespace

// Runs against one window with a menu bar, made anew for each data row, so that no focus, typed
// text or open menu passes from one row to the next.
class MenuBarKeysTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chordLeavesTheKeyboardInTheBox_data();
    void chordLeavesTheKeyboardInTheBox();
    void otherKeysStillType();
    void altOrF10TakesTheKeyboardToTheBar_data();
    void altOrF10TakesTheKeyboardToTheBar();
    void downOpensTheMenuAndEscapeGoesBack();
    void enterOnACommandRunsIt();
    void styleIconsAreTheBaseStyles_data();
    void styleIconsAreTheBaseStyles();
    void overflowButtonShowsTheBaseStylesIcon();

private:
    std::unique_ptr<forms::test::TinyWindowWithMenu> m_window;
};

// QtTest calls this before every row. The window has to be active, not merely exposed, because the
// tests depend on keyboard focus; if the wait fails, the row's test is not run.
void MenuBarKeysTest::init() {
    m_window = std::make_unique<forms::test::TinyWindowWithMenu>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Runs after a failed row too, so the old window is gone before init() makes the next.
void MenuBarKeysTest::cleanup() {
    m_window.reset();
}

// A row gives both the text that comes with the key event and the text the box should gain. Alt+F
// carries "f" but must add nothing; AltGr+è carries "[" and must add "[".
void MenuBarKeysTest::chordLeavesTheKeyboardInTheBox_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text"); // what the keyboard gives with the chord
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("typed"); // what the box gains
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers shiftAlt = Qt::AltModifier | Qt::ShiftModifier;
    // AltGr, as Windows reports it.
    const Qt::KeyboardModifiers altGr = Qt::ControlModifier | Qt::AltModifier;
    const Qt::KeyboardModifiers shiftAltGr = altGr | Qt::ShiftModifier;

    // The captions mark no access letter: Alt with a letter reaches nothing, and types nothing.
    QTest::newRow("Alt+F in the input") << u"Input"_s << int(Qt::Key_F) << u"f"_s << alt << u""_s;
    QTest::newRow("Alt+I in the input") << u"Input"_s << int(Qt::Key_I) << u"i"_s << alt << u""_s;
    QTest::newRow("Alt+Shift+F in an output")
        << u"Output"_s << int(Qt::Key_F) << u"F"_s << shiftAlt << u""_s;
    QTest::newRow("Alt+5 in the input") << u"Input"_s << int(Qt::Key_5) << u"5"_s << alt << u""_s;
    QTest::newRow("Alt+F in a combo box")
        << u"Combo1"_s << int(Qt::Key_F) << u"f"_s << alt << u""_s;
    // An Italian keyboard's AltGr types.
    QTest::newRow("AltGr+è, [") << u"Input"_s << int(Qt::Key_BracketLeft) << u"["_s << altGr
                                << u"["_s;
    QTest::newRow("AltGr+ò, @") << u"Input"_s << int(Qt::Key_At) << u"@"_s << altGr << u"@"_s;
    QTest::newRow("AltGr+à, # in a combo box")
        << u"Combo1"_s << int(Qt::Key_NumberSign) << u"#"_s << altGr << u"#"_s;
    QTest::newRow("AltGr+Shift+è, {")
        << u"Input"_s << int(Qt::Key_BraceLeft) << u"{"_s << shiftAltGr << u"{"_s;
    // The context menu's chords, not the menu bar's key.
    QTest::newRow("Shift+F10") << u"Input"_s << int(Qt::Key_F10) << u""_s
                               << Qt::KeyboardModifiers(Qt::ShiftModifier) << u""_s;
    QTest::newRow("Ctrl+F10") << u"Input"_s << int(Qt::Key_F10) << u""_s
                              << Qt::KeyboardModifiers(Qt::ControlModifier) << u""_s;
}

void MenuBarKeysTest::chordLeavesTheKeyboardInTheBox() {
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, typed);

    // A combo box is typed into through its inner line edit, which is null if the box is not
    // editable; the check below catches that.
    QLineEdit* target = control == u"Combo1"_s ? child<QComboBox>(*m_window, control).lineEdit()
                                               : &child<QLineEdit>(*m_window, control);
    QVERIFY(target);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    const QString before = target->text();
    // Puts the cursor at the end and drops any selection. Otherwise the typed character could land
    // inside the old text or replace it, and before + typed would not hold.
    target->end(false);
    // QTest wraps the key in presses and releases of its modifiers, so Alt goes down before the
    // key and up after it. The bar must tell that release from Alt tapped alone.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, modifiers);
    QCOMPARE(target->text(), before + typed);
    QVERIFY(target->hasFocus());
    QCOMPARE(activeItem(menuBarOf(*m_window)), u"(none)"_s);
}

// The counterpart of the chords: keys without Alt must reach the box.
void MenuBarKeysTest::otherKeysStillType() {
    QLineEdit& input = m_window->input();
    input.setFocus();
    QTRY_VERIFY(input.hasFocus());
    input.end(false);
    QTest::keyClicks(&input, u"fi"_s);
    QTest::keyClick(&input, 'F', Qt::ShiftModifier);
    QTest::keyClick(&input, Qt::Key_F, Qt::KeypadModifier);
    // The input starts with "1"; then come "fi", the shifted "F", and "f" from the key with the
    // keypad modifier.
    QCOMPARE(input.text(), u"1fiFf"_s);
}

void MenuBarKeysTest::altOrF10TakesTheKeyboardToTheBar_data() {
    QTest::addColumn<ToBar>("how");
    QTest::newRow("Alt") << ToBar::alt;
    QTest::newRow("Alt as a browser reports it") << ToBar::altAsABrowser;
    QTest::newRow("F10") << ToBar::f10;
}

void MenuBarKeysTest::altOrF10TakesTheKeyboardToTheBar() {
    QFETCH(ToBar, how);
    QLineEdit& input = m_window->input();
    input.setFocus();
    QTRY_VERIFY(input.hasFocus());
    QMenuBar& bar = menuBarOf(*m_window);
    QAction& first = menuItem(*m_window, u"archivio"_s);
    // The starting count is zero, so whatever is counted later comes from reaching the item.
    QCOMPARE(highlighted(bar, first), 0);
    const auto toBar = [&](QWidget* from) { goToBar(how, from); };

    toBar(&input);
    QVERIFY(bar.hasFocus());
    QCOMPARE(activeItem(bar), u"archivio"_s);
    QVERIFY(!first.menu()->isVisible()); // reached, not opened
    // Shown as reached: most of the item in the highlight colour.
    const QSize itemSize = bar.actionGeometry(&first).size();
    // More than half the item's area is asked for, leaving room for the caption and edges: an item
    // of 60 by 20 would need over 600 pixels.
    QVERIFY2(highlighted(bar, first) > itemSize.width() * itemSize.height() / 2,
             qPrintable(QString::number(highlighted(bar, first))));
    QTest::keyClick(&bar, Qt::Key_Right);
    QCOMPARE(activeItem(bar), u"aiuto"_s);
    QTest::keyClick(&bar, Qt::Key_Right);
    QCOMPARE(activeItem(bar), u"altro"_s);
    QTest::keyClick(&bar, Qt::Key_Left);
    QCOMPARE(activeItem(bar), u"aiuto"_s);

    // The bar is left from its second item, which shows that the way back does not depend on
    // standing on the first.
    QTest::keyClick(&bar, Qt::Key_Escape);
    QVERIFY(input.hasFocus());
    QCOMPARE(activeItem(bar), u"(none)"_s);

    // The same key again, from the bar, goes back too.
    toBar(&input);
    QVERIFY(bar.hasFocus());
    // Sent to the bar, since it has the focus by now.
    toBar(&bar);
    QVERIFY(input.hasFocus());
    // None of the keys along the way has typed anything into the input.
    QCOMPARE(input.text(), u"1"_s);
}

void MenuBarKeysTest::downOpensTheMenuAndEscapeGoesBack() {
    QLineEdit& input = m_window->input();
    input.setFocus();
    QTRY_VERIFY(input.hasFocus());
    QMenuBar& bar = menuBarOf(*m_window);
    QMenu& first = *menuItem(*m_window, u"archivio"_s).menu();

    // Each key goes to whichever widget has the keyboard at that step: the input, the bar, the
    // open menu, then the bar again.
    QTest::keyClick(&input, Qt::Key_F10);
    QTest::keyClick(&bar, Qt::Key_Down);
    QTRY_VERIFY(first.isVisible());
    // Opened by Down, the menu has its entry already active, ready for Enter.
    QCOMPARE(first.activeAction(), &menuItem(*m_window, u"esci"_s));
    QTest::keyClick(&first, Qt::Key_Escape);
    QTRY_VERIFY(!first.isVisible());
    // The first Escape closed the menu alone; it takes this second one to give the keyboard back
    // to the input.
    QTest::keyClick(&bar, Qt::Key_Escape);
    QTRY_VERIFY(input.hasFocus());
}

void MenuBarKeysTest::enterOnACommandRunsIt() {
    QLineEdit& input = m_window->input();
    input.setFocus();
    QTRY_VERIFY(input.hasFocus());
    QMenuBar& bar = menuBarOf(*m_window);
    // Both spies are connected before any key is sent. The second shows that passing over "aiuto"
    // on the way to "altro" does not run it.
    const QSignalSpy ran(&menuItem(*m_window, u"altro"_s), &QAction::triggered);
    const QSignalSpy other(&menuItem(*m_window, u"aiuto"_s), &QAction::triggered);

    tapAlt(&input);
    QTest::keyClick(&bar, Qt::Key_Right);
    QTest::keyClick(&bar, Qt::Key_Right);
    QCOMPARE(activeItem(bar), u"altro"_s);
    QTest::keyClick(&bar, Qt::Key_Return);
    QCOMPARE(ran.count(), 1);
    QCOMPARE(other.count(), 0);
}

// The icons the menu bar's style hands on, drawn, against its base style's own.
void MenuBarKeysTest::styleIconsAreTheBaseStyles_data() {
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::newRow("menus that do not fit, across") << QStyle::SP_ToolBarHorizontalExtensionButton;
    QTest::newRow("menus that do not fit, down") << QStyle::SP_ToolBarVerticalExtensionButton;
    QTest::newRow("a message box's") << QStyle::SP_MessageBoxCritical;
}

// Compares pixels, since two separately made icons can draw the same and still be different
// objects.
void MenuBarKeysTest::styleIconsAreTheBaseStyles() {
    QFETCH(QStyle::StandardPixmap, which);
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    // The application's style must be a proxy, or there is no base style to compare with.
    QVERIFY(style);
    const QImage expected = style->baseStyle()->standardIcon(which).pixmap(16, 16).toImage();
    // Without this check, two null images would compare equal and the test would pass with nothing
    // drawn.
    QVERIFY(!expected.isNull());
    const QIcon icon = QApplication::style()->standardIcon(which);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.pixmap(16, 16).toImage(), expected);
    // A copy drawn at another size, as a button on a screen of twice the pixels asks for it.
    const QIcon copy = icon;
    // At a ratio of 2, 16 by 16 stands for up to 32 by 32 device pixels, so this asks for a
    // different drawing from the one compared above.
    QCOMPARE(copy.pixmap(QSize(16, 16), 2.0).toImage(),
             style->baseStyle()->standardIcon(which).pixmap(QSize(16, 16), 2.0).toImage());
}

void MenuBarKeysTest::overflowButtonShowsTheBaseStylesIcon() {
    // This is the name Qt itself gives the button. It is found even while hidden, so the window
    // need not be made too narrow for its menus.
    const auto& button = child<QToolButton>(menuBarOf(*m_window), u"qt_menubar_ext_button"_s);
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(button.icon().pixmap(16, 16).toImage(),
             style->baseStyle()
                 ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                 .pixmap(16, 16)
                 .toImage());
}

ELLITTICO_FORMS_TEST_MAIN(MenuBarKeysTest)
#include "menu_bar_keys_test.moc"
