// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_fixture.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Checks the main window's menu bar and the two things its commands open: an information box and a
// separate chart window. init() opens a new main window for each test or data row, and cleanup()
// destroys it and insists that no chart window is left. openChart() returns the chart, so the
// tests can compare pointers to see that one window is reused. Together they fix when the chart
// keeps its place and when it returns to its stored one.
const QString informationText = QStringLiteral(
    "Calcolo di in filtro passa basso che ha integrato due notch sulle frequenze armoniche "
    "indesiderate. Per far corrispondere il notch sulla frequenza da eliminare provare e cambiare "
    "il valore in DB a parit\u00e0 di frequenza. Il risultato saranno i valori delle capacit\u00e0 "
    "e "
    "delle induttanze necessarie alla realizzazione di tale filtro. Buon lavoro.");

using ui::test::chartWindows;
using ui::test::menuItem;
using ui::test::openChart;

} // namespace

class MenuCommandsTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuBarStructure();
    void barCommandsAnswerTheMouse();
    void costruireBobineAnswersTheKeyboard();
    void infoShowsTheWholeTextAndKeepsTheWindow();
    void coilChartWindowSettings();
    void coilChartTwiceIsOneWindowMadeActive();
    void reopenedChartComesBackAtItsStoredGeometry_data();
    void reopenedChartComesBackAtItsStoredGeometry();
    void shownAgainWhileOpenKeepsWhereTheUserPutIt();
    void minimisingTheMainWindowLeavesTheChart();

private:
    // Owns the main window of the running test. Resetting it has to take the chart along, as
    // cleanup() checks.
    std::unique_ptr<ui::MainWindow> m_window;
};

void MenuCommandsTest::init() {
    m_window = ui::test::openMainWindow();
    QVERIFY(m_window);
}

void MenuCommandsTest::cleanup() {
    m_window.reset(); // takes its Form2 with it
    // The chart has no parent widget that would delete it, so this check catches one that outlives
    // its main window and would be counted in the next test.
    QVERIFY(chartWindows().isEmpty());
}

void MenuCommandsTest::menuBarStructure() {
    const QList<QAction*> bar = m_window->menuBar()->actions();
    // Has to hold before the entries are read by index below; a wrong count leaves the function
    // here.
    QCOMPARE(bar.size(), 3);

    QStringList names;
    QStringList captions;
    for (const QAction* entry : bar) {
        names << entry->objectName();
        captions << entry->text();
    }
    QCOMPARE(names, (QStringList{u"file"_s, u"info"_s, u"bob"_s}));
    QCOMPARE(captions, (QStringList{u"File"_s, u"Info"_s, u"Costruire bobine"_s}));

    QVERIFY(bar[0]->menu());
    QVERIFY(!bar[1]->menu()); // commands right on the bar, no drop-down
    QVERIFY(!bar[2]->menu());
    const QList<QAction*> file = bar[0]->menu()->actions();
    QCOMPARE(file.size(), 1);
    QCOMPARE(file[0]->objectName(), QStringLiteral("chiudi"));
    QCOMPARE(file[0]->text(), QStringLiteral("Chiudi"));

    for (const QAction* entry : {bar[0], bar[1], bar[2], file[0]}) {
        QVERIFY2(entry->shortcut().isEmpty(), qPrintable(entry->objectName()));
        // Qt reads an ampersand in a menu text as the mark of an access key, so this rules out
        // such keys on all four entries.
        QVERIFY2(!entry->text().contains(QLatin1Char('&')), qPrintable(entry->objectName()));
        QVERIFY(entry->isEnabled());
        QVERIFY(entry->isVisible());
        QVERIFY(!entry->isCheckable());
    }
}

void MenuCommandsTest::barCommandsAnswerTheMouse() {
    QMenuBar* bar = m_window->menuBar();
    // actionGeometry() is in the menu bar's own coordinates, which is what mouseClick() expects
    // for a click on the bar.
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(&menuItem(*m_window, "bob")).center());
    QCOMPARE(chartWindows().size(), 1);
    QVERIFY(chartWindows().front()->isVisible());

    // The chart just opened may have taken the activation, so the main window is made active again
    // before its bar gets the next click.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const ui::test::ModalBoxAnswerer boxes;
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(&menuItem(*m_window, "info")).center());
    // Polled because the box may appear only after the click has returned.
    QTRY_COMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen().front().icon, QMessageBox::Information);
}

// Alt, then along the bar to "Costruire bobine", and Enter.
void MenuCommandsTest::costruireBobineAnswersTheKeyboard() {
    QLineEdit& cutoff = ui::test::box(*m_window, u"Text1"_s);
    // The Alt key is sent to this box, so it needs the focus first, as when the user is typing.
    cutoff.setFocus();
    QTRY_VERIFY(cutoff.hasFocus());
    QMenuBar* bar = m_window->menuBar();

    // Alt pressed and released with no other key between moves the keyboard to the menu bar and
    // selects its first entry.
    QTest::keyPress(&cutoff, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(&cutoff, Qt::Key_Alt, Qt::NoModifier);
    // Two steps to the right lead from "File" over "Info" to "Costruire bobine". The selected
    // entry is checked before Enter, so a wrong step isn't mistaken for a command that failed.
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction(), &menuItem(*m_window, "bob"));
    QTest::keyClick(bar, Qt::Key_Return);
    QCOMPARE(chartWindows().size(), 1);
    QVERIFY(chartWindows().front()->isVisible());
}

void MenuCommandsTest::infoShowsTheWholeTextAndKeepsTheWindow() {
    QLineEdit& c1 = ui::test::box(*m_window, QStringLiteral("Text4"));
    QLineEdit& cutoff = ui::test::box(*m_window, QStringLiteral("Text1"));
    // Neither text is a result of a calculation, so any recalculation or reset by the command
    // would show in the checks at the end.
    c1.setText(QStringLiteral("typed"));
    cutoff.setText(QStringLiteral("7,1"));

    const ui::test::ModalBoxAnswerer boxes;
    menuItem(*m_window, "info").trigger();

    QCOMPARE(boxes.seen().size(), 1);
    const ui::test::SeenBox& box = boxes.seen().front();
    QCOMPARE(informationText.size(), 340);
    QCOMPARE(box.text, informationText);
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.title, QStringLiteral("Calcolo filtri a funzione ellittica"));
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QCOMPARE(box.owner, m_window.get());

    QVERIFY(m_window->isVisible());
    QCOMPARE(c1.text(), QStringLiteral("typed"));
    QCOMPARE(cutoff.text(), QStringLiteral("7,1"));
}

void MenuCommandsTest::coilChartWindowSettings() {
    QVERIFY(chartWindows().isEmpty()); // not made before the first "Costruire bobine"
    // The empty list before this call and the window after it show that the chart is made on
    // demand.
    QWidget* chart = openChart(*m_window);
    QVERIFY(chart);
    QVERIFY(chart->isWindow());
    QVERIFY(!chart->parentWidget()); // no owner
    QVERIFY(!chart->isModal());
    QCOMPARE(chart->windowTitle(), QStringLiteral("induttori"));
    QVERIFY(!chart->windowIcon().isNull());
    // Its own icon, not the main window's that the application lends every other window.
    const QImage::Format format = QImage::Format_ARGB32;
    // Images of different formats compare as unequal, so both sides are converted first. The ratio
    // of 1.0 asks for 32 by 32 real pixels whatever the screen's scaling.
    QCOMPARE(chart->windowIcon().pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(format),
             QImage(QStringLiteral(":/coil_window_icon-32.png")).convertToFormat(format));
    QCOMPARE(chart->geometry(), QRect(118, 124, 371, 533));
    QVERIFY(!chart->findChild<QMenuBar*>());
    // The chart is not modal, so the main window must stay usable beside it.
    QVERIFY(m_window->isEnabled());
}

void MenuCommandsTest::coilChartTwiceIsOneWindowMadeActive() {
    QWidget* chart = openChart(*m_window);
    QVERIFY(chart);
    QVERIFY(QTest::qWaitForWindowActive(chart));

    // The user goes back to the main window, then asks for the chart again.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The same pointer means that the existing window was brought forward and no second one was
    // made.
    QCOMPARE(openChart(*m_window), chart);
    QVERIFY(QTest::qWaitForWindowActive(chart));
    QCOMPARE(chartWindows().size(), 1);
}

void MenuCommandsTest::reopenedChartComesBackAtItsStoredGeometry_data() {
    QTest::addColumn<bool>("maximised");
    QTest::newRow("moved and resized") << false;
    QTest::newRow("maximised") << true;
}

void MenuCommandsTest::reopenedChartComesBackAtItsStoredGeometry() {
    QFETCH(bool, maximised);

    QWidget* chart = openChart(*m_window);
    QVERIFY(chart);
    const QRect stored = chart->geometry();
    if (maximised)
        chart->showMaximized();
    else
        chart->setGeometry(400, 300, 200, 150);
    // Maximising can take effect later, so the change is awaited. Without it the comparison with
    // the stored place could pass on a window that never moved.
    QTRY_VERIFY(chart->geometry() != stored);

    // Closing only hides the chart: the object stays alive, and the next openChart() has to return
    // the same pointer.
    QVERIFY(chart->close());
    QVERIFY(!chart->isVisible());
    QVERIFY(m_window->isVisible()); // closing the chart leaves the main window

    QCOMPARE(openChart(*m_window), chart);
    QVERIFY(chart->isVisible());
    QVERIFY(!chart->isMaximized());
    QCOMPARE(chart->geometry(), stored);
    // At 15 twips a pixel, 1770 / 15 gives 118 and 1860 / 15 gives 124.
    QCOMPARE(stored, QRect(118, 124, 371, 533)); // the client area 1770, 1860 twips from the corner
}

void MenuCommandsTest::shownAgainWhileOpenKeepsWhereTheUserPutIt() {
    QWidget* chart = openChart(*m_window);
    QVERIFY(chart);
    const QRect moved(400, 300, 200, 150);
    chart->setGeometry(moved);
    // Unlike the reopening test, the chart isn't closed in between, so asking for it again must
    // not put it back at its stored place.
    QCOMPARE(openChart(*m_window), chart);
    QCOMPARE(chart->geometry(), moved);
}

void MenuCommandsTest::minimisingTheMainWindowLeavesTheChart() {
    QWidget* chart = openChart(*m_window);
    QVERIFY(chart);
    m_window->showMinimized();
    // A window owned by the main window would be hidden along with it. The chart has no owner, so
    // it stays on the screen.
    QVERIFY(chart->isVisible());
    QVERIFY(!chart->isMinimized());
}

ELLITTICO_UI_TEST_MAIN(MenuCommandsTest)
#include "menu_commands_test.moc"
