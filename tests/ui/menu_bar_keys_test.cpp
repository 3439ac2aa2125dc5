// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <memory>

namespace {

QMenuBar& menuBarOf(const QWidget& window) {
    return ui::test::child<QMenuBar>(window, QString());
}

QString activeItem(const QMenuBar& bar) {
    return bar.activeAction() ? bar.activeAction()->objectName() : QStringLiteral("(none)");
}

// Alt pressed and released alone.
void tapAlt(QWidget* target) {
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
}

} // namespace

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

void MenuBarKeysTest::cleanup() {
    m_window.reset();
}

void MenuBarKeysTest::altWithALetterTypesNothing_data() {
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

    QLineEdit* target = control == u"Combo1"_s ? ui::test::combo1(*m_window).lineEdit()
                                               : &ui::test::box(*m_window, control);
    QVERIFY(target);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    const QString before = target->text();
    target->end(false);
    QTest::keyClick(target, typed.front().toLatin1(), modifiers);
    QCOMPARE(target->text(), before);
}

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
    QTest::addColumn<bool>("f10");
    QTest::newRow("Alt") << false;
    QTest::newRow("F10") << true;
}

void MenuBarKeysTest::altOrF10TakesTheKeyboardToTheBar() {
    QFETCH(bool, f10);
    QLineEdit& cutoff = ui::test::box(*m_window, u"Text1"_s);
    cutoff.setFocus();
    QTRY_VERIFY(cutoff.hasFocus());
    QMenuBar& bar = menuBarOf(*m_window);
    const auto toBar = [&](QWidget* from) {
        if (f10)
            QTest::keyClick(from, Qt::Key_F10);
        else
            tapAlt(from);
    };

    toBar(&cutoff);
    QVERIFY(bar.hasFocus());
    QCOMPARE(activeItem(bar), u"file"_s);
    QVERIFY(!ui::test::menuItem(*m_window, "file").menu()->isVisible()); // reached, not opened
    QTest::keyClick(&bar, Qt::Key_Right);
    QCOMPARE(activeItem(bar), u"info"_s);
    QTest::keyClick(&bar, Qt::Key_Right);
    QCOMPARE(activeItem(bar), u"bob"_s);
    QTest::keyClick(&bar, Qt::Key_Left);
    QCOMPARE(activeItem(bar), u"info"_s);

    QTest::keyClick(&bar, Qt::Key_Escape);
    QVERIFY(cutoff.hasFocus());
    QCOMPARE(activeItem(bar), u"(none)"_s);

    // The same key again, from the bar, goes back too.
    toBar(&cutoff);
    QVERIFY(bar.hasFocus());
    toBar(&bar);
    QVERIFY(cutoff.hasFocus());
    QCOMPARE(cutoff.text(), u"50"_s);
}

void MenuBarKeysTest::downOpensTheMenuAndEscapeGoesBack() {
    QLineEdit& cutoff = ui::test::box(*m_window, u"Text1"_s);
    cutoff.setFocus();
    QTRY_VERIFY(cutoff.hasFocus());
    QMenuBar& bar = menuBarOf(*m_window);
    QMenu& file = *ui::test::menuItem(*m_window, "file").menu();

    QTest::keyClick(&cutoff, Qt::Key_F10);
    QTest::keyClick(&bar, Qt::Key_Down);
    QTRY_VERIFY(file.isVisible());
    QCOMPARE(file.activeAction(), &ui::test::menuItem(*m_window, "chiudi"));
    QTest::keyClick(&file, Qt::Key_Escape);
    QTRY_VERIFY(!file.isVisible());
    QTest::keyClick(&bar, Qt::Key_Escape);
    QTRY_VERIFY(cutoff.hasFocus());
}

void MenuBarKeysTest::enterOnACommandRunsIt() {
    QLineEdit& cutoff = ui::test::box(*m_window, u"Text1"_s);
    cutoff.setFocus();
    QTRY_VERIFY(cutoff.hasFocus());
    QMenuBar& bar = menuBarOf(*m_window);

    tapAlt(&cutoff);
    QTest::keyClick(&bar, Qt::Key_Right);
    QTest::keyClick(&bar, Qt::Key_Right);
    QCOMPARE(activeItem(bar), u"bob"_s);
    QTest::keyClick(&bar, Qt::Key_Return);
    QVERIFY(ui::test::chartWindow());
    QVERIFY(ui::test::chartWindow()->isVisible());
}

ELLITTICO_UI_TEST_MAIN(MenuBarKeysTest)
#include "menu_bar_keys_test.moc"
