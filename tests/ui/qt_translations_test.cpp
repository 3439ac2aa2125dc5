// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_fixture.h"

#include <QMenu>

#include <memory>

// Qt's own texts are the program's language too, whatever the user's locale: a text box's
// context menu is Qt's, not the window table's.
class QtTranslationsTest final : public QObject {
    Q_OBJECT

private slots:
    void contextMenuIsItalian_data();
    void contextMenuIsItalian();
};

void QtTranslationsTest::contextMenuIsItalian_data() {
    QTest::addColumn<QString>("box");

    QTest::newRow("input box") << u"Text1"_s;
    QTest::newRow("output box") << u"Text4"_s;
    QTest::newRow("right-aligned output box") << u"Text11"_s;
}

void QtTranslationsTest::contextMenuIsItalian() {
    QFETCH(QString, box);

    const auto window = ui::test::openMainWindow();
    QVERIFY(window);
    const std::unique_ptr<QMenu> menu(ui::test::box(*window, box).createStandardContextMenu());
    QVERIFY(menu);
    // As the menu shows them: without the mnemonic's mark and the shortcut beside.
    QStringList shown;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            shown << action->text().remove(u'&').section(u'\t', 0, 0);
    }
    const QStringList italian{u"Annulla"_s, u"Rifai"_s,   u"Taglia"_s,         u"Copia"_s,
                              u"Incolla"_s, u"Elimina"_s, u"Seleziona tutto"_s};
    QCOMPARE(shown, italian);
}

ELLITTICO_UI_TEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
