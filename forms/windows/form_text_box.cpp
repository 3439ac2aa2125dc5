// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_text_box.h"

#include "compat/algorithm.h"
#include "forms/windows/regional_settings.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>
#include <limits>

namespace forms {

// Text box input takes two separate paths here. Key presses may have their text swapped for the
// regional decimal separator before QLineEdit handles them. Changed text, text being composed and
// a new font all lead to coverText, which lets other faces in once the box's own face lacks a
// character.
FormTextBox::FormTextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    setMaxLength(std::numeric_limits<int>::max()); // Qt's default stops at 32767
    connect(this, &QLineEdit::textChanged, this, &FormTextBox::coverText);
    // The base constructor set this text before the connection existed, so it is checked by hand.
    coverText(text);
}

void FormTextBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool keypadDecimal = event->modifiers().testFlag(Qt::KeypadModifier) &&
                               (typed == QLatin1String(".") || typed == QLatin1String(","));
    const QString separator = regionalDecimalPoint();
    if (!keypadDecimal || typed == separator) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Only the text differs: with a comma as separator, a keypad "." arrives as ",".
    QKeyEvent regional(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                       event->nativeVirtualKey(), event->nativeModifiers(), separator,
                       event->isAutoRepeat(), event->count(), event->device());
    QLineEdit::keyPressEvent(&regional);
    // Qt looks at the original event to decide whether the key goes on to the parent.
    event->setAccepted(regional.isAccepted());
}

void FormTextBox::inputMethodEvent(QInputMethodEvent* event) {
    // What is being composed shows before it becomes text.
    coverText(event->preeditString());
    QLineEdit::inputMethodEvent(event);
}

void FormTextBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        coverText(text());
    QLineEdit::changeEvent(event);
}

void FormTextBox::coverText(const QString& text) {
    const QFont face = font();
    // setFont below comes back here through changeEvent; the cleared flag ends that second pass.
    if (!(face.styleStrategy() & QFont::NoFontMerging))
        return;
    // Asking the installed faces which of them hold a character costs milliseconds: done only
    // for a text that needs it.
    const QFontMetrics metrics(face);
    // As UCS-4, a surrogate pair is looked up as one character.
    const QList<uint> characters = text.toUcs4();
    const bool drawnWhole = compat::ranges::all_of(
        characters, [&](uint character) { return metrics.inFontUcs4(character); });
    if (drawnWhole)
        return;
    QFont merged = face;
    merged.setStyleStrategy(QFont::StyleStrategy(face.styleStrategy() & ~QFont::NoFontMerging));
    setFont(merged);
}

} // namespace forms
