// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window of the tests' own on the forms layer, of no program: a box to type in, a box the window
// writes, and a button; a bold output box and a combo box; lines, an outline and labels in each
// face and colour the layer names; a frame holding two labels and a picture; on a client area of
// 4800 by 3000 twips. Its menu (tinyWindowMenu) is given only where a test asks for it: a menu bar
// moves the window's stored place.

#include "forms/windows/form_controls.h"
#include "forms/windows/form_table.h"
#include "forms/windows/form_window.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <span>

namespace forms::test {

enum class TinyControl { Input, Output, Go, Count };

constexpr auto controlKinds(TinyControl) {
    return std::to_array({ControlKind::TextBox, ControlKind::TextBox, ControlKind::Button});
}

// The picture is a resource of the tests' own (tiny_picture.ppm): red on its left half, blue on its
// right.
inline constexpr const char* tinyPicture = ":/tiny_picture.ppm";

constexpr FormFont tinyTitleFont{"MS Serif", 270, true}; // 13.5 pt
constexpr FormFont tinyBannerFont{"Tahoma", 720, true};  // 36 pt

// clang-format off
constexpr std::array<FormElement, 3> tinyFrameRows{
    LabelRow{.name = "Label5", .place = {720, 300, 1200, 255}, .caption = "Bobina", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "Label6", .place = {720, 660, 1200, 255}, .caption = "Condensatore", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    PictureRow{.name = "Image1", .resource = tinyPicture, .place = {120, 300, 480, 240}},
};

constexpr std::array<FormElement, 14> tinyWindowRows{
    LineRow{.name = "Line1", .x1 = 120, .y1 = 1320, .x2 = 2250, .y2 = 1320},
    LineRow{.name = "Line2", .x1 = 120, .y1 = 1440, .x2 = 2250, .y2 = 1440, .colour = SystemColour::WindowText, .style = LineStyle::Dotted},
    LineRow{.name = "Line3", .x1 = 120, .y1 = 1560, .x2 = 2250, .y2 = 1560, .colour = RgbColour{255, 255, 0}},
    OutlineRow{.name = "Shape1", .place = {2640, 2520, 2040, 360}},
    LabelRow{.name = "Label1", .place = {120, 1680, 1200, 255}, .caption = "Etichetta", .alignment = Qt::AlignRight, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "Label2", .place = {120, 1980, 2160, 255}, .caption = "grassetto", .alignment = Qt::AlignLeft, .textColour = RgbColour{0, 128, 128}, .font = boldFormFont},
    LabelRow{.name = "Label3", .place = {120, 2280, 2160, 405}, .caption = "Titolo", .alignment = Qt::AlignHCenter, .textColour = RgbColour{0, 128, 128}, .font = tinyTitleFont},
    LabelRow{.name = "Label4", .place = {2640, 120, 2040, 975}, .caption = "ABC", .alignment = Qt::AlignLeft, .textColour = RgbColour{0, 0, 255}, .font = tinyBannerFont},
    TextBoxRow{.name = "Input", .place = {120, 120, 1200, 285}, .text = "1", .look = BoxLook::Input, .alignment = Qt::AlignLeft, .tabIndex = 0, .accessibleName = "ingresso", .key = keyOf(TinyControl::Input)},
    TextBoxRow{.name = "Output", .place = {120, 480, 1200, 285}, .text = "0", .look = BoxLook::Output, .alignment = Qt::AlignRight, .tabIndex = 1, .accessibleName = "uscita", .key = keyOf(TinyControl::Output)},
    ButtonRow{.name = "Go", .place = {1440, 120, 840, 405}, .caption = "Vai", .tabIndex = 2, .key = keyOf(TinyControl::Go)},
    TextBoxRow{.name = "Bold", .place = {120, 840, 1200, 375}, .text = "0", .look = BoxLook::BoldOutput, .alignment = Qt::AlignRight, .tabIndex = 3, .accessibleName = "grassetto"},
    ComboRow{.name = "Combo1", .place = {1440, 600, 975, 315}, .text = "35", .tabIndex = 4, .accessibleName = "scelta"},
    FrameRow{.name = "Frame1", .place = {2640, 1200, 2040, 1200}, .caption = "Legenda", .rows = tinyFrameRows},
};

constexpr std::array<MenuRow, 4> tinyWindowMenu{
    MenuRow{.name = "archivio", .caption = "Archivio", .kind = MenuKind::DropDown, .menu = nullptr},
    MenuRow{.name = "esci", .caption = "Esci", .kind = MenuKind::Command, .menu = "archivio"},
    MenuRow{.name = "aiuto", .caption = "Aiuto", .kind = MenuKind::Command, .menu = nullptr},
    MenuRow{.name = "altro", .caption = "Altro", .kind = MenuKind::Command, .menu = nullptr},
};
// clang-format on
static_assert(rowsAgreeWithKeys<TinyControl>(tinyWindowRows, tinyWindowMenu));

constexpr WindowSettings tinyWindowSettings{
    .name = "Tiny", .caption = "Finestra di prova", .client = {1500, 1500, 4800, 3000}, .icon = ""};

class TinyWindow final : public FormWindow {
public:
    explicit TinyWindow(std::span<const MenuRow> menu = {})
        : FormWindow(testWindows(), tinyWindowSettings, tinyWindowRows, menu),
          m_controls(builtControls()) {}

    [[nodiscard]] QLineEdit& input() const { return m_controls.get<TinyControl::Input>(); }
    [[nodiscard]] QLineEdit& output() const { return m_controls.get<TinyControl::Output>(); }
    [[nodiscard]] QPushButton& go() const { return m_controls.get<TinyControl::Go>(); }

private:
    const FormControls<TinyControl> m_controls;
};

} // namespace forms::test
