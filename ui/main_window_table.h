// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Form1 as data: its settings, its elements in stacking order from the bottom up, and its menu
// bar; and the keys by which the window asks for its controls.

#include "forms/windows/form_table.h"

#include <array>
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
    Count,
};

[[nodiscard]] constexpr auto controlKinds(Control) {
    using forms::ControlKind;
    return std::to_array({
        ControlKind::TextBox,  // Text1
        ControlKind::TextBox,  // Text2
        ControlKind::TextBox,  // Text3
        ControlKind::TextBox,  // Text4
        ControlKind::TextBox,  // Text5
        ControlKind::TextBox,  // Text6
        ControlKind::TextBox,  // Text7
        ControlKind::TextBox,  // Text8
        ControlKind::TextBox,  // Text9
        ControlKind::TextBox,  // Text10
        ControlKind::TextBox,  // Text11
        ControlKind::TextBox,  // Text12
        ControlKind::ComboBox, // Combo1
        ControlKind::Button,   // Command1
        ControlKind::MenuItem, // chiudi
        ControlKind::MenuItem, // info
        ControlKind::MenuItem, // bob
    });
}

[[nodiscard]] const forms::WindowSettings& settings();
[[nodiscard]] std::span<const forms::FormElement> elements();
[[nodiscard]] std::span<const forms::MenuRow> menuBar();

} // namespace ui::form1
