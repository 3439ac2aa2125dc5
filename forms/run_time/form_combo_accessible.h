// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace forms {

// What a screen reader is offered of a combo box: its name and, apart from it, its value (the
// text it holds), its list and its text field, and the action that opens the list. Qt's own
// interface gives the value for the name on Linux, so a named box would be heard by its value.
class FormComboAccessible final : public QAccessibleWidget {
public:
    explicit FormComboAccessible(QComboBox* combo);

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface* focusChild() const override;
    [[nodiscard]] QString text(QAccessible::Text kind) const override;
    [[nodiscard]] QAccessible::State state() const override;

    [[nodiscard]] QStringList actionNames() const override;
    [[nodiscard]] QString localizedActionDescription(const QString& actionName) const override;
    void doAction(const QString& actionName) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    [[nodiscard]] QComboBox& combo() const;
};

} // namespace forms
