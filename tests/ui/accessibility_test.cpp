// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_fixture.h"

#include <QAccessible>

#include <memory>

using namespace Qt::Literals::StringLiterals;

using forms::test::childNames;
using forms::test::interfaceOf;

// What a screen reader is offered of the program's windows, asked the way it asks: their names,
// and the chart's description. How the layer offers a window's controls is tested in tests/forms.
class AccessibilityTest final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function, and around each data row of one
    // that has rows.
    void init();
    void cleanup();

    void mainWindowsControlsAreHeardByTheirNames();
    void coilChartIsAWindowThatDescribesItsChart();

private:
    // Made anew for each run, so a value typed or a list opened in one test cannot reach the next.
    std::unique_ptr<ui::MainWindow> m_window;
};

void AccessibilityTest::init() {
    m_window = ui::test::openMainWindow();
    // A failure here keeps the test function from running, so the tests can use the window without
    // checking it again.
    QVERIFY(m_window);
}

void AccessibilityTest::cleanup() {
    m_window.reset();
}

void AccessibilityTest::mainWindowsControlsAreHeardByTheirNames() {
    QAccessibleInterface* form1 = interfaceOf(m_window.get());
    QVERIFY(form1);
    QCOMPARE(form1->text(QAccessible::Name), QStringLiteral("Calcolo filtri a funzione ellittica"));

    QAccessibleInterface* client = interfaceOf(m_window->centralWidget());
    QVERIFY(client);
    const QStringList names = childNames(*client);
    QVERIFY(names.contains(QStringLiteral("Calcola")));
    QVERIFY(names.contains(QStringLiteral("Simbologia")));
    QVERIFY(names.contains(QStringLiteral("Attenuazione in dB")));
    QVERIFY(names.contains(QStringLiteral("freq.di taglio")));

    // The legend: its two pictures are drawing, not objects.
    QAccessibleInterface* frame = interfaceOf(m_window->findChild<QWidget*>(u"Frame1"_s));
    QVERIFY(frame);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Simbologia"));
    QCOMPARE(childNames(*frame),
             (QStringList{QStringLiteral("Induttore in uH"), QStringLiteral("Capacità in pF")}));
}

void AccessibilityTest::coilChartIsAWindowThatDescribesItsChart() {
    QWidget* chart = ui::test::openChart(*m_window);
    QVERIFY(chart);
    // The window must be on screen before its state is read, as the check for invisibility below
    // depends on it.
    QVERIFY(QTest::qWaitForWindowExposed(chart));

    QAccessibleInterface* form2 = interfaceOf(chart);
    QVERIFY(form2);
    QCOMPARE(form2->role(), QAccessible::Window);
    QCOMPARE(form2->text(QAccessible::Name), QStringLiteral("induttori"));
    QVERIFY(!form2->state().invisible);
    // The chart is one picture: the description says what it shows.
    const QString description = form2->text(QAccessible::Description);
    // Fragments are checked, not the whole wording. They are decoded as UTF-8 because of the "µ",
    // and a missing one is named in the failure message.
    for (const char* part :
         {"µH", "spire", "A", "F", "diametro interno", "swg", "1 dia", "CW", "terminali"})
        QVERIFY2(description.contains(QString::fromUtf8(part)), part);
    // With no children, the drawn texts and symbols can reach a reader through the description
    // alone.
    QCOMPARE(form2->childCount(), 0);

    // A window of the application, beside Form1, not inside it.
    QAccessibleInterface* application = form2->parent();
    QVERIFY(application);
    QCOMPARE(application->role(), QAccessible::Application);
    // The link must hold both ways: the application is the chart's parent and also lists it among
    // its children.
    QVERIFY(application->indexOfChild(form2) >= 0);
}

ELLITTICO_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
