/*
 * Keys go to QLineEdit unchanged, except a keypad point or comma differing from the system
 * separator, which is replayed as a substitute event.
 */
#include "ui/forms/form_text_box.h"

#include <QKeyEvent>
#include <QLocale>

namespace ui::forms {

FormTextBox::FormTextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void FormTextBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool keypadDecimal = event->modifiers().testFlag(Qt::KeypadModifier) &&
                               (typed == QLatin1String(".") || typed == QLatin1String(","));
    const QString separator = QLocale::system().decimalPoint();
    if (!keypadDecimal || typed == separator) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // QKeyEvent has no setter for its text; under a comma locale, "." is resent as ",".
    QKeyEvent regional(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                       event->nativeVirtualKey(), event->nativeModifiers(), separator,
                       event->isAutoRepeat(), event->count(), event->device());
    QLineEdit::keyPressEvent(&regional);
    // Qt looks at the original event, so without this an ignored key would not reach the parent.
    event->setAccepted(regional.isAccepted());
}

} // namespace ui::forms
