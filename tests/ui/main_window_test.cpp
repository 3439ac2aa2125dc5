// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation_cases.h"
#include "forms/windows/form_colour.h"
#include "widget_test_fixture.h"

#include "ui/program_facts.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include <memory>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using ui::test::localised;
using ui::test::outputBoxNames;

// Drives the main window with simulated keys and clicks, then compares what its boxes, combo box
// and message boxes show. Qt Test calls init() before each data row and cleanup() after it, so a
// row starts from a new window and leaves nothing typed behind. A slot ending in _data() fills the
// table that the slot of the same name fetches row by row. Numbers in the tables are written with
// a point and pass through localised() where the window reads or shows the regional separator. A
// ModalBoxAnswerer is made before a press whose message boxes matter, and its record is read
// afterwards.
QStringList qStrings(const std::vector<std::string>& texts) {
    QStringList strings;
    for (const std::string& text : texts)
        strings << QString::fromStdString(text);
    return strings;
}

// The run time's wording of each failure, as the user reads it.
QString messageOf(calc::CalculationFailure failure) {
    switch (failure) {
    case calc::CalculationFailure::TypeMismatch:
        return QStringLiteral("Tipo non corrispondente");
    case calc::CalculationFailure::DivisionByZero:
        return QStringLiteral("Divisione per zero");
    case calc::CalculationFailure::Overflow:
        return QStringLiteral("Overflow");
    case calc::CalculationFailure::None:
        // No failure gives an empty string, which stoppedCalculationWritesWhatItGot() takes to
        // mean that no message box is expected.
        break;
    }
    // A value without a case above also ends here, so a failure added to the enum without its
    // wording would make its row expect no box.
    return {};
}

} // namespace

// Qt Test finds the tests through the private slots, so a new test must be declared there to run.
// init(), cleanup() and the _data() slots are called around the tests and are not tests
// themselves.
class MainWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void decimalSeparatorIsTheEnvironments();
    void startState();
    void boxLooksAsItsRole_data();
    void boxLooksAsItsRole();
    void calculationFillsTheBoxes_data();
    void calculationFillsTheBoxes();
    void stoppedCalculationWritesWhatItGot_data();
    void stoppedCalculationWritesWhatItGot();
    void typedOutputIsOverwrittenByTheNextCalculation();
    void pickingFromTheListCalculatesNothing();
    void tabCycle();
    void enterAndEscapeDoNothing_data();
    void enterAndEscapeDoNothing();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void keypadDecimalKeyTypesTheRegionalSeparator_data();
    void keypadDecimalKeyTypesTheRegionalSeparator();
    void keypadDecimalKeyCalculatesAsTheSeparatorDoes();
    void longResultKeepsItsBoxAndShowsItsLeadingDigits();
    void clientAreaPlaceAndSize();
    void windowLeadsToItsDesktopEntry();
    void resizingMovesNothing_data();
    void resizingMovesNothing();
    void everyElementIsNamed();

private:
    // The helpers are const because they change the widgets behind m_window and not the pointer
    // itself.
    [[nodiscard]] QLineEdit* box(const QString& name) const;
    [[nodiscard]] QComboBox* combo() const;
    void type(QLineEdit* target, const QString& text) const;
    void setAttenuation(const QString& text) const;
    void pressCalcola() const;
    [[nodiscard]] QStringList outputTexts() const;

    // Holds a window only between init() and cleanup(). The helpers dereference it unchecked, so
    // they may be called only from a running test.
    std::unique_ptr<ui::MainWindow> m_window;
};

void MainWindowTest::init() {
    m_window = ui::test::openMainWindow();
    // A failure here makes Qt Test skip the test function, so no test runs on a null window.
    QVERIFY(m_window);
}

void MainWindowTest::cleanup() {
    m_window.reset();
}

// The fixture hands back a reference, so the pointer is not null and callers use it without a
// check.
QLineEdit* MainWindowTest::box(const QString& name) const {
    return &ui::test::box(*m_window, name);
}

QComboBox* MainWindowTest::combo() const {
    return &ui::test::combo1(*m_window);
}

// The keypad tests count on the focus being in the target afterwards, with the cursor behind the
// text, because they send further keys to the focused widget.
void MainWindowTest::type(QLineEdit* target, const QString& text) const {
    ui::test::enterText(*target, text);
}

// Types into the combo box's text field instead of choosing an item, so values outside the list,
// such as 42, can be entered too.
void MainWindowTest::setAttenuation(const QString& text) const {
    type(combo()->lineEdit(), text);
}

// The tests read the outputs and the recorded boxes right after this call, without waiting, so the
// whole calculation has to run within the click.
void MainWindowTest::pressCalcola() const {
    QTest::mouseClick(&ui::test::calcola(*m_window), Qt::LeftButton);
}

// The texts come in the order of outputBoxNames, which is also the write order of the calculation
// cases, so two lists can be compared index by index.
QStringList MainWindowTest::outputTexts() const {
    QStringList texts;
    for (const QString& name : outputBoxNames)
        texts << box(name)->text();
    return texts;
}

void MainWindowTest::decimalSeparatorIsTheEnvironments() {
    // The test runs under a point and a comma locale; make sure each run is the one it claims.
    const QString locale = qEnvironmentVariable("LC_ALL");
    // An unset LC_ALL gives an empty string and reaches the skip. The test for "C" is exact, so
    // "C.UTF-8" is skipped as well, while "it_IT.UTF-8" has to give a comma.
    if (locale.startsWith(QLatin1String("it_")))
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    else if (locale == QLatin1String("C"))
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral("."));
    else
        QSKIP("LC_ALL names neither run's locale");
}

void MainWindowTest::startState() {
    QCOMPARE(box(u"Text1"_s)->text(), QStringLiteral("50"));
    QCOMPARE(combo()->currentText(), QStringLiteral("35"));
    QCOMPARE(box(u"Text12"_s)->text(), QStringLiteral("50"));
    // The list constructor repeats the text, so this expects ten outputs that each read "0".
    QCOMPARE(outputTexts(), QStringList(10, QStringLiteral("0")));
    QCOMPARE(QApplication::focusWidget(), box(u"Text1"_s));

    // Other tests rest on this list: pickingFromTheListCalculatesNothing() counts steps from 35,
    // and two more expect the count to stay at 8.
    QStringList list;
    for (int i = 0; i < combo()->count(); ++i)
        list << combo()->itemText(i);
    QCOMPARE(list,
             (QStringList{u"35"_s, u"40"_s, u"45"_s, u"50"_s, u"55"_s, u"60"_s, u"65"_s, u"70"_s}));
}

void MainWindowTest::boxLooksAsItsRole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("output"); // no border, on the active border's band; else an input
    QTest::addColumn<bool>("bold");
    // The alignment is kept as an int so that the masked flags can be compared as a plain number.
    QTest::addColumn<int>("alignment");

    QTest::newRow("Text1") << "Text1" << false << false << int(Qt::AlignHCenter);
    QTest::newRow("Text12") << "Text12" << false << false << int(Qt::AlignHCenter);
    QTest::newRow("Text11") << "Text11" << true << false << int(Qt::AlignRight);
    QTest::newRow("Text2") << "Text2" << true << true << int(Qt::AlignRight);
    QTest::newRow("Text3") << "Text3" << true << true << int(Qt::AlignRight);
    for (const char* name : {"Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10"})
        QTest::newRow(name) << name << true << false << int(Qt::AlignLeft);
}

void MainWindowTest::boxLooksAsItsRole() {
    QFETCH(QString, name);
    QFETCH(bool, output);
    QFETCH(bool, bold);
    QFETCH(int, alignment);

    const QLineEdit* shown = box(name);
    // Both colours come from the palette in use, so the expected values follow the theme the test
    // runs under.
    const QColor field = QApplication::palette().color(QPalette::Base);
    const QColor band =
        forms::systemColour(forms::SystemColour::ActiveBorder, QApplication::palette());
    QCOMPARE(shown->hasFrame(), !output);
    QCOMPARE(shown->palette().color(QPalette::Base), output ? band : field);
    QCOMPARE(shown->font().bold(), bold);
    // The mask drops vertical flags such as Qt::AlignVCenter, which a line edit's alignment can
    // also carry and the table doesn't list.
    QCOMPARE(int(shown->alignment() & Qt::AlignHorizontal_Mask), alignment);
}

void MainWindowTest::calculationFillsTheBoxes_data() {
    QTest::addColumn<QString>("cutoff");
    QTest::addColumn<QString>("attenuation");
    QTest::addColumn<QString>("impedance");
    QTest::addColumn<QStringList>("outputs"); // in write order

    for (const test_cases::CalculationCase& row : test_cases::completeCalculations()) {
        // The texts go in as the shared cases hold them, with a point. The test localises them, so
        // one table serves both locales.
        QTest::newRow(row.name) << row.cutoff << row.attenuation << row.impedance
                                << qStrings(row.texts);
    }
}

void MainWindowTest::calculationFillsTheBoxes() {
    QFETCH(QString, cutoff);
    QFETCH(QString, attenuation);
    QFETCH(QString, impedance);
    QFETCH(QStringList, outputs);

    type(box(u"Text1"_s), localised(cutoff));
    // The attenuation is typed and compared as it stands, unlike the two other inputs, which pass
    // through localised().
    setAttenuation(attenuation);
    type(box(u"Text12"_s), localised(impedance));

    // Made before the press so that an unexpected box is recorded for the check below and doesn't
    // leave the press waiting for a user.
    const ui::test::ModalBoxAnswerer boxes;
    pressCalcola();

    QStringList expected;
    for (const QString& text : outputs)
        expected << localised(text);
    QCOMPARE(outputTexts(), expected);
    QVERIFY(boxes.seen().isEmpty());
    // The calculation must leave its inputs exactly as typed, without reformatting them.
    QCOMPARE(box(u"Text1"_s)->text(), localised(cutoff));
    QCOMPARE(combo()->currentText(), attenuation);
    QCOMPARE(box(u"Text12"_s)->text(), localised(impedance));
    // The click itself takes the focus to the button; the handler moves it no further.
    QCOMPARE(QApplication::focusWidget(), &ui::test::calcola(*m_window));

    // A second press on unchanged inputs has to give the same ten texts, which shows that earlier
    // results don't feed into the next calculation.
    pressCalcola();
    QCOMPARE(outputTexts(), expected);
}

void MainWindowTest::stoppedCalculationWritesWhatItGot_data() {
    QTest::addColumn<QString>("cutoff");
    QTest::addColumn<QString>("attenuation");
    QTest::addColumn<QString>("impedance");
    QTest::addColumn<QStringList>("written"); // the leading run of the write order
    QTest::addColumn<QString>("message");     // empty: no box

    // The texts of a stopped case are only those written before the stop, so the list may be
    // shorter than the ten outputs.
    for (const test_cases::CalculationCase& row : test_cases::stoppedCalculations()) {
        QTest::newRow(row.name) << row.cutoff << row.attenuation << row.impedance
                                << qStrings(row.texts) << messageOf(row.failure);
    }
}

void MainWindowTest::stoppedCalculationWritesWhatItGot() {
    QFETCH(QString, cutoff);
    QFETCH(QString, attenuation);
    QFETCH(QString, impedance);
    QFETCH(QStringList, written);
    QFETCH(QString, message);

    // Every output holds a typed text first, so a box written by mistake shows.
    for (const QString& name : outputBoxNames)
        type(box(name), QStringLiteral("typed ") + name);
    // Starts as the ten typed texts, read back from the boxes. The loop below replaces only the
    // leading ones: with two written texts, entries 0 and 1 change and the other eight must still
    // read "typed " and their name.
    QStringList expected = outputTexts();
    type(box(u"Text1"_s), localised(cutoff));
    setAttenuation(attenuation);
    type(box(u"Text12"_s), localised(impedance));

    // Index i is the same box in both lists because both follow the write order. A case must not
    // list more texts than there are outputs, or expected would be indexed past its end.
    for (qsizetype i = 0; i < written.size(); ++i)
        expected[i] = localised(written[i]);

    {
        // Declared before the answerer that captures it by reference, so it outlives the callback.
        // The enclosing block ends that answerer before noBoxes is made further down.
        QStringList behindTheBox;
        // The callback reads the outputs while the message box is still open. Reading them after
        // the press could not tell whether they were written before or after the user closed the
        // box.
        const ui::test::ModalBoxAnswerer boxes([&](QMessageBox&) { behindTheBox = outputTexts(); });
        pressCalcola();

        // A failure is named in an error box titled with the program's title; no row, no box.
        QCOMPARE(boxes.seen().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            // A wrong count has already left the function through the QCOMPARE above, so front()
            // has an entry here.
            const ui::test::SeenBox& seen = boxes.seen().front();
            QCOMPARE(seen.icon, QMessageBox::Critical);
            QCOMPARE(seen.text, message);
            QCOMPARE(seen.title, QStringLiteral("Calcolo filtri a funzione ellittica"));
            QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(seen.modality, Qt::ApplicationModal);
            // What was computed before the failure is in its boxes while the user reads the box.
            QCOMPARE(behindTheBox, expected);
        }
    }

    // Compared again after the box is gone, so closing it must not change an output. For rows
    // without a message this is the only check of the partial results.
    QCOMPARE(outputTexts(), expected);
    QVERIFY(m_window->isVisible());
    QCOMPARE(box(u"Text1"_s)->text(), localised(cutoff));
    QCOMPARE(combo()->currentText(), attenuation);
    QCOMPARE(box(u"Text12"_s)->text(), localised(impedance));
    QCOMPARE(combo()->count(), 8); // Enter or a press adds nothing to the list

    // The program goes on: mended inputs calculate as usual.
    type(box(u"Text1"_s), QStringLiteral("50"));
    setAttenuation(QStringLiteral("35"));
    type(box(u"Text12"_s), QStringLiteral("50"));
    const ui::test::ModalBoxAnswerer noBoxes;
    pressCalcola();
    QVERIFY(noBoxes.seen().isEmpty());
    // 44.4 is what Text8 shows for 50, 35 and 50, the values the window starts with.
    // keysPressTheFocusedButton() expects the same number.
    QCOMPARE(box(u"Text8"_s)->text(), localised(QStringLiteral("44.4")));
}

void MainWindowTest::typedOutputIsOverwrittenByTheNextCalculation() {
    // Text9 is an output box but still accepts typing, so the press has to replace the user's text
    // and not add to it.
    type(box(u"Text9"_s), QStringLiteral("1234"));
    QCOMPARE(box(u"Text9"_s)->text(), QStringLiteral("1234"));
    pressCalcola();
    // The inputs are untouched since the start, so 0.181 belongs to 50, 35 and 50.
    QCOMPARE(box(u"Text9"_s)->text(), localised(QStringLiteral("0.181")));
}

void MainWindowTest::pickingFromTheListCalculatesNothing() {
    combo()->setFocus();
    // Five steps down from the initial 35 pass 40, 45, 50 and 55 and stop at 60.
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(combo(), Qt::Key_Down);
    QCOMPARE(combo()->currentText(), QStringLiteral("60"));
    // The outputs still hold their start value although the choice changed five times; only the
    // press below calculates.
    QCOMPARE(outputTexts(), QStringList(10, QStringLiteral("0")));

    pressCalcola();
    // The result for an attenuation of 60 with both other inputs at 50, which shows that the
    // picked value is the one used.
    QCOMPARE(box(u"Text2"_s)->text(), localised(QStringLiteral("106.5")));
}

void MainWindowTest::tabCycle() {
    QCOMPARE(QApplication::focusWidget(), box(u"Text1"_s));
    QStringList visited;
    // Ten outputs, two inputs, the combo box and the button make 14 stops, so the last step has to
    // come back to Text1.
    for (int step = 0; step < 14; ++step) {
        // The key goes to whichever widget has the focus at that moment, so every step starts
        // where the one before it ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // Without a focus widget the name below could not be read, nor the next key sent.
        QVERIFY(focus);
        // The combo box's text field holds the focus on the combo box's behalf.
        if (focus == combo()->lineEdit())
            focus = combo();
        visited << focus->objectName();
    }
    QCOMPARE(visited, (QStringList{u"Text2"_s, u"Text3"_s, u"Combo1"_s, u"Text4"_s, u"Text5"_s,
                                   u"Text6"_s, u"Text7"_s, u"Text8"_s, u"Text9"_s, u"Text10"_s,
                                   u"Command1"_s, u"Text11"_s, u"Text12"_s, u"Text1"_s}));

    // Going backwards from Text1 has to wrap round to Text12, the stop before it in the cycle.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), box(u"Text12"_s));
}

void MainWindowTest::enterAndEscapeDoNothing_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");

    // Text4 stands for the outputs, the other three are the inputs. Qt has separate codes for
    // Return and the keypad's Enter, so each gets its own row.
    for (const char* target : {"Text1", "Combo1", "Text12", "Text4"}) {
        QTest::addRow("Enter in %s", target) << target << int(Qt::Key_Return);
        QTest::addRow("keypad Enter in %s", target) << target << int(Qt::Key_Enter);
        QTest::addRow("Escape in %s", target) << target << int(Qt::Key_Escape);
    }
    // The button has no Enter rows because Enter does press it, as keysPressTheFocusedButton()
    // expects.
    QTest::addRow("Escape on Command1") << "Command1" << int(Qt::Key_Escape);
}

void MainWindowTest::enterAndEscapeDoNothing() {
    QFETCH(QString, target);
    QFETCH(int, key);

    // For the combo box the key goes to its inner text field, since that is where typed keys
    // arrive.
    QWidget* widget = target == QLatin1String("Combo1") ? static_cast<QWidget*>(combo()->lineEdit())
                                                        : m_window->findChild<QWidget*>(target);
    QVERIFY(widget);
    // An editable combo box can add typed text to its list on Enter. 42 isn't in the list, so such
    // an insertion would raise the count checked below from 8 to 9.
    if (target == QLatin1String("Combo1"))
        setAttenuation(QStringLiteral("42"));
    widget->setFocus();

    const ui::test::ModalBoxAnswerer boxes;
    QTest::keyClick(widget, static_cast<Qt::Key>(key));

    QCOMPARE(outputTexts(), QStringList(10, QStringLiteral("0")));
    QVERIFY(boxes.seen().isEmpty());
    QVERIFY(m_window->isVisible());
    QCOMPARE(combo()->count(), 8);
    // The typed 42 has to survive the key. The other targets leave the combo box alone, so it
    // still shows its initial 35.
    QCOMPARE(combo()->currentText(),
             target == QLatin1String("Combo1") ? QStringLiteral("42") : QStringLiteral("35"));
}

void MainWindowTest::keysPressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("repeats"); // auto-repeated presses of a held key after the first
    QTest::addColumn<QString>("cutoff");
    QTest::addColumn<QString>("message"); // empty: the calculation fills the boxes

    // Adds two rows for each key: cut-off "50" calculates, and "x" is no number and must end in
    // the type mismatch message. Four calls therefore give eight rows.
    const auto press = [](const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers,
                          int repeats = 0) {
        QTest::addRow("%s", name) << int(key) << int(modifiers) << repeats << "50"
                                  << "";
        QTest::addRow("%s, failing", name) << int(key) << int(modifiers) << repeats << "x"
                                           << messageOf(calc::CalculationFailure::TypeMismatch);
    };
    press("Enter", Qt::Key_Return, Qt::NoModifier);
    press("keypad Enter", Qt::Key_Enter, Qt::KeypadModifier);
    press("Space", Qt::Key_Space, Qt::NoModifier);
    // One real press and three repeats must still count as a single press of the button.
    press("Enter held", Qt::Key_Return, Qt::NoModifier, 3);
}

void MainWindowTest::keysPressTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, repeats);
    QFETCH(QString, cutoff);
    QFETCH(QString, message);

    type(box(u"Text1"_s), cutoff);
    QPushButton* calcola = &ui::test::calcola(*m_window);
    calcola->setFocus();
    QCOMPARE(QApplication::focusWidget(), calcola);

    const ui::test::ModalBoxAnswerer boxes;
    const auto qtKey = static_cast<Qt::Key>(key);
    const Qt::KeyboardModifiers keyModifiers(modifiers);
    // Press and release are sent apart so that the repeats can come between them, as they do while
    // a key is held.
    QTest::keyPress(calcola, qtKey, keyModifiers);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        // The last argument marks the event as auto-repeated, which is how the button can tell it
        // from a new press. sendEvent() delivers it at once and takes no ownership, so it can live
        // on the stack.
        QKeyEvent held(QEvent::KeyPress, qtKey, keyModifiers, QString(), true);
        QApplication::sendEvent(calcola, &held);
    }
    // A Qt button clicks on the release of Space, not on its press, so the results may be checked
    // only after this line.
    QTest::keyRelease(calcola, qtKey, keyModifiers);

    // Pressed once, even when held: one box for a failure, and the handler ran to its end.
    QCOMPARE(boxes.seen().size(), message.isEmpty() ? 0 : 1);
    if (message.isEmpty()) {
        QCOMPARE(box(u"Text8"_s)->text(), localised(QStringLiteral("44.4")));
        QCOMPARE(QApplication::focusWidget(), calcola);
    } else {
        QCOMPARE(boxes.seen().front().text, message);
        // The unreadable cut-off stops the calculation before Text8 is written, so it keeps its
        // start value.
        QCOMPARE(box(u"Text8"_s)->text(), QStringLiteral("0"));
    }
}

void MainWindowTest::keypadDecimalKeyTypesTheRegionalSeparator_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("typed"); // what lands between "7" and "1"; empty: the separator

    // The keypad's key gives a point or a comma by the keyboard layout; the main keys stay.
    for (const char* target : {"Text1", "Combo1", "Text12", "Text4"}) {
        // The expected text stays empty because the separator depends on the locale of the run;
        // the test fills it in.
        QTest::addRow("keypad point in %s", target) << target << int(Qt::Key_Period) << true << "";
        QTest::addRow("keypad comma in %s", target) << target << int(Qt::Key_Comma) << true << "";
        QTest::addRow("point in %s", target) << target << int(Qt::Key_Period) << false << ".";
        QTest::addRow("comma in %s", target) << target << int(Qt::Key_Comma) << false << ",";
    }
    // Shows that the keypad flag alone changes nothing: a keypad key other than point or comma
    // types its own character.
    QTest::addRow("keypad minus in Text1") << "Text1" << int(Qt::Key_Minus) << true << "-";
}

void MainWindowTest::keypadDecimalKeyTypesTheRegionalSeparator() {
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, typed);

    QLineEdit* field = target == QLatin1String("Combo1") ? combo()->lineEdit() : box(target);
    QVERIFY(field);
    type(field, QStringLiteral("7"));
    // Keys go where the focus is, as the user's do: for the combo box, the box itself.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    // The modifier is the only difference between the keypad rows and the main key rows, so it
    // alone decides whether the separator replaces the character.
    QTest::keyClick(focus, static_cast<Qt::Key>(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QTest::keyClick(focus, Qt::Key_1, keypad ? Qt::KeypadModifier : Qt::NoModifier);

    // Under a comma locale the keypad's point has to give "7,1", while the main point key gives
    // "7.1". Under a point locale the keypad's comma gives "7.1".
    const QString separator = typed.isEmpty() ? QLocale::system().decimalPoint() : typed;
    QCOMPARE(field->text(), QStringLiteral("7") + separator + QStringLiteral("1"));
}

void MainWindowTest::keypadDecimalKeyCalculatesAsTheSeparatorDoes() {
    // What the keypad types is what the calculation reads as the separator.
    type(box(u"Text1"_s), localised(QStringLiteral("7.1")));
    pressCalcola();
    const QStringList typedWithTheSeparator = outputTexts();
    // Guards the comparison at the end: if nothing had been calculated, two lists of zeros would
    // match and prove nothing.
    QVERIFY(typedWithTheSeparator != QStringList(10, QStringLiteral("0")));

    // Clears the first run's results, so the final comparison passes only if the second press
    // writes them again.
    for (const QString& name : outputBoxNames)
        type(box(name), QStringLiteral("0"));
    type(box(u"Text1"_s), QString());
    // The point key is sent in both locales. Under the comma locale the field must turn it into a
    // comma, or the calculation would read a different text from the first run's.
    for (const Qt::Key key : {Qt::Key_7, Qt::Key_Period, Qt::Key_1})
        QTest::keyClick(box(u"Text1"_s), key, Qt::KeypadModifier);
    const ui::test::ModalBoxAnswerer boxes;
    pressCalcola();
    QVERIFY(boxes.seen().isEmpty());
    QCOMPARE(outputTexts(), typedWithTheSeparator);
}

void MainWindowTest::longResultKeepsItsBoxAndShowsItsLeadingDigits() {
    QLineEdit* c1 = box(u"Text4"_s);
    // Taken before the calculation, so a box that grew to fit the long result would show.
    const QRect place = c1->geometry();
    type(box(u"Text1"_s), QStringLiteral("145"));
    setAttenuation(QStringLiteral("50"));
    pressCalcola();

    // Equal to 3320 / 145 in fifteen significant digits, far more than the short results of the
    // start values.
    QCOMPARE(c1->text(), localised(QStringLiteral("22.8965517241379")));
    QCOMPARE(c1->geometry(), place);
    // A line edit scrolls to keep its cursor in view. With the cursor at the end, a narrow box
    // would show the last digits and hide the leading ones.
    QCOMPARE(c1->cursorPosition(), 0);
}

void MainWindowTest::clientAreaPlaceAndSize() {
    QWidget* client = m_window->centralWidget();
    // Measures the client area on the screen, not the window frame, so the result doesn't depend
    // on the size of the title bar.
    QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(105, 143));
    QCOMPARE(client->size(), QSize(684, 533));
    QVERIFY(m_window->menuBar()->isVisible());
    // Both rectangles are in the main window's coordinates. QRect::bottom() is the last row inside
    // the rectangle, so the strict comparison still lets the bar and the client area touch.
    QVERIFY(m_window->menuBar()->geometry().bottom() < client->geometry().top());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Calcolo filtri a funzione ellittica"));
}

void MainWindowTest::windowLeadsToItsDesktopEntry() {
    // Wayland shells find the entry, its name and its icon by the application's desktop file name.
    QCOMPARE(QGuiApplication::desktopFileName(), QString::fromLatin1(ui::programAppId));
}

void MainWindowTest::resizingMovesNothing_data() {
    QTest::addColumn<QSize>("clientSize");
    // The two sizes lie on either side of the initial 684 by 533, so both shrinking and growing
    // are tried.
    QTest::newRow("smaller than the drawing") << QSize(300, 200);
    QTest::newRow("larger") << QSize(1100, 900);
}

void MainWindowTest::resizingMovesNothing() {
    QFETCH(QSize, clientSize);

    // Places in pixels from the twips of the window's tables (15 twips a pixel).
    const QList<std::pair<QString, QRect>> places{
        {u"Text1"_s, QRect(136, 46, 49, 19)},     {u"Combo1"_s, QRect(32, 184, 65, 21)},
        {u"Text12"_s, QRect(16, 416, 41, 19)},    {u"Command1"_s, QRect(504, 216, 73, 33)},
        {u"Text2"_s, QRect(168, 248, 49, 25)},    {u"Text10"_s, QRect(264, 320, 57, 19)},
        {u"Frame1"_s, QRect(432, 352, 225, 113)}, {u"Label6"_s, QRect(440, 40, 201, 65)},
    };
    // Keeps the widgets found before the resize, so the second check looks at the same objects.
    QList<std::pair<QWidget*, QRect>> widgets;
    for (const auto& [name, place] : places) {
        auto* widget = m_window->findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->geometry(), place);
        widgets.append({widget, place});
    }
    // The central widget gets the window's height less the menu bar, so the bar's height is added
    // to reach the wanted client size.
    m_window->resize(clientSize.width(), clientSize.height() + m_window->menuBar()->height());
    // A resize may take effect only after events are handled, so the size is polled. Checking the
    // places earlier could pass before anything had changed.
    QTRY_COMPARE(m_window->centralWidget()->size(), clientSize);
    for (const auto& [widget, place] : widgets)
        QCOMPARE(widget->geometry(), place);
    // Scroll bars may exist as children, but none may show, even when the client area is smaller
    // than the drawing.
    for (const QScrollBar* bar : m_window->findChildren<QScrollBar*>())
        QVERIFY(!bar->isVisible());
}

void MainWindowTest::everyElementIsNamed() {
    // Labels, boxes, the combo box, the button and the frame are widgets by their names; the
    // lines, outlines and pictures are painted and are no widgets.
    const QStringList names{u"Label9"_s,    u"Label5(0)"_s, u"Label5(1)"_s, u"Label5(2)"_s,
                            u"Label5(3)"_s, u"Label5(4)"_s, u"Label8(0)"_s, u"Label3"_s,
                            u"Label4"_s,    u"Label6"_s,    u"Label7"_s,    u"Label1"_s,
                            u"Label2"_s,    u"Frame1"_s,    u"Command1"_s,  u"Combo1"_s};
    for (const QString& name : names)
        QVERIFY2(m_window->findChild<QWidget*>(name), qPrintable(name));
    // The search by name has to come back empty, so a painted element that became a widget would
    // fail here.
    for (const char* drawn : {"Image1(0)", "Image2(1)", "Image3(2)", "Shape1", "Line20"})
        QVERIFY2(!m_window->findChild<QWidget*>(QString::fromLatin1(drawn)), drawn);
    QCOMPARE(m_window->objectName(), QStringLiteral("Form1"));

    // Works on a copy, so the two inputs can be added without touching the shared list of outputs.
    // The combo box is no line edit and is checked separately below.
    QStringList boxes = outputBoxNames;
    boxes << u"Text1"_s << u"Text12"_s;
    for (const QString& name : boxes)
        QVERIFY2(!box(name)->accessibleName().isEmpty(), qPrintable(name));
    QVERIFY(!combo()->accessibleName().isEmpty());
}

// The class is declared in a .cpp file, so its meta-object code comes from the .moc file included
// next. Without that include the program would not link.
ELLITTICO_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
