// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/form_combo_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

namespace forms {

namespace {

// The list comes first, then the text field of an editable box.
constexpr int listIndex = 0;
constexpr int fieldIndex = 1;

} // namespace

FormComboAccessible::FormComboAccessible(QComboBox* combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox) {}

QComboBox& FormComboAccessible::combo() const {
    return *static_cast<QComboBox*>(widget());
}

int FormComboAccessible::childCount() const {
    return combo().lineEdit() ? 2 : 1;
}

QAccessibleInterface* FormComboAccessible::child(int index) const {
    if (index == listIndex)
        return QAccessible::queryAccessibleInterface(combo().view());
    if (index == fieldIndex && combo().lineEdit())
        return QAccessible::queryAccessibleInterface(combo().lineEdit());
    return nullptr;
}

int FormComboAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    if (child->object() == combo().view())
        return listIndex;
    if (combo().lineEdit() && child->object() == combo().lineEdit())
        return fieldIndex;
    return -1;
}

QAccessibleInterface* FormComboAccessible::childAt(int x, int y) const {
    const QLineEdit* field = combo().lineEdit();
    if (!field || !field->isVisible())
        return nullptr;
    const QRect onScreen(field->mapToGlobal(QPoint(0, 0)), field->size());
    return onScreen.contains(x, y) ? child(fieldIndex) : nullptr;
}

QAccessibleInterface* FormComboAccessible::focusChild() const {
    // The box holds the focus for its text field, which is what the user types into.
    return combo().lineEdit() ? child(fieldIndex) : nullptr;
}

QString FormComboAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Value:
        return combo().currentText();
    case QAccessible::Accelerator:
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    case QAccessible::Name: {
        // A box with no name of its own nor a label's is heard by what it holds.
        const QString name = QAccessibleWidget::text(kind);
        return name.isEmpty() ? combo().currentText() : name;
    }
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessible::State FormComboAccessible::state() const {
    QAccessible::State shown = QAccessibleWidget::state();
    shown.expandable = true;
    // The list's view is made the first time it is asked for: one not made yet is not open.
    const auto* list = combo().findChild<const QAbstractItemView*>();
    shown.expanded = list && list->isVisible();
    return shown;
}

QStringList FormComboAccessible::actionNames() const {
    return {showMenuAction(), pressAction()};
}

QString FormComboAccessible::localizedActionDescription(const QString& actionName) const {
    if (actionName == showMenuAction() || actionName == pressAction())
        return QComboBox::tr("Open the combo box selection popup");
    return {};
}

void FormComboAccessible::doAction(const QString& actionName) {
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (combo().view() && combo().view()->isVisible())
        combo().hidePopup();
    else
        combo().showPopup();
}

QStringList FormComboAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

} // namespace forms
