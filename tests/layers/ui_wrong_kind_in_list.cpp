// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: a list of text boxes cannot hold the combo box's key.
#include "forms/windows/form_controls.h"

#include "ui/main_window_table.h"

#include <array>

namespace {

using ui::form1::Control;

constexpr std::array<forms::TextBoxKey<ui::form1::table>, 2> boxes{Control::Text1, Control::Combo1};

} // namespace

int main() {
    return static_cast<int>(boxes[0].key());
}
