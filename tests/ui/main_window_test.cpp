#include "widget_test_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include <memory>

namespace {

const QStringList outputBoxes{"Text11", "Text2", "Text3", "Text4", "Text5",
                              "Text9",  "Text10", "Text6", "Text7", "Text8"};

// The texts of the calculation rows are written with a point; the locale's separator replaces it.
QString localised(QString text)
{
    return text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

} // namespace

class MainWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void decimalSeparatorIsTheEnvironments();
    void startState();
    void calculationFillsTheBoxes_data();
    void calculationFillsTheBoxes();
    void unknownAttenuationChangesNothing_data();
    void unknownAttenuationChangesNothing();
    void failureIsReportedAndTheWindowGoesOn_data();
    void failureIsReportedAndTheWindowGoesOn();
    void typedOutputIsOverwrittenByTheNextCalculation();
    void pickingFromTheListCalculatesNothing();
    void tabCycle();
    void enterAndEscapeDoNothing_data();
    void enterAndEscapeDoNothing();
    void longResultKeepsItsBoxAndShowsItsLeadingDigits();
    void clientAreaPlaceAndSize();
    void resizingMovesNothing_data();
    void resizingMovesNothing();
    void everyElementIsNamed();

private:
    [[nodiscard]] QLineEdit* box(const QString& name) const;
    [[nodiscard]] QComboBox* combo() const;
    void type(QWidget* target, const QString& text) const;
    void setAttenuation(const QString& text) const;
    void pressCalcola() const;
    [[nodiscard]] QStringList outputTexts() const;

    std::unique_ptr<ui::MainWindow> m_window;
};

void MainWindowTest::init()
{
    m_window = std::make_unique<ui::MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void MainWindowTest::cleanup()
{
    m_window.reset();
}

QLineEdit* MainWindowTest::box(const QString& name) const
{
    auto* found = m_window->findChild<QLineEdit*>(name);
    if (!found)
        qFatal("no box %s", qPrintable(name));
    return found;
}

QComboBox* MainWindowTest::combo() const
{
    return m_window->findChild<QComboBox*>(QStringLiteral("Combo1"));
}

// Replaces the text of a box by typing, as a user would.
void MainWindowTest::type(QWidget* target, const QString& text) const
{
    target->setFocus();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClicks(target, text);
}

void MainWindowTest::setAttenuation(const QString& text) const
{
    type(combo()->lineEdit(), text);
}

void MainWindowTest::pressCalcola() const
{
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
}

QStringList MainWindowTest::outputTexts() const
{
    QStringList texts;
    for (const QString& name : outputBoxes)
        texts << box(name)->text();
    return texts;
}

void MainWindowTest::decimalSeparatorIsTheEnvironments()
{
    // The test runs under a point and a comma locale; make sure each run is the one it claims.
    const QString locale = qEnvironmentVariable("LC_ALL");
    if (locale.startsWith(QLatin1String("it_")))
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    else if (locale == QLatin1String("C"))
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral("."));
    else
        QSKIP("LC_ALL names neither run's locale");
}

void MainWindowTest::startState()
{
    QCOMPARE(box("Text1")->text(), QStringLiteral("50"));
    QCOMPARE(combo()->currentText(), QStringLiteral("35"));
    QCOMPARE(box("Text12")->text(), QStringLiteral("50"));
    QCOMPARE(outputTexts(), QStringList(10, QStringLiteral("0")));
    QCOMPARE(QApplication::focusWidget(), box("Text1"));

    QStringList list;
    for (int i = 0; i < combo()->count(); ++i)
        list << combo()->itemText(i);
    QCOMPARE(list, (QStringList{"35", "40", "45", "50", "55", "60", "65", "70"}));
}

void MainWindowTest::calculationFillsTheBoxes_data()
{
    QTest::addColumn<QString>("cutoff");
    QTest::addColumn<QString>("attenuation");
    QTest::addColumn<QString>("impedance");
    QTest::addColumn<QStringList>("outputs"); // Text11, Text2, Text3, Text4, Text5, Text9, Text10, Text6, Text7, Text8

    QTest::newRow("defaults") << "50" << "35" << "50"
                              << QStringList{"65.5", "67.5", "97.5", "62.4", "14.64", "0.181", "0.118",
                                             "94.8", "47.2", "44.4"};
    // C4 and C5 from the 60 dB row's corrected factors 30.5 and 155.
    QTest::newRow("60 dB") << "50" << "60" << "50"
                           << QStringList{"102.5", "106.5", "166.5", "69.6", "4.44", "0.206", "0.183",
                                          "114.4", "12.2", "62"};
    QTest::newRow("15 significant digits")
        << "145" << "50" << "50"
        << QStringList{"245.05", "255.2", "388.6", "22.8965517241379", "2.57931034482759",
                       "0.0682758620689655", "0.0579310344827586", "37.7931034482759",
                       "6.20689655172414", "19.448275862069"};
    QTest::newRow("decimal input") << "7.1" << "40" << "75"
                                   << QStringList{"10.011", "10.437", "15.478", "302.347417840376",
                                                  "52.9577464788732", "2.00704225352113",
                                                  "1.46830985915493", "473.239436619718",
                                                  "158.30985915493", "229.107981220657"};
    QTest::newRow("no group separator") << "1000" << "35" << "50"
                                        << QStringList{"1310", "1350", "1950", "3.12", "0.732", "0.00905",
                                                       "0.0059", "4.74", "2.36", "2.22"};
    QTest::newRow("negative cut-off") << "-50" << "35" << "50"
                                      << QStringList{"-65.5", "-67.5", "-97.5", "-62.4", "-14.64",
                                                     "-0.181", "-0.118", "-94.8", "-47.2", "-44.4"};
}

void MainWindowTest::calculationFillsTheBoxes()
{
    QFETCH(QString, cutoff);
    QFETCH(QString, attenuation);
    QFETCH(QString, impedance);
    QFETCH(QStringList, outputs);

    type(box("Text1"), localised(cutoff));
    setAttenuation(attenuation);
    type(box("Text12"), localised(impedance));

    const ui::test::ModalBoxAnswerer boxes;
    pressCalcola();

    QStringList expected;
    for (const QString& text : outputs)
        expected << localised(text);
    QCOMPARE(outputTexts(), expected);
    QVERIFY(boxes.seen().isEmpty());
    QCOMPARE(box("Text1")->text(), localised(cutoff));
    QCOMPARE(combo()->currentText(), attenuation);
    QCOMPARE(box("Text12")->text(), localised(impedance));
    // The click itself takes the focus to the button; the handler moves it no further.
    QCOMPARE(QApplication::focusWidget(), m_window->findChild<QPushButton*>(QStringLiteral("Command1")));

    pressCalcola();
    QCOMPARE(outputTexts(), expected);
}

void MainWindowTest::unknownAttenuationChangesNothing_data()
{
    QTest::addColumn<QString>("attenuation");
    QTest::addColumn<QString>("cutoff");

    QTest::newRow("42") << "42" << "50";
    QTest::newRow("trailing blank") << "35 " << "50";
    QTest::newRow("leading zero") << "035" << "50";
    QTest::newRow("empty") << "" << "50";
    // Would be completed to "40" by Qt's default inline completion.
    QTest::newRow("prefix of a key") << "4" << "50";
    QTest::newRow("bad cut-off never read") << "35 " << "abc";
}

void MainWindowTest::unknownAttenuationChangesNothing()
{
    QFETCH(QString, attenuation);
    QFETCH(QString, cutoff);

    type(box("Text4"), QStringLiteral("typed"));
    type(box("Text1"), cutoff);
    setAttenuation(attenuation);
    QCOMPARE(combo()->currentText(), attenuation);
    const QStringList before = outputTexts();

    const ui::test::ModalBoxAnswerer boxes;
    pressCalcola();

    QCOMPARE(outputTexts(), before);
    QCOMPARE(box("Text4")->text(), QStringLiteral("typed"));
    QCOMPARE(combo()->currentText(), attenuation);
    QCOMPARE(combo()->count(), 8);
    QVERIFY(boxes.seen().isEmpty());
}

void MainWindowTest::failureIsReportedAndTheWindowGoesOn_data()
{
    QTest::addColumn<QString>("cutoff");
    QTest::addColumn<QString>("impedance");
    QTest::addColumn<QStringList>("frequencies"); // Text11, Text2, Text3; empty: none written
    QTest::addColumn<QString>("message");

    QTest::newRow("empty cut-off") << "" << "50" << QStringList{} << "Tipo non corrispondente";
    QTest::newRow("cut-off not a number") << "abc" << "50" << QStringList{} << "Tipo non corrispondente";
    QTest::newRow("empty impedance") << "50" << "" << QStringList{"65.5", "67.5", "97.5"}
                                     << "Tipo non corrispondente";
    QTest::newRow("impedance not a number") << "50" << "x50" << QStringList{"65.5", "67.5", "97.5"}
                                            << "Tipo non corrispondente";
    QTest::newRow("zero cut-off") << "0" << "50" << QStringList{"0", "0", "0"} << "Divisione per zero";
    QTest::newRow("zero impedance") << "50" << "0" << QStringList{"65.5", "67.5", "97.5"}
                                    << "Divisione per zero";
    // 1000 / (Z * f) beyond the double range.
    QTest::newRow("scale overflows") << "1e-160" << "1e-160"
                                     << QStringList{"1.31E-160", "1.35E-160", "1.95E-160"} << "Overflow";
}

void MainWindowTest::failureIsReportedAndTheWindowGoesOn()
{
    QFETCH(QString, cutoff);
    QFETCH(QString, impedance);
    QFETCH(QStringList, frequencies);
    QFETCH(QString, message);

    // Every output holds a typed text first, so a box written by mistake shows.
    for (const QString& name : outputBoxes)
        type(box(name), QStringLiteral("typed ") + name);
    const QStringList typed = outputTexts();
    type(box("Text1"), cutoff);
    type(box("Text12"), impedance);

    {
        const ui::test::ModalBoxAnswerer boxes;
        pressCalcola();

        QCOMPARE(boxes.seen().size(), 1);
        const ui::test::SeenBox& seen = boxes.seen().front();
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.title, ui::MainWindow::title());
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(seen.modality, Qt::ApplicationModal);
    }

    QStringList expected = typed;
    for (qsizetype i = 0; i < frequencies.size(); ++i)
        expected[i] = localised(frequencies[i]);
    QCOMPARE(outputTexts(), expected);
    QVERIFY(m_window->isVisible());
    QCOMPARE(box("Text1")->text(), cutoff);
    QCOMPARE(combo()->currentText(), QStringLiteral("35"));
    QCOMPARE(box("Text12")->text(), impedance);

    // The program goes on: mended inputs calculate as usual.
    type(box("Text1"), QStringLiteral("50"));
    type(box("Text12"), QStringLiteral("50"));
    const ui::test::ModalBoxAnswerer noBoxes;
    pressCalcola();
    QVERIFY(noBoxes.seen().isEmpty());
    QCOMPARE(box("Text8")->text(), localised(QStringLiteral("44.4")));
}

void MainWindowTest::typedOutputIsOverwrittenByTheNextCalculation()
{
    type(box("Text9"), QStringLiteral("1234"));
    QCOMPARE(box("Text9")->text(), QStringLiteral("1234"));
    pressCalcola();
    QCOMPARE(box("Text9")->text(), localised(QStringLiteral("0.181")));
}

void MainWindowTest::pickingFromTheListCalculatesNothing()
{
    combo()->setFocus();
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(combo(), Qt::Key_Down);
    QCOMPARE(combo()->currentText(), QStringLiteral("60"));
    QCOMPARE(outputTexts(), QStringList(10, QStringLiteral("0")));

    pressCalcola();
    QCOMPARE(box("Text2")->text(), localised(QStringLiteral("106.5")));
}

void MainWindowTest::tabCycle()
{
    QCOMPARE(QApplication::focusWidget(), box("Text1"));
    QStringList visited;
    for (int step = 0; step < 14; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // The combo box's text field holds the focus on the combo box's behalf.
        if (focus == combo()->lineEdit())
            focus = combo();
        visited << focus->objectName();
    }
    QCOMPARE(visited, (QStringList{"Text2", "Text3", "Combo1", "Text4", "Text5", "Text6", "Text7",
                                   "Text8", "Text9", "Text10", "Command1", "Text11", "Text12", "Text1"}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), box("Text12"));
}

void MainWindowTest::enterAndEscapeDoNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");

    for (const char* target : {"Text1", "Combo1", "Text12", "Text4"}) {
        QTest::addRow("Enter in %s", target) << target << int(Qt::Key_Return);
        QTest::addRow("keypad Enter in %s", target) << target << int(Qt::Key_Enter);
        QTest::addRow("Escape in %s", target) << target << int(Qt::Key_Escape);
    }
}

void MainWindowTest::enterAndEscapeDoNothing()
{
    QFETCH(QString, target);
    QFETCH(int, key);

    QWidget* widget = target == QLatin1String("Combo1") ? static_cast<QWidget*>(combo()->lineEdit())
                                                         : box(target);
    if (target == QLatin1String("Combo1"))
        setAttenuation(QStringLiteral("42"));
    widget->setFocus();

    const ui::test::ModalBoxAnswerer boxes;
    QTest::keyClick(widget, static_cast<Qt::Key>(key));

    QCOMPARE(outputTexts(), QStringList(10, QStringLiteral("0")));
    QVERIFY(boxes.seen().isEmpty());
    QVERIFY(m_window->isVisible());
    QCOMPARE(combo()->count(), 8);
    QCOMPARE(combo()->currentText(), target == QLatin1String("Combo1") ? QStringLiteral("42")
                                                                        : QStringLiteral("35"));
}

void MainWindowTest::longResultKeepsItsBoxAndShowsItsLeadingDigits()
{
    QLineEdit* c1 = box("Text4");
    const QRect place = c1->geometry();
    type(box("Text1"), QStringLiteral("145"));
    setAttenuation(QStringLiteral("50"));
    pressCalcola();

    QCOMPARE(c1->text(), localised(QStringLiteral("22.8965517241379")));
    QCOMPARE(c1->geometry(), place);
    QCOMPARE(c1->cursorPosition(), 0);
}

void MainWindowTest::clientAreaPlaceAndSize()
{
    QWidget* client = m_window->centralWidget();
    QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(105, 143));
    QCOMPARE(client->size(), QSize(684, 533));
    QVERIFY(m_window->menuBar()->isVisible());
    QVERIFY(m_window->menuBar()->geometry().bottom() < client->geometry().top());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Calcolo filtri a funzione ellittica"));
}

void MainWindowTest::resizingMovesNothing_data()
{
    QTest::addColumn<QSize>("clientSize");
    QTest::newRow("smaller than the drawing") << QSize(300, 200);
    QTest::newRow("larger") << QSize(1100, 900);
}

void MainWindowTest::resizingMovesNothing()
{
    QFETCH(QSize, clientSize);

    // Places in pixels from the twips of the window's tables (15 twips a pixel).
    const QList<std::pair<QString, QRect>> places{
        {"Text1", QRect(136, 46, 49, 19)},   {"Combo1", QRect(32, 184, 65, 21)},
        {"Text12", QRect(16, 416, 41, 19)},  {"Command1", QRect(504, 216, 73, 33)},
        {"Text2", QRect(168, 248, 49, 25)},  {"Text10", QRect(264, 320, 57, 19)},
        {"Frame1", QRect(432, 352, 225, 113)}, {"Label6", QRect(440, 40, 201, 65)},
    };
    const auto check = [&] {
        for (const auto& [name, place] : places) {
            auto* widget = m_window->findChild<QWidget*>(name);
            QVERIFY2(widget, qPrintable(name));
            QCOMPARE(widget->geometry(), place);
        }
    };
    check();
    m_window->resize(clientSize.width(), clientSize.height() + m_window->menuBar()->height());
    QTRY_COMPARE(m_window->centralWidget()->size(), clientSize);
    check();
    for (const QScrollBar* bar : m_window->findChildren<QScrollBar*>())
        QVERIFY(!bar->isVisible());
}

void MainWindowTest::everyElementIsNamed()
{
    const QStringList names{"Label9",    "Label5(0)", "Label5(1)", "Label5(2)", "Label5(3)",
                            "Label5(4)", "Label8(0)", "Label3",    "Label4",    "Label6",
                            "Label7",    "Label1",    "Label2",    "Image1(0)", "Image1(1)",
                            "Image1(3)", "Image2(0)", "Image2(1)", "Image2(2)", "Image3(0)",
                            "Image3(1)", "Image3(2)", "Frame1",    "Command1",  "Combo1"};
    for (const QString& name : names)
        QVERIFY2(m_window->findChild<QWidget*>(name), qPrintable(name));
    QCOMPARE(m_window->objectName(), QStringLiteral("Form1"));

    QStringList boxes = outputBoxes;
    boxes << "Text1" << "Text12";
    for (const QString& name : boxes)
        QVERIFY2(!box(name)->accessibleName().isEmpty(), qPrintable(name));
    QVERIFY(!combo()->accessibleName().isEmpty());
}

ELLITTICO_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
