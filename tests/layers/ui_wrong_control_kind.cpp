// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: Text1's row is a text box, and the window cannot take it for a combo box.
#include "forms/windows/form_controls.h"

#include "ui/main_window_table.h"

#include <QComboBox>
#include <QLineEdit>

int itemsOf(const forms::FormControls<ui::form1::table>& controls) {
    QComboBox& combo = controls.get<ui::form1::Control::Text1>();
    return combo.count();
}

int main() {
    return 0;
}
