// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include <memory>

namespace {

QMenuBar& menuBarOf(const QWidget& window) {
    return ui::test::child<QMenuBar>(window, QString());
}

// An empty bar selection comes back as "(none)" instead of a null pointer, so callers can compare
// names directly and a failed QCOMPARE prints which item was current.
QString activeItem(const QMenuBar& bar) {
    return bar.activeAction() ? bar.activeAction()->objectName() : QStringLiteral("(none)");
}

// Alt pressed and released alone.
void tapAlt(QWidget* target) {
    // QTest sends a bare Alt press ahead of a key press that carries AltModifier, so the target
    // gets two Alt presses here. The release carries no modifier and stays single.
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
}

// The same, as a browser reports it to Qt: Alt's own press with Alt already held, its release
// with Alt let go.
void tapAltAsABrowser(QWidget* target) {
    // The events enter through the native window, not the widget, so Qt picks the receiver by
    // focus. The target only says which window to use, and that window must already have been
    // created for windowHandle() to be non-null.
    QWindow* window = target->window()->windowHandle();
    QTest::simulateEvent(window, true, Qt::Key_Alt, Qt::AltModifier, QString(), false);
    QTest::simulateEvent(window, false, Qt::Key_Alt, Qt::NoModifier, QString(), false);
}

enum class ToBar { alt, altAsABrowser, f10 };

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
    // Only the item's own rectangle is rendered, so highlight drawn elsewhere on the bar is not
    // counted.
    const QImage picture = bar.grab(bar.actionGeometry(&item)).toImage();
    // The match is exact on red, green and blue, with alpha masked off on both sides. Text and
    // blended edge pixels therefore do not count.
    const QRgb highlight = bar.palette().color(QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += (picture.pixel(x, y) & 0xffffff) == (highlight & 0xffffff) ? 1 : 0;
    }
    return count;
}

} // namespace

// QtTest runs init() and cleanup() around each test function and each data row, so every row
// starts with a new main window and its starting texts, such as "50" in Text1. A slot ending in
// _data fills the table for the slot of the same name without the suffix.
class MenuBarKeysTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void altWithALetterTypesNothing_data();
    void altWithALetterTypesNothing();
    void otherKeysStillType();
    void altOrF10TakesTheKeyboardToTheBar_data();
    void altOrF10TakesTheKeyboardToTheBar();
    void downOpensTheMenuAndEscapeGoesBack();
    void enterOnACommandRunsIt();

private:
    std::unique_ptr<ui::MainWindow> m_window;
};

void MenuBarKeysTest::init() {
    m_window = ui::test::openMainWindow();
    QVERIFY(m_window);
}

// Destroying the window here, not on the next assignment in init(), keeps two main windows from
// being alive at once.
void MenuBarKeysTest::cleanup() {
    m_window.reset();
}

void MenuBarKeysTest::altWithALetterTypesNothing_data() {
    // QFETCH looks columns up by these names and types, so a rename has to be made in both slots.
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("typed");
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers shiftAlt = Qt::AltModifier | Qt::ShiftModifier;
    QTest::newRow("Alt+F in Text1") << u"Text1"_s << alt << u"f"_s;
    QTest::newRow("Alt+I in Text1") << u"Text1"_s << alt << u"i"_s;
    QTest::newRow("Alt+C in Text12") << u"Text12"_s << alt << u"c"_s;
    QTest::newRow("Alt+Shift+F in an output") << u"Text4"_s << shiftAlt << u"F"_s;
    QTest::newRow("Alt+5 in Text1") << u"Text1"_s << alt << u"5"_s;
    QTest::newRow("Alt+F in Combo1") << u"Combo1"_s << alt << u"f"_s;
}

void MenuBarKeysTest::altWithALetterTypesNothing() {
    QFETCH(QString, control);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, typed);

    // A combo box has a line edit only while it is editable; otherwise this is null, which the
    // next check catches before the pointer is used.
    QLineEdit* target = control == u"Combo1"_s ? ui::test::combo1(*m_window).lineEdit()
                                               : &ui::test::box(*m_window, control);
    QVERIFY(target);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    const QString before = target->text();
    // Moving to the end without marking drops any selection, so a letter that got through would
    // show up as one more character.
    target->end(false);
    // The char overload puts the letter into the event as its text as well as its key code, so the
    // line edit is really offered something to type.
    QTest::keyClick(target, typed.front().toLatin1(), modifiers);
    QCOMPARE(target->text(), before);
}

// Counterpart of the Alt test: keys without Alt must still reach the field. Starting from "50",
// "fi" gives "50fi", Shift+F adds "F", and F with the keypad modifier adds a lower-case "f",
// ending at "50fiFf".
void MenuBarKeysTest::otherKeysStillType() {
    QLineEdit& cutoff = ui::test::box(*m_window, u"Text1"_s);
    cutoff.setFocus();
    QTRY_VERIFY(cutoff.hasFocus());
    cutoff.end(false);
    QTest::keyClicks(&cutoff, u"fi"_s);
    QTest::keyClick(&cutoff, 'F', Qt::ShiftModifier);
    QTest::keyClick(&cutoff, Qt::Key_F, Qt::KeypadModifier);
    QCOMPARE(cutoff.text(), u"50fiFf"_s);
}

void MenuBarKeysTest::altOrF10TakesTheKeyboardToTheBar_data() {
    QTest::addColumn<ToBar>("how");
    QTest::newRow("Alt") << ToBar::alt;
    QTest::newRow("Alt as a browser reports it") << ToBar::altAsABrowser;
    QTest::newRow("F10") << ToBar::f10;
}

void MenuBarKeysTest::altOrF10TakesTheKeyboardToTheBar() {
    QFETCH(ToBar, how);
    QLineEdit& cutoff = ui::test::box(*m_window, u"Text1"_s);
    cutoff.setFocus();
    QTRY_VERIFY(cutoff.hasFocus());
    QMenuBar& bar = menuBarOf(*m_window);
    QAction& file = ui::test::menuItem(*m_window, "file");
    // Zero matching pixels beforehand means that those counted later come from the item being
    // reached.
    QCOMPARE(highlighted(bar, file), 0);
    const auto toBar = [&](QWidget* from) { goToBar(how, from); };

    toBar(&cutoff);
    QVERIFY(bar.hasFocus());
    QCOMPARE(activeItem(bar), u"file"_s);
    QVERIFY(!file.menu()->isVisible()); // reached, not opened
    // Shown as reached: most of the item in the highlight colour.
    const QSize itemSize = bar.actionGeometry(&file).size();
    // Half the item's area is the bar to pass: an item of 40 by 20 pixels has 800, so at least 401
    // must match. The rest leaves room for the caption and the edges.
    QVERIFY2(highlighted(bar, file) > itemSize.width() * itemSize.height() / 2,
             qPrintable(QString::number(highlighted(bar, file))));
    QTest::keyClick(&bar, Qt::Key_Right);
    QCOMPARE(activeItem(bar), u"info"_s);
    QTest::keyClick(&bar, Qt::Key_Right);
    QCOMPARE(activeItem(bar), u"bob"_s);
    QTest::keyClick(&bar, Qt::Key_Left);
    QCOMPARE(activeItem(bar), u"info"_s);

    // One Escape does both things: it gives the focus back to the field that had it and leaves no
    // item current.
    QTest::keyClick(&bar, Qt::Key_Escape);
    QVERIFY(cutoff.hasFocus());
    QCOMPARE(activeItem(bar), u"(none)"_s);

    // The same key again, from the bar, goes back too.
    toBar(&cutoff);
    QVERIFY(bar.hasFocus());
    // The second tap is sent to the bar because the focus is there now.
    toBar(&bar);
    QVERIFY(cutoff.hasFocus());
    // Still the starting text, so none of the keys used on the way leaked into the field.
    QCOMPARE(cutoff.text(), u"50"_s);
}

void MenuBarKeysTest::downOpensTheMenuAndEscapeGoesBack() {
    QLineEdit& cutoff = ui::test::box(*m_window, u"Text1"_s);
    cutoff.setFocus();
    QTRY_VERIFY(cutoff.hasFocus());
    QMenuBar& bar = menuBarOf(*m_window);
    QMenu& file = *ui::test::menuItem(*m_window, "file").menu();

    // F10 only makes File current; it takes the Down key to open the drop-down.
    QTest::keyClick(&cutoff, Qt::Key_F10);
    QTest::keyClick(&bar, Qt::Key_Down);
    QTRY_VERIFY(file.isVisible());
    // A menu opened from the keyboard already has its first command current, so Return would work
    // without another arrow key.
    QCOMPARE(file.activeAction(), &ui::test::menuItem(*m_window, "chiudi"));
    QTest::keyClick(&file, Qt::Key_Escape);
    QTRY_VERIFY(!file.isVisible());
    // The first Escape closes just the drop-down and leaves the keyboard on the bar, so a second
    // one is needed to get back to the field.
    QTest::keyClick(&bar, Qt::Key_Escape);
    QTRY_VERIFY(cutoff.hasFocus());
}

void MenuBarKeysTest::enterOnACommandRunsIt() {
    QLineEdit& cutoff = ui::test::box(*m_window, u"Text1"_s);
    cutoff.setFocus();
    QTRY_VERIFY(cutoff.hasFocus());
    QMenuBar& bar = menuBarOf(*m_window);

    // Alt lands on "file", and two steps right pass "info" and reach "bob", which has no
    // drop-down, so Return runs the command itself.
    tapAlt(&cutoff);
    QTest::keyClick(&bar, Qt::Key_Right);
    QTest::keyClick(&bar, Qt::Key_Right);
    QCOMPARE(activeItem(bar), u"bob"_s);
    QTest::keyClick(&bar, Qt::Key_Return);
    QVERIFY(ui::test::chartWindow());
    QVERIFY(ui::test::chartWindow()->isVisible());
}

// The test class is declared in this source file, so its generated moc code has to be included
// below the class definition.
ELLITTICO_UI_TEST_MAIN(MenuBarKeysTest)
#include "menu_bar_keys_test.moc"
