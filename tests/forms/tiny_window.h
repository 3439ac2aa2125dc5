// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window of the tests' own on the forms layer, of no program: a box to type in, a box the window
// writes, and a button, on a client area of 2400 by 1200 twips.

#include "forms/windows/form_controls.h"
#include "forms/windows/form_table.h"
#include "forms/windows/form_window.h"

#include <QLineEdit>
#include <QPushButton>

namespace forms::test {

enum class TinyControl { Input, Output, Go, Count };

// clang-format off
inline constexpr FormElement<TinyControl> tinyWindowRows[]{
    {TinyControl::Input, TextBoxRow{.name = "Input", .place = {120, 120, 1200, 285}, .text = "1", .look = BoxLook::Input, .alignment = Qt::AlignLeft, .tabIndex = 0, .accessibleName = "ingresso"}},
    {TinyControl::Output, TextBoxRow{.name = "Output", .place = {120, 480, 1200, 285}, .text = "0", .look = BoxLook::Output, .alignment = Qt::AlignRight, .tabIndex = 1, .accessibleName = "uscita"}},
    {TinyControl::Go, ButtonRow{.name = "Go", .place = {1440, 120, 840, 405}, .caption = "Vai", .tabIndex = 2}},
};
// clang-format on

inline constexpr WindowSettings tinyWindowSettings{
    .name = "Tiny", .caption = "Finestra di prova", .client = {1500, 1500, 2400, 1200}, .icon = ""};

inline constexpr FormTable<TinyControl> tinyWindowTable{.settings = tinyWindowSettings,
                                                        .rows = tinyWindowRows};

class TinyWindow final : public FormWindow {
public:
    TinyWindow() : FormWindow(tinyWindowSettings), m_controls(build<tinyWindowTable>()) {}

    [[nodiscard]] QLineEdit& input() const { return m_controls.get<TinyControl::Input>(); }
    [[nodiscard]] QLineEdit& output() const { return m_controls.get<TinyControl::Output>(); }
    [[nodiscard]] QPushButton& go() const { return m_controls.get<TinyControl::Go>(); }

private:
    const FormControls<tinyWindowTable> m_controls;
};

} // namespace forms::test
