// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/drawing_layer.h"
#include "widget_test_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

QAccessibleInterface* interfaceOf(QObject* object) {
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

QStringList childNames(const QAccessibleInterface& parent) {
    QStringList names;
    for (int i = 0; i < parent.childCount(); ++i) {
        const QAccessibleInterface* child = parent.child(i);
        names << (child ? child->text(QAccessible::Name) : QStringLiteral("<none>"));
    }
    return names;
}

} // namespace

// What a screen reader is offered of the windows, asked the way it asks.
class AccessibilityTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainWindowHoldsItsClientAreaAndMenuBar();
    void nothingDrawnIsOffered();
    void legendIsAGroupOfItsTwoLabels();
    void attenuationIsHeardByItsNameAndItsValue_data();
    void attenuationIsHeardByItsNameAndItsValue();
    void attenuationListOpensByItsAction();
    void coilChartIsAWindowThatDescribesItsChart();

private:
    std::unique_ptr<ui::MainWindow> m_window;
};

void AccessibilityTest::init() {
    m_window = ui::test::openMainWindow();
    QVERIFY(m_window);
}

void AccessibilityTest::cleanup() {
    m_window.reset();
}

void AccessibilityTest::mainWindowHoldsItsClientAreaAndMenuBar() {
    QAccessibleInterface* form1 = interfaceOf(m_window.get());
    QVERIFY(form1);
    QCOMPARE(form1->role(), QAccessible::Window);
    QCOMPARE(form1->text(QAccessible::Name), QStringLiteral("Calcolo filtri a funzione ellittica"));

    QList<QAccessible::Role> roles;
    for (int i = 0; i < form1->childCount(); ++i) {
        const QAccessibleInterface* child = form1->child(i);
        QVERIFY(child);
        roles << child->role();
    }
    QCOMPARE(roles.size(), 2);
    QVERIFY(roles.contains(QAccessible::MenuBar));
    QVERIFY(roles.contains(QAccessible::Client));
    QCOMPARE(form1->indexOfChild(interfaceOf(m_window->centralWidget())),
             int(roles.indexOf(QAccessible::Client)));
}

void AccessibilityTest::nothingDrawnIsOffered() {
    // Under the client area: the labels, boxes, combo box, button and legend frame, each named;
    // none of the painted layers, which would be heard as nameless objects.
    QAccessibleInterface* client = interfaceOf(m_window->centralWidget());
    QVERIFY(client);
    const QList<QAccessible::Role> offered{QAccessible::StaticText, QAccessible::EditableText,
                                           QAccessible::ComboBox, QAccessible::PushButton,
                                           QAccessible::Grouping};
    QStringList names;
    for (int i = 0; i < client->childCount(); ++i) {
        QAccessibleInterface* child = client->child(i);
        QVERIFY(child);
        const QString name = child->text(QAccessible::Name);
        QVERIFY2(offered.contains(child->role()),
                 qPrintable(QStringLiteral("role %1 for '%2'").arg(child->role()).arg(name)));
        const QObject* object = child->object();
        QVERIFY(object);
        QVERIFY2(!name.isEmpty(), qPrintable(object->objectName()));
        QVERIFY(!child->state().invisible);
        QCOMPARE(client->indexOfChild(child), i);
        QAccessibleInterface* parent = child->parent();
        QVERIFY(parent);
        QCOMPARE(parent->object(), m_window->centralWidget());
        names << name;
    }
    QVERIFY(names.contains(QStringLiteral("Calcola")));
    QVERIFY(names.contains(QStringLiteral("Simbologia")));
    QVERIFY(names.contains(QStringLiteral("Attenuazione in dB")));
    QVERIFY(names.contains(QStringLiteral("freq.di taglio")));

    // Events about a layer itself, its showing for one, name nothing a reader would present.
    int layers = 0;
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        if (!dynamic_cast<forms::DrawingLayer*>(widget))
            continue;
        ++layers;
        const QAccessibleInterface* drawn = interfaceOf(widget);
        QVERIFY(drawn);
        QCOMPARE(drawn->role(), QAccessible::NoRole);
        QVERIFY(drawn->state().invisible);
    }
    QVERIFY(layers > 0);
}

void AccessibilityTest::legendIsAGroupOfItsTwoLabels() {
    QAccessibleInterface* frame = interfaceOf(m_window->findChild<QWidget*>(u"Frame1"_s));
    QVERIFY(frame);
    QCOMPARE(frame->role(), QAccessible::Grouping);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Simbologia"));
    // The two pictures of the key are drawing, not objects.
    QCOMPARE(childNames(*frame),
             (QStringList{QStringLiteral("Induttore in uH"), QStringLiteral("Capacità in pF")}));
    for (int i = 0; i < frame->childCount(); ++i) {
        QAccessibleInterface* label = frame->child(i);
        QVERIFY(label);
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(frame->indexOfChild(label), i);
    }
}

void AccessibilityTest::attenuationIsHeardByItsNameAndItsValue_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("value");
    QTest::newRow("as loaded") << ""
                               << "35";
    QTest::newRow("typed") << "type"
                           << "42,5";
    QTest::newRow("picked from the list") << "pick"
                                          << "45";
}

void AccessibilityTest::attenuationIsHeardByItsNameAndItsValue() {
    QFETCH(QString, how);
    QFETCH(QString, value);

    QComboBox& combo = ui::test::combo1(*m_window);
    if (how == QLatin1String("type")) {
        QVERIFY(combo.lineEdit());
        ui::test::enterText(*combo.lineEdit(), value);
    } else if (how == QLatin1String("pick")) {
        combo.setFocus();
        QTest::keyClick(&combo, Qt::Key_Down);
        QTest::keyClick(&combo, Qt::Key_Down);
    }
    combo.setFocus();

    QAccessibleInterface* box = interfaceOf(&combo);
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::ComboBox);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Attenuazione in dB"));
    QCOMPARE(box->text(QAccessible::Value), value);

    // The list, then the text field, which is heard by the box's name and holds its value.
    QCOMPARE(box->childCount(), 2);
    QAccessibleInterface* list = box->child(0);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(box->indexOfChild(list), 0);
    QAccessibleInterface* field = box->child(1);
    QVERIFY(field);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->object(), combo.lineEdit());
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Attenuazione in dB"));
    QCOMPARE(field->text(QAccessible::Value), value);
    QCOMPARE(box->indexOfChild(field), 1);
    QVERIFY(!box->child(2));

    QAccessibleInterface* focused = box->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->object(), combo.lineEdit());
    QVERIFY(box->state().focused || field->state().focused);
}

void AccessibilityTest::attenuationListOpensByItsAction() {
    QComboBox& combo = ui::test::combo1(*m_window);
    QAccessibleInterface* box = interfaceOf(&combo);
    QVERIFY(box);
    QAccessibleActionInterface* actions = box->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    QVERIFY(box->state().expandable);
    QVERIFY(!box->state().expanded);

    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(combo.view()->isVisible());
    QVERIFY(box->state().expanded);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!combo.view()->isVisible());
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("35"));
}

void AccessibilityTest::coilChartIsAWindowThatDescribesItsChart() {
    QWidget* chart = ui::test::openChart(*m_window);
    QVERIFY(chart);
    QVERIFY(QTest::qWaitForWindowExposed(chart));

    QAccessibleInterface* form2 = interfaceOf(chart);
    QVERIFY(form2);
    QCOMPARE(form2->role(), QAccessible::Window);
    QCOMPARE(form2->text(QAccessible::Name), QStringLiteral("induttori"));
    QVERIFY(!form2->state().invisible);
    // The chart is one picture: the description says what it shows.
    const QString description = form2->text(QAccessible::Description);
    for (const char* part :
         {"µH", "spire", "A", "F", "diametro interno", "swg", "1 dia", "CW", "terminali"})
        QVERIFY2(description.contains(QString::fromUtf8(part)), part);
    QCOMPARE(form2->childCount(), 0);

    // A window of the application, beside Form1, not inside it.
    QAccessibleInterface* application = form2->parent();
    QVERIFY(application);
    QCOMPARE(application->role(), QAccessible::Application);
    QVERIFY(application->indexOfChild(form2) >= 0);
}

ELLITTICO_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
