#pragma once

#include <QLineEdit>

namespace ui::forms {

// A text box of the forms, the combo box's text field too. The keypad's decimal key types the
// decimal separator of the user's regional settings, whichever of point and comma the keyboard
// layout gives it, as spreadsheets do; every other key, and pasted text, is taken as it is.
class FormTextBox final : public QLineEdit {
public:
    FormTextBox(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui::forms
