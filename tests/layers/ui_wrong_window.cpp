// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: a window's controls answer its own keys only, never another window's.
#include "forms/windows/form_controls.h"
#include "forms/windows/form_table.h"

#include "ui/main_window_table.h"

#include <QLineEdit>

namespace {

// Another window's keys, holding a text box as Form1's Text1 is.
enum class OtherWindow { Text1, Count };

// clang-format off
constexpr forms::FormElement<OtherWindow> otherRows[]{
    {OtherWindow::Text1, forms::TextBoxRow{"Text1", {0, 0, 600, 300}, "", forms::BoxLook::Input, Qt::AlignLeft, 0, nullptr}},
};
// clang-format on

constexpr forms::FormTable<OtherWindow> otherWindow{{"Other", "other", {0, 0, 900, 900}, ""},
                                                    otherRows};

} // namespace

int lengthOf(const forms::FormControls<otherWindow>& controls) {
    QLineEdit& box = controls.get<ui::form1::Control::Text1>();
    return box.maxLength();
}

int main() {
    return 0;
}
