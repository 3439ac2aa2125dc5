// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: a window's controls answer its own keys only, never another window's.
#include "forms/windows/form_controls.h"

#include "ui/main_window_table.h"

#include <QLineEdit>

#include <array>

namespace {

// Another window's keys, holding a text box as Form1's Text1 is.
enum class OtherWindow { Text1, Count };

constexpr auto controlKinds(OtherWindow) {
    return std::to_array({forms::ControlKind::TextBox});
}

} // namespace

int main() {
    const forms::FormControls<OtherWindow> controls{forms::BuiltControls()};
    QLineEdit& box = controls.get<ui::form1::Control::Text1>();
    return box.maxLength();
}
