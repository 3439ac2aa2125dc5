// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random typings, list picks and presses of "Calcola", failures included: the window
// stays open, and after each press every box the calculation writes holds exactly the text
// calculateFilter gives for the inputs of that moment, and every other box what it held before.
// The test keeps its own account of every box's text, from what it typed (where the box's cursor
// stood) and what the calculation gave, and reads no text of the window but to compare with it.

#include "widget_test_fixture.h"

#include "calc/filter_calculation.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>

#include <array>
#include <memory>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

using ui::test::outputBoxNames;

const QStringList typedBoxes{u"Text1"_s, u"Text12"_s, u"Text1"_s, u"Text12"_s,
                             u"Text4"_s, u"Text9"_s,  u"Text8"_s};

// Pieces a user might type; a random run of them makes the text.
const QStringList pieces{u"5"_s,   u"0"_s,   u"7"_s,    u"1"_s,     u"50"_s, u"35"_s,
                         u"60"_s,  u"145"_s, u"."_s,    u","_s,     u"-"_s,  u"+"_s,
                         u"e"_s,   u"E"_s,   u"e400"_s, u"e-400"_s, u" "_s,  u"\t"_s,
                         u"abc"_s, u"à"_s,   u"µ"_s,    u"1e308"_s, u"9"_s,  u"00"_s,
                         u"1,5"_s, u"1.5"_s, u"inf"_s,  u"--"_s,    u"70"_s, u"Ω"_s};

const QStringList attenuationList{u"35"_s, u"40"_s, u"45"_s, u"50"_s,
                                  u"55"_s, u"60"_s, u"65"_s, u"70"_s};

const QStringList cleanNumbers{u"50"_s,  u"145"_s, u"7.1"_s, u"-50"_s, u"1000"_s,
                               u"0.5"_s, u"2e3"_s, u"35"_s,  u"60"_s};

// A failing run names its seed; ELLITTICO_RANDOM_SEED runs that one again.
unsigned seedToRun() {
    bool ok = false;
    const uint fromEnvironment = qEnvironmentVariable("ELLITTICO_RANDOM_SEED").toUInt(&ok);
    return ok ? fromEnvironment : 20261222;
}

int casesToRun() {
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("ELLITTICO_RANDOM_CASES", &ok);
    return ok && fromEnvironment > 0 ? fromEnvironment : 3000;
}

} // namespace

class MainWindowRandomTest final : public QObject {
    Q_OBJECT

private slots:
    void randomUseKeepsEveryBoxConsistent();

private:
    [[nodiscard]] QLineEdit* box(const QString& name) const {
        return &ui::test::box(*m_window, name);
    }
    [[nodiscard]] QString randomText();
    [[nodiscard]] bool accountHolds(const QString& name, const QLineEdit& target) const;
    void typeSomewhere();
    void pickFromTheList();
    void pressCalcolaAndCheck();

    std::unique_ptr<ui::MainWindow> m_window;
    // By box name; "Combo1" is the combo box's text field.
    QHash<QString, QString> m_accounts;
    std::mt19937 m_random;
    int m_presses = 0;
    int m_failures = 0;
    int m_complete = 0;
};

QString MainWindowRandomTest::randomText() {
    QString text;
    const int count = std::uniform_int_distribution<int>(0, 4)(m_random);
    for (int i = 0; i < count; ++i)
        text += pieces[std::uniform_int_distribution<qsizetype>(0, pieces.size() - 1)(m_random)];
    return text;
}

bool MainWindowRandomTest::accountHolds(const QString& name, const QLineEdit& target) const {
    if (target.text() == m_accounts[name])
        return true;
    qWarning("%s holds '%s'; the test typed '%s'", qPrintable(name), qPrintable(target.text()),
             qPrintable(m_accounts[name]));
    return false;
}

void MainWindowRandomTest::typeSomewhere() {
    const int where = std::uniform_int_distribution<int>(0, typedBoxes.size())(m_random);
    const QString name = where == typedBoxes.size() ? QStringLiteral("Combo1") : typedBoxes[where];
    QLineEdit* target =
        where == typedBoxes.size() ? ui::test::combo1(*m_window).lineEdit() : box(name);
    QString& account = m_accounts[name];
    target->setFocus();
    switch (std::uniform_int_distribution<int>(0, 4)(m_random)) {
    case 0: // replace the whole text
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Delete);
        account.clear();
        break;
    case 1: { // a clean number now and then, so that many presses calculate all ten texts
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        const QString& number = cleanNumbers[std::uniform_int_distribution<qsizetype>(
            0, cleanNumbers.size() - 1)(m_random)];
        const QString typed = ui::test::localised(number);
        QTest::keyClicks(target, typed);
        account = typed;
        return;
    }
    case 2:
        if (const int cursor = target->cursorPosition(); cursor > 0)
            account.remove(cursor - 1, 1);
        QTest::keyClick(target, Qt::Key_Backspace);
        break;
    case 3:
        QTest::keyClick(target, Qt::Key_Home);
        break;
    default:
        break;
    }
    // keyClicks takes Latin-1 only; a key event carries any text. A box takes a typed text that
    // begins with a printable character, as a key gives it.
    const QString typed = randomText();
    if (!typed.isEmpty() && typed.front().isPrint())
        account.insert(target->cursorPosition(), typed);
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, typed, Qt::NoModifier);
    if (std::uniform_int_distribution<int>(0, 9)(m_random) == 0) {
        QTest::keyClick(target, Qt::Key_Return); // changes no text
    }
}

void MainWindowRandomTest::pickFromTheList() {
    QComboBox& combo = ui::test::combo1(*m_window);
    const int picked = std::uniform_int_distribution<int>(0, attenuationList.size() - 1)(m_random);
    // The entry's text replaces the field's, even when it is the current entry already.
    m_accounts[QStringLiteral("Combo1")] = attenuationList[picked];
    combo.setCurrentIndex(picked);
}

void MainWindowRandomTest::pressCalcolaAndCheck() {
    const QString cutoff = m_accounts[QStringLiteral("Text1")];
    const QString attenuation = m_accounts[QStringLiteral("Combo1")];
    const QString impedance = m_accounts[QStringLiteral("Text12")];
    QVERIFY(accountHolds(QStringLiteral("Text1"), *box(QStringLiteral("Text1"))));
    QVERIFY(accountHolds(QStringLiteral("Text12"), *box(QStringLiteral("Text12"))));
    QVERIFY(accountHolds(QStringLiteral("Combo1"), *ui::test::combo1(*m_window).lineEdit()));
    const calc::FilterResult expected = calc::calculateFilter(
        {cutoff.toStdString(), attenuation.toStdString(), impedance.toStdString()},
        QLocale::system().decimalPoint().toStdString());

    const ui::test::ModalBoxAnswerer boxes;
    QTest::mouseClick(&ui::test::calcola(*m_window), Qt::LeftButton);
    ++m_presses;

    for (const calc::FilterOutput output : calc::filterOutputs) {
        const QString& name = outputBoxNames[static_cast<qsizetype>(output)];
        if (const std::optional<std::string>& text = expected.texts[output])
            m_accounts[name] = QString::fromStdString(*text);
        if (!accountHolds(name, *box(name)))
            QFAIL(qPrintable(QStringLiteral("%1 is not as expected after inputs '%2' '%3' '%4'")
                                 .arg(name, cutoff, attenuation, impedance)));
    }
    const bool failed = expected.failure != calc::CalculationFailure::None;
    m_failures += failed ? 1 : 0;
    m_complete += expected.texts[calc::FilterOutput::C5] ? 1 : 0;
    QCOMPARE(boxes.seen().size(), failed ? 1 : 0);
    QVERIFY(m_window->isVisible());
}

void MainWindowRandomTest::randomUseKeepsEveryBoxConsistent() {
    const unsigned seed = seedToRun();
    qInfo("seed %u, %d actions (ELLITTICO_RANDOM_SEED, ELLITTICO_RANDOM_CASES)", seed,
          casesToRun());
    m_random.seed(seed);
    m_window = ui::test::openMainWindow();
    QVERIFY(m_window);
    // As the window opens: the defaults.
    m_accounts.clear();
    m_accounts[QStringLiteral("Text1")] = QStringLiteral("50");
    m_accounts[QStringLiteral("Text12")] = QStringLiteral("50");
    m_accounts[QStringLiteral("Combo1")] = QStringLiteral("35");
    for (const QString& name : outputBoxNames)
        m_accounts[name] = QStringLiteral("0");

    for (int i = 0; i < casesToRun(); ++i) {
        switch (std::uniform_int_distribution<int>(0, 5)(m_random)) {
        case 0:
            pickFromTheList();
            break;
        case 1:
        case 2:
            pressCalcolaAndCheck();
            break;
        default:
            typeSomewhere();
            break;
        }
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%d presses: %d failures answered, %d wrote all ten boxes", m_presses, m_failures,
          m_complete);
    QVERIFY(m_failures > 0);
    QVERIFY(m_complete > 0);
}

ELLITTICO_UI_TEST_MAIN(MainWindowRandomTest)
#include "main_window_random_test.moc"
