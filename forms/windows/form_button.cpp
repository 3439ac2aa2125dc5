// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_button.h"

#include <QKeyEvent>

namespace forms {

FormButton::FormButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    setDefault(false);
}

void FormButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Qt presses a button on Enter only when it is a default one.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key presses once, not once for every repeat.
    if (!event->isAutoRepeat())
        click();
}

} // namespace forms
