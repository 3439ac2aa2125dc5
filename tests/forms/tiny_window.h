// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window of the tests' own on the forms layer, of no program: a box to type in, a box the window
// writes, and a button; a bold output box and a combo box; lines, an outline and labels in each
// face and colour the layer names; a frame holding two labels and a picture; on a client area of
// 4800 by 3000 twips. Its menu is there only in TinyWindowWithMenu: a menu bar moves the window's
// stored place.

#include "forms/windows/form_controls.h"
#include "forms/windows/form_table.h"
#include "forms/windows/form_window.h"
#include "forms_test_fixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace forms::test {

enum class TinyControl { Input, Output, Go, Count };

// The picture is a resource of the tests' own (tiny_picture.xpm): red on its left half, blue on its
// right.
inline constexpr const char* tinyPicture = ":/tiny_picture.xpm";

inline constexpr FormFont tinyTitleFont{"MS Serif", 270, true}; // 13.5 pt
inline constexpr FormFont tinyBannerFont{"Tahoma", 720, true};  // 36 pt

// clang-format off
inline constexpr FormElement<TinyControl> tinyFrameRows[]{
    LabelRow{.name = "Label5", .place = {720, 300, 1200, 255}, .caption = "Bobina", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "Label6", .place = {720, 660, 1200, 255}, .caption = "Condensatore", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    PictureRow{.name = "Image1", .resource = tinyPicture, .place = {120, 300, 480, 240}},
};

inline constexpr FormElement<TinyControl> tinyWindowRows[]{
    LineRow{.name = "Line1", .x1 = 120, .y1 = 1320, .x2 = 2250, .y2 = 1320},
    LineRow{.name = "Line2", .x1 = 120, .y1 = 1440, .x2 = 2250, .y2 = 1440, .colour = SystemColour::WindowText, .style = LineStyle::Dotted},
    LineRow{.name = "Line3", .x1 = 120, .y1 = 1560, .x2 = 2250, .y2 = 1560, .colour = RgbColour{255, 255, 0}},
    OutlineRow{.name = "Shape1", .place = {2640, 2520, 2040, 360}},
    LabelRow{.name = "Label1", .place = {120, 1680, 1200, 255}, .caption = "Etichetta", .alignment = Qt::AlignRight, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "Label2", .place = {120, 1980, 2160, 255}, .caption = "grassetto", .alignment = Qt::AlignLeft, .textColour = RgbColour{0, 128, 128}, .font = boldFormFont},
    LabelRow{.name = "Label3", .place = {120, 2280, 2160, 405}, .caption = "Titolo", .alignment = Qt::AlignHCenter, .textColour = RgbColour{0, 128, 128}, .font = tinyTitleFont},
    LabelRow{.name = "Label4", .place = {2640, 120, 2040, 975}, .caption = "ABC", .alignment = Qt::AlignLeft, .textColour = RgbColour{0, 0, 255}, .font = tinyBannerFont},
    {TinyControl::Input, TextBoxRow{.name = "Input", .place = {120, 120, 1200, 285}, .text = "1", .look = BoxLook::Input, .alignment = Qt::AlignLeft, .tabIndex = 0, .accessibleName = "ingresso"}},
    {TinyControl::Output, TextBoxRow{.name = "Output", .place = {120, 480, 1200, 285}, .text = "0", .look = BoxLook::Output, .alignment = Qt::AlignRight, .tabIndex = 1, .accessibleName = "uscita"}},
    {TinyControl::Go, ButtonRow{.name = "Go", .place = {1440, 120, 840, 405}, .caption = "Vai", .tabIndex = 2}},
    TextBoxRow{.name = "Bold", .place = {120, 840, 1200, 375}, .text = "0", .look = BoxLook::BoldOutput, .alignment = Qt::AlignRight, .tabIndex = 3, .accessibleName = "grassetto"},
    ComboRow{.name = "Combo1", .place = {1440, 600, 975, 315}, .text = "35", .tabIndex = 4, .accessibleName = "scelta"},
    {FrameRow{.name = "Frame1", .place = {2640, 1200, 2040, 1200}, .caption = "Legenda"}, tinyFrameRows},
};

inline constexpr MenuElement<TinyControl> tinyWindowMenu[]{
    MenuRow{.name = "archivio", .caption = "Archivio", .kind = MenuKind::DropDown, .menu = nullptr},
    MenuRow{.name = "esci", .caption = "Esci", .kind = MenuKind::Command, .menu = "archivio"},
    MenuRow{.name = "aiuto", .caption = "Aiuto", .kind = MenuKind::Command, .menu = nullptr},
    MenuRow{.name = "altro", .caption = "Altro", .kind = MenuKind::Command, .menu = nullptr},
};
// clang-format on

inline constexpr WindowSettings tinyWindowSettings{
    .name = "Tiny", .caption = "Finestra di prova", .client = {1500, 1500, 4800, 3000}, .icon = ""};

inline constexpr FormTable<TinyControl> tinyWindowTable{.settings = tinyWindowSettings,
                                                        .rows = tinyWindowRows};
inline constexpr FormTable<TinyControl> tinyWindowTableWithMenu{
    .settings = tinyWindowSettings, .rows = tinyWindowRows, .menu = tinyWindowMenu};

template <const auto& table> class TinyWindowOf final : public FormWindow {
public:
    TinyWindowOf() : FormWindow(testWindows(), table.settings), m_controls(build<table>()) {}

    [[nodiscard]] QLineEdit& input() const { return m_controls.template get<TinyControl::Input>(); }
    [[nodiscard]] QLineEdit& output() const {
        return m_controls.template get<TinyControl::Output>();
    }
    [[nodiscard]] QPushButton& go() const { return m_controls.template get<TinyControl::Go>(); }

private:
    const FormControls<table> m_controls;
};

using TinyWindow = TinyWindowOf<tinyWindowTable>;
using TinyWindowWithMenu = TinyWindowOf<tinyWindowTableWithMenu>;

} // namespace forms::test
