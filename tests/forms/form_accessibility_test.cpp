// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/drawing_layer.h"
#include "forms/windows/form_texts.h"
#include "forms_test_fixture.h"
#include "tiny_window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

#include <memory>

using namespace Qt::Literals::StringLiterals;

using forms::test::childNames;
using forms::test::interfaceOf;

// What a screen reader is offered of a window of the forms, asked the way it asks.
class FormAccessibilityTest final : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before, and cleanup after, every test function and every data row, so each
    // starts from a window nobody has touched; comboBoxStateLeavesItsListUnmade depends on that.
    void init();
    void cleanup();

    void windowHoldsItsClientAreaAndMenuBar();
    void nothingDrawnIsOffered();
    void frameIsAGroupOfItsTwoLabels();
    void comboBoxIsHeardByItsNameAndItsValue_data();
    void comboBoxIsHeardByItsNameAndItsValue();
    void comboBoxListOpensByItsAction();
    void comboBoxStateLeavesItsListUnmade();

private:
    // Looks the box up by its object name at each call. The reference is good only until cleanup
    // destroys the window.
    [[nodiscard]] QComboBox& combo() const {
        return forms::test::child<QComboBox>(*m_window, u"Combo1"_s);
    }

    std::unique_ptr<forms::test::TinyWindowWithMenu> m_window;
};

void FormAccessibilityTest::init() {
    m_window = std::make_unique<forms::test::TinyWindowWithMenu>();
    forms::fillList(combo(), {u"35"_s, u"40"_s, u"45"_s, u"50"_s});
    m_window->show();
    // Keyboard focus follows the active window, and the combo box tests check focus. When this
    // fails in init, QtTest skips the test function itself.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void FormAccessibilityTest::cleanup() {
    m_window.reset();
}

void FormAccessibilityTest::windowHoldsItsClientAreaAndMenuBar() {
    QAccessibleInterface* window = interfaceOf(m_window.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Finestra di prova"));

    QList<QAccessible::Role> roles;
    for (int i = 0; i < window->childCount(); ++i) {
        const QAccessibleInterface* child = window->child(i);
        QVERIFY(child);
        roles << child->role();
    }
    // Two children with both roles among them means one of each, in either order.
    QCOMPARE(roles.size(), 2);
    QVERIFY(roles.contains(QAccessible::MenuBar));
    QVERIFY(roles.contains(QAccessible::Client));
    // The roles were gathered in child order, so the position of Client among them is that child's
    // index, which indexOfChild must give back.
    QCOMPARE(window->indexOfChild(interfaceOf(m_window->centralWidget())),
             int(roles.indexOf(QAccessible::Client)));
}

void FormAccessibilityTest::nothingDrawnIsOffered() {
    // Under the client area: the labels, boxes, combo box, button and frame, each named;
    // none of the painted layers, which would be heard as nameless objects.
    QAccessibleInterface* client = interfaceOf(m_window->centralWidget());
    QVERIFY(client);
    // A child of any other role fails the test, which is how a painted layer with no role would be
    // caught.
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
        // The accessible name is what is missing here, so the message falls back on the object
        // name.
        QVERIFY2(!name.isEmpty(), qPrintable(object->objectName()));
        QVERIFY(!child->state().invisible);
        // Going down by index and back by indexOfChild must agree, and the parent must lead back
        // up; parents are compared by the object behind them, not by the interface's address.
        QCOMPARE(client->indexOfChild(child), i);
        QAccessibleInterface* parent = child->parent();
        QVERIFY(parent);
        QCOMPARE(parent->object(), m_window->centralWidget());
        names << name;
    }
    // By the caption, the box's own name, or the group's caption.
    QVERIFY(names.contains(QStringLiteral("Vai")));
    QVERIFY(names.contains(QStringLiteral("Legenda")));
    QVERIFY(names.contains(QStringLiteral("scelta")));
    QVERIFY(names.contains(QStringLiteral("ingresso")));
    QVERIFY(names.contains(QStringLiteral("Etichetta")));

    // Events about a layer itself, its showing for one, name nothing a reader would present.
    int layers = 0;
    // The search covers descendants at every depth, so a layer inside another widget is checked
    // too, while the loop above saw only the client area's own children.
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        if (!dynamic_cast<forms::DrawingLayer*>(widget))
            continue;
        ++layers;
        const QAccessibleInterface* drawn = interfaceOf(widget);
        QVERIFY(drawn);
        QCOMPARE(drawn->role(), QAccessible::NoRole);
        QVERIFY(drawn->state().invisible);
    }
    // Without this the loop would also pass on a window where it found no layer.
    QVERIFY(layers > 0);
}

void FormAccessibilityTest::frameIsAGroupOfItsTwoLabels() {
    QAccessibleInterface* frame = interfaceOf(m_window->findChild<QWidget*>(u"Frame1"_s));
    QVERIFY(frame);
    QCOMPARE(frame->role(), QAccessible::Grouping);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Legenda"));
    // The picture beside them is drawing, not an object.
    QCOMPARE(childNames(*frame),
             (QStringList{QStringLiteral("Bobina"), QStringLiteral("Condensatore")}));
    for (int i = 0; i < frame->childCount(); ++i) {
        QAccessibleInterface* label = frame->child(i);
        QVERIFY(label);
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(frame->indexOfChild(label), i);
    }
}

void FormAccessibilityTest::comboBoxIsHeardByItsNameAndItsValue_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("value");
    // An empty "how" does nothing to the box: 35 is the first entry init put in its list.
    QTest::newRow("as loaded") << ""
                               << "35";
    // 42,5 is not in the list, so the value has to come from the text field.
    QTest::newRow("typed") << "type"
                           << "42,5";
    QTest::newRow("picked from the list") << "pick"
                                          << "45";
}

void FormAccessibilityTest::comboBoxIsHeardByItsNameAndItsValue() {
    QFETCH(QString, how);
    QFETCH(QString, value);

    QComboBox& combo = this->combo();
    if (how == QLatin1String("type")) {
        QVERIFY(combo.lineEdit());
        forms::test::enterText(*combo.lineEdit(), value);
    } else if (how == QLatin1String("pick")) {
        combo.setFocus();
        // Each Down moves the choice one entry on without opening the list: from 35 to 40, then to
        // 45.
        QTest::keyClick(&combo, Qt::Key_Down);
        QTest::keyClick(&combo, Qt::Key_Down);
    }
    // Every row ends with the focus on the box, the untouched one included, since focusChild is
    // asked for below.
    combo.setFocus();

    QAccessibleInterface* box = interfaceOf(&combo);
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::ComboBox);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("scelta"));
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
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("scelta"));
    QCOMPARE(field->text(QAccessible::Value), value);
    QCOMPARE(box->indexOfChild(field), 1);
    // An index past the last child must give null.
    QVERIFY(!box->child(2));

    // Focus given to an editable combo box belongs to its line edit, so that is the child
    // expected. The focused state may be reported by either interface.
    QAccessibleInterface* focused = box->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->object(), combo.lineEdit());
    QVERIFY(box->state().focused || field->state().focused);
}

void FormAccessibilityTest::comboBoxListOpensByItsAction() {
    QComboBox& combo = this->combo();
    QAccessibleInterface* box = interfaceOf(&combo);
    QVERIFY(box);
    QAccessibleActionInterface* actions = box->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    QVERIFY(box->state().expandable);
    QVERIFY(!box->state().expanded);

    // The same action opens the list and, done again, closes it. The popup may come or go only
    // once events are handled, hence the waits. Nothing is picked in between, so the value is
    // still 35 at the end.
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(combo.view()->isVisible());
    QVERIFY(box->state().expanded);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!combo.view()->isVisible());
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("35"));
}

void FormAccessibilityTest::comboBoxStateLeavesItsListUnmade() {
    // A browser's mirror asks for the state at every change: a list nobody opened is not made
    // for it, before the first frame or after.
    QComboBox& combo = this->combo();
    // The list is looked for with findChild because view() would itself make it: QComboBox builds
    // its popup on demand. With none here and none after state() is asked, the asking is shown to
    // have made nothing.
    QVERIFY(!combo.findChild<QAbstractItemView*>());
    QAccessibleInterface* box = interfaceOf(&combo);
    QVERIFY(box);
    QVERIFY(box->state().expandable);
    QVERIFY(!box->state().expanded);
    QVERIFY(!combo.findChild<QAbstractItemView*>());
}

ELLITTICO_FORMS_TEST_MAIN(FormAccessibilityTest)
#include "form_accessibility_test.moc"
