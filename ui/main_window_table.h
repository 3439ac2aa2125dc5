// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Form1 as data: its settings, its elements in stacking order from the bottom up, and its menu
// bar; and the keys by which the window asks for its controls.

#include "forms/form_table.h"

#include <cstddef>
#include <span>

namespace ui::form1 {

// Every control of Form1 that the window asks for, by its design name.
enum class Control {
    Text1,
    Text2,
    Text3,
    Text4,
    Text5,
    Text6,
    Text7,
    Text8,
    Text9,
    Text10,
    Text11,
    Text12,
    Combo1,
    Command1,
    chiudi,
    info,
    bob,
};
inline constexpr std::size_t controlCount = static_cast<std::size_t>(Control::bob) + 1;

[[nodiscard]] constexpr forms::ControlKind controlKind(Control control) {
    if (control <= Control::Text12)
        return forms::ControlKind::TextBox;
    if (control == Control::Combo1)
        return forms::ControlKind::ComboBox;
    if (control == Control::Command1)
        return forms::ControlKind::Button;
    return forms::ControlKind::MenuItem;
}

[[nodiscard]] const forms::WindowSettings& settings();
[[nodiscard]] std::span<const forms::FormElement> elements();
[[nodiscard]] std::span<const forms::MenuRow> menuBar();

} // namespace ui::form1
