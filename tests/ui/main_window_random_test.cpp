// Thousands of random typings, list picks and presses of "Calcola", failures included: the window
// stays open, and after each press every box the calculation writes holds exactly the text
// calculateFilter gives for the inputs of that moment, and every other box what it held before.

#include "widget_test_fixture.h"

#include "calc/filter_calculation.h"
#include "ui/forms/forms_runtime.h"

#include <QComboBox>
#include <QLineEdit>

#include <array>
#include <memory>
#include <random>

namespace {

using ui::test::outputBoxNames;

const QStringList typedBoxes{"Text1", "Text12", "Text1", "Text12", "Text4", "Text9", "Text8"};

// Pieces a user might type; a random run of them makes the text.
const QStringList pieces{"5", "0",     "7", "1",  "50",   "35",    "60",  "145", ".",   ",",
                         "-", "+",     "e", "E",  "e400", "e-400", " ",   "\t",  "abc", "à",
                         "µ", "1e308", "9", "00", "1,5",  "1.5",   "inf", "--",  "70",  "Ω"};

const QStringList cleanNumbers{"50", "145", "7.1", "-50", "1000", "0.5", "2e3", "35", "60"};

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
    void typeSomewhere();
    void pickFromTheList();
    void pressCalcolaAndCheck();

    std::unique_ptr<ui::MainWindow> m_window;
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

void MainWindowRandomTest::typeSomewhere() {
    const int where = std::uniform_int_distribution<int>(0, typedBoxes.size())(m_random);
    QLineEdit* target = where == typedBoxes.size() ? ui::test::combo1(*m_window).lineEdit()
                                                   : box(typedBoxes[where]);
    target->setFocus();
    switch (std::uniform_int_distribution<int>(0, 4)(m_random)) {
    case 0: // replace the whole text
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Delete);
        break;
    case 1: { // a clean number now and then, so that many presses calculate all ten texts
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        const QString& number = cleanNumbers[std::uniform_int_distribution<qsizetype>(
            0, cleanNumbers.size() - 1)(m_random)];
        QTest::keyClicks(target, ui::test::localised(number));
        return;
    }
    case 2:
        QTest::keyClick(target, Qt::Key_Backspace);
        break;
    case 3:
        QTest::keyClick(target, Qt::Key_Home);
        break;
    default:
        break;
    }
    // keyClicks takes Latin-1 only; a key event carries any text.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, randomText(), Qt::NoModifier);
    if (std::uniform_int_distribution<int>(0, 9)(m_random) == 0)
        QTest::keyClick(target, Qt::Key_Return); // does nothing
}

void MainWindowRandomTest::pickFromTheList() {
    QComboBox& combo = ui::test::combo1(*m_window);
    combo.setCurrentIndex(std::uniform_int_distribution<int>(0, combo.count() - 1)(m_random));
}

void MainWindowRandomTest::pressCalcolaAndCheck() {
    const calc::FilterInputs inputs{ui::forms::readText(*box(QStringLiteral("Text1"))),
                                    ui::forms::readText(ui::test::combo1(*m_window)),
                                    ui::forms::readText(*box(QStringLiteral("Text12")))};
    const calc::FilterResult expected =
        calc::calculateFilter(inputs, ui::forms::regionalDecimalSeparator());
    QStringList before;
    for (const QString& name : outputBoxNames)
        before << box(name)->text();

    const ui::test::ModalBoxAnswerer boxes;
    QTest::mouseClick(&ui::test::calcola(*m_window), Qt::LeftButton);
    ++m_presses;

    for (qsizetype i = 0; i < outputBoxNames.size(); ++i) {
        const std::optional<std::string>& text = expected.text(static_cast<calc::FilterOutput>(i));
        const QString want = text ? QString::fromStdString(*text) : before[i];
        if (box(outputBoxNames[i])->text() != want) {
            QFAIL(qPrintable(QStringLiteral("%1 holds '%2', not '%3' after inputs '%4' '%5' '%6'")
                                 .arg(outputBoxNames[i], box(outputBoxNames[i])->text(), want,
                                      QString::fromStdString(inputs.cutoffText),
                                      QString::fromStdString(inputs.attenuationText),
                                      QString::fromStdString(inputs.impedanceText))));
        }
    }
    const bool failed = expected.failure != calc::CalculationFailure::None;
    m_failures += failed ? 1 : 0;
    m_complete += expected.c5Text ? 1 : 0;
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
