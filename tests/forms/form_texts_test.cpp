// SPDX-License-Identifier: GPL-3.0-or-later
// A box's text as the run time reads and writes it.
#include "forms/windows/form_client_area.h"
#include "forms/windows/form_controls.h"
#include "forms/windows/form_table.h"
#include "forms/windows/form_texts.h"
#include "forms_test_fixture.h"
#include "tiny_window.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

class FormTextsTest final : public QObject {
    Q_OBJECT

private slots:
    void writtenTextIsHeldExactly_data();
    void writtenTextIsHeldExactly();
    void filledListLeavesTheTextAsItWas_data();
    void filledListLeavesTheTextAsItWas();
};

void FormTextsTest::writtenTextIsHeldExactly_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("number") << "22.8965517241379";
    QTest::newRow("accents and micro") << QStringLiteral("capacità 0,5 µH");
    QTest::newRow("blanks kept") << "  35 ";
    // Beyond the 32767 characters a Qt box keeps by default.
    QTest::newRow("long") << QString(100000, QLatin1Char('7'));
}

void FormTextsTest::writtenTextIsHeldExactly() {
    QFETCH(QString, text);

    const forms::test::TinyWindow window;
    QLineEdit& output = window.output();
    forms::writeText(output, text.toStdString());
    QCOMPARE(QString::fromStdString(forms::readText(output)), text);
    QCOMPARE(output.cursorPosition(), 0);

    // Typed texts are not cut short either.
    QLineEdit& input = window.input();
    input.clear();
    input.insert(text);
    QCOMPARE(QString::fromStdString(forms::readText(input)), text);
}

namespace {

using forms::ComboRow;

// The window asks for none of its combo boxes by a key: the tests find them by their names.
enum class NoKeys { Count };

// Combo boxes as the forms make them, each holding a text of its own, named after it.
// clang-format off
constexpr forms::FormElement<NoKeys> comboRows[]{
    ComboRow{.name = "other", .place = {0, 0, 975, 315}, .text = "50", .tabIndex = 0, .accessibleName = nullptr},
    ComboRow{.name = "empty", .place = {0, 450, 975, 315}, .text = "", .tabIndex = 1, .accessibleName = nullptr},
    ComboRow{.name = "first", .place = {0, 900, 975, 315}, .text = "35", .tabIndex = 2, .accessibleName = nullptr},
    ComboRow{.name = "second", .place = {0, 1350, 975, 315}, .text = "40", .tabIndex = 3, .accessibleName = nullptr},
    ComboRow{.name = "blank", .place = {0, 1800, 975, 315}, .text = " 35", .tabIndex = 4, .accessibleName = nullptr},
};
// clang-format on

constexpr forms::FormTable<NoKeys> comboTable{
    .settings = {.name = "Combos", .caption = "combos", .client = {0, 0, 1500, 2400}, .icon = ""},
    .rows = comboRows};

} // namespace

void FormTextsTest::filledListLeavesTheTextAsItWas_data() {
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
void FormTextsTest::filledListLeavesTheTextAsItWas() {
    QFETCH(QString, combo);
    QFETCH(QString, text);

    forms::FormClientArea area(comboTable.settings, forms::test::testWindows().cachePrefix);
    const forms::FormControls<comboTable> controls(area);
    auto* box = area.findChild<QComboBox*>(combo);
    QVERIFY(box);
    forms::fillList(*box, {u"35"_s, u"40"_s, u"45"_s});

    QCOMPARE(QString::fromStdString(forms::readText(*box)), text);
    QVERIFY(box->lineEdit());
    QCOMPARE(box->lineEdit()->text(), text);
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(0), u"35"_s);
    QCOMPARE(box->itemText(2), u"45"_s);
}

ELLITTICO_FORMS_TEST_MAIN(FormTextsTest)
#include "form_texts_test.moc"
