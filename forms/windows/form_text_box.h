// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace forms {

// A text box of the forms, the combo box's text field too. The keypad's decimal key types the
// decimal separator of the user's regional settings, whichever of point and comma the keyboard
// layout gives it, as spreadsheets do; every other key, and pasted text, is taken as it is.
// The box's face draws its text alone until the text holds a character the face lacks; from then
// on the other installed faces supply such characters.
class FormTextBox final : public QLineEdit {
public:
    FormTextBox(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void coverText(const QString& text);
};

} // namespace forms
