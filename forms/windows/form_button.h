// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace forms {

// A command button of the forms. While it has the focus, Enter presses it as Space does; it is
// never a default button, so Enter anywhere else presses nothing.
class FormButton final : public QPushButton {
public:
    FormButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace forms
