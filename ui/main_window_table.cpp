// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window_table.h"

#include <array>

namespace ui::form1 {

namespace {

using namespace forms;

// Fixes the enum type for the rows below, which then name their control as key(Control::Text1). A
// misspelt enumerator does not compile, and being constexpr it lets the finished tables be checked
// in the static_assert.
constexpr ControlKey key(Control control) {
    return keyOf(control);
}

// Shared by the border of the response sketch (Shape1) and the "frequenza" label under it, so the
// two change together.
constexpr RgbColour teal{0, 192, 192};
// Four of the five strokes of the vertical double arrow in the sketch: the shaft Line8, the left
// stroke Line11 of the upper head and both strokes of the lower head.
constexpr RgbColour paleYellow{255, 255, 128};
// Used by Line12 alone, the right stroke of the upper arrowhead. It differs from paleYellow only
// in the blue part, 0 against 128.
constexpr RgbColour yellow{255, 255, 0};

// At 36 pt bold, "ZORVEQ" fits its 3015-twip banner in Tahoma's substitute, DejaVu Sans
// Condensed, and in no wider face.
constexpr FormFont bannerFont{"Tahoma", 720, true};  // 36 pt
// Font heights are in twips, 20 to the point: 13.5 x 20 = 270 here, 36 x 20 = 720 for the banner.
// The last value asks for bold.
constexpr FormFont titleFont{"MS Serif", 270, true}; // 13.5 pt

// The rectangle is left, top, width and height in twips. At 96 dots per inch a pixel is 15 twips,
// so the client area is 10260 / 15 = 684 by 7995 / 15 = 533 pixels. The elements have to fit in
// it: the lowest, Frame1, ends at 5280 + 1695 = 6975.
constexpr WindowSettings form1{"Form1",
                               "Calcolo filtri a funzione ellittica",
                               {1575, 2145, 10260, 7995},
                               ":/main_window_icon.png"};

// clang-format off
// The legend: within the frame, the two pictures lie above the two labels.
constexpr std::array<FormElement, 4> frame1{
    LabelRow{"Label1", {1560, 600, 1575, 255}, "Induttore in uH", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label2", {1560, 1080, 1575, 255}, "Capacità in pF", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    PictureRow{"Image1(3)", ":/coil_symbol.png", {360, 480, 1215, 495}},
    // Flatter than in the schematic.
    PictureRow{"Image3(2)", ":/capacitor_symbol_horizontal.png", {360, 1080, 1095, 255}},
};

// Row order is stacking order, so moving a row can hide or uncover another. Line15 starts at x
// 2880, but Image3(0) reaches 1920 + 1095 = 3015 and, coming later, covers the first 135 twips.
// Line20 starts at 2760 and comes after the coil picture that also ends at 3015, so its first 255
// twips stay visible. Rectangles hold left, top, width, height; lines hold their two end points.
// Tab numbers are independent of row order: Text12 is the third control here, yet has the highest
// number, 17. The array size must change with the rows: a 63rd row does not compile.
constexpr std::array<FormElement, 62> form1Elements{
    // The frequency-response sketch; Line1, Line6 and Line7 are drawn over Shape1's border.
    OutlineRow{"Shape1", {360, 480, 5295, 3735}, 5, teal},
    LineRow{"Line1", 360, 1080, 2280, 1080},
    LineRow{"Line2", 2280, 1080, 3240, 3720},
    LineRow{"Line3", 3240, 3720, 3840, 3120},
    LineRow{"Line4", 3840, 3120, 4320, 3720},
    LineRow{"Line5", 4320, 3720, 4800, 3240},
    LineRow{"Line6", 4800, 3240, 5640, 3600},
    LineRow{"Line7", 360, 3120, 5640, 3120, SystemColour::WindowText, LineStyle::Dotted},
    LineRow{"Line8", 720, 1200, 720, 2640, paleYellow},
    LineRow{"Line11", 600, 1320, 720, 1080, paleYellow},
    LineRow{"Line12", 840, 1320, 720, 1080, yellow},
    LineRow{"Line9", 600, 2520, 720, 2760, paleYellow},
    LineRow{"Line10", 840, 2520, 720, 2760, paleYellow},
    // The wires of the schematic, but for the two that cross the coil pictures.
    LineRow{"Line26", 600, 5760, 1440, 5760},
    LineRow{"Line13", 1440, 5280, 1440, 6120},
    LineRow{"Line19", 1920, 5280, 1440, 5280},
    LineRow{"Line14", 1440, 5760, 1920, 5760},
    LineRow{"Line15", 2880, 5760, 3720, 5760},
    LineRow{"Line21", 3240, 5280, 3240, 6120},
    LineRow{"Line16", 4680, 5760, 5040, 5760},
    LineRow{"Line18", 5040, 5280, 5040, 6120},
    LineRow{"Line27", 5880, 5760, 5040, 5760},
    LineRow{"Line23", 1440, 6840, 1440, 6960},
    LineRow{"Line24", 3240, 6840, 3240, 6960},
    LineRow{"Line25", 5040, 6840, 5040, 6960},
    LineRow{"Line22", 600, 6960, 5760, 6960},
    // The labels outside the frame, but for Label9.
    LabelRow{"Label5(0)", {2880, 720, 495, 255}, "MHZ", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label5(4)", {1560, 2760, 495, 255}, "DB", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label5(1)", {3000, 2760, 495, 255}, "MHZ", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label5(3)", {3360, 3720, 495, 255}, "MHZ", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label5(2)", {4560, 3720, 495, 255}, "MHZ", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label8(0)", {2400, 4320, 1935, 255}, "frequenza", Qt::AlignLeft, teal, boldFormFont},
    LabelRow{"Label3", {240, 6000, 735, 255}, "Input ohm", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label4", {5400, 6000, 735, 255}, "Output", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label6", {6600, 600, 3015, 975}, "ZORVEQ", Qt::AlignLeft, RgbColour{0, 0, 255}, bannerFont},
    LabelRow{"Label7", {6840, 2040, 2415, 735}, "Calcolo filtri a funzione ellittica", Qt::AlignHCenter, RgbColour{0, 128, 128}, titleFont},
    // The component pictures of the schematic cover the ends of the wires that run into them.
    PictureRow{"Image1(0)", ":/coil_symbol.png", {1800, 5040, 1215, 495}},
    PictureRow{"Image1(1)", ":/coil_symbol.png", {3600, 5040, 1215, 495}},
    PictureRow{"Image3(0)", ":/capacitor_symbol_horizontal.png", {1920, 5640, 1095, 375}},
    PictureRow{"Image3(1)", ":/capacitor_symbol_horizontal.png", {3720, 5640, 1095, 375}},
    PictureRow{"Image2(0)", ":/capacitor_symbol_vertical.png", {1320, 6120, 375, 735}},
    PictureRow{"Image2(1)", ":/capacitor_symbol_vertical.png", {3120, 6120, 375, 735}},
    PictureRow{"Image2(2)", ":/capacitor_symbol_vertical.png", {4920, 6120, 375, 735}},
    // Drawn across the coil pictures.
    LineRow{"Line20", 2760, 5280, 3720, 5280},
    LineRow{"Line17", 4560, 5280, 5040, 5280},
    // The title panel, then the label above it all.
    OutlineRow{"Shape3", {6000, 480, 3975, 3855}},
    LabelRow{"Label9", {960, 720, 975, 255}, "freq.di taglio", Qt::AlignRight, SystemColour::ButtonText, defaultFormFont},
    // The controls, above every drawn element.
    TextBoxRow{"Text1", {2040, 690, 735, 285}, "50", BoxLook::Input, Qt::AlignHCenter, 0, "Frequenza di taglio in MHz", key(Control::Text1)},
    ComboRow{"Combo1", {480, 2760, 975, 315}, "35", 3, "Attenuazione in dB", key(Control::Combo1)},
    TextBoxRow{"Text12", {240, 6240, 615, 285}, "50", BoxLook::Input, Qt::AlignHCenter, 17, "Impedenza in ohm", key(Control::Text12)},
    ButtonRow{"Command1", {7560, 3240, 1095, 495}, "Calcola", 11, key(Control::Command1)},
    TextBoxRow{"Text11", {2280, 2760, 615, 255}, "0", BoxLook::Output, Qt::AlignRight, 12, "Frequenza a cui si raggiunge l'attenuazione, in MHz", key(Control::Text11)},
    TextBoxRow{"Text2", {2520, 3720, 735, 375}, "0", BoxLook::BoldOutput, Qt::AlignRight, 1, "Frequenza del primo notch in MHz", key(Control::Text2)},
    TextBoxRow{"Text3", {3960, 3720, 495, 375}, "0", BoxLook::BoldOutput, Qt::AlignRight, 2, "Frequenza del secondo notch in MHz", key(Control::Text3)},
    TextBoxRow{"Text4", {1800, 6600, 615, 285}, "0", BoxLook::Output, Qt::AlignLeft, 4, "Capacità C1 in pF", key(Control::Text4)},
    TextBoxRow{"Text5", {2280, 6120, 615, 285}, "0", BoxLook::Output, Qt::AlignLeft, 5, "Capacità C2 in pF", key(Control::Text5)},
    TextBoxRow{"Text6", {3600, 6600, 615, 285}, "0", BoxLook::Output, Qt::AlignLeft, 6, "Capacità C3 in pF", key(Control::Text6)},
    TextBoxRow{"Text7", {4080, 6120, 735, 285}, "0", BoxLook::Output, Qt::AlignLeft, 7, "Capacità C4 in pF", key(Control::Text7)},
    TextBoxRow{"Text8", {5400, 6600, 735, 285}, "0", BoxLook::Output, Qt::AlignLeft, 8, "Capacità C5 in pF", key(Control::Text8)},
    TextBoxRow{"Text9", {2280, 4800, 735, 285}, "0", BoxLook::Output, Qt::AlignLeft, 9, "Induttanza L2 in µH", key(Control::Text9)},
    TextBoxRow{"Text10", {3960, 4800, 855, 285}, "0", BoxLook::Output, Qt::AlignLeft, 10, "Induttanza L4 in µH", key(Control::Text10)},
    FrameRow{"Frame1", {6480, 5280, 3375, 1695}, "Simbologia", frame1},
};

// A command joins a drop-down by repeating its name: "chiudi" names "file" and so sits under File,
// while "info" and "bob" name none and stand on the bar themselves. Renaming "file" means changing
// both rows. The drop-down has no key because the window attaches no handler to it; the three
// commands have one each.
constexpr std::array<MenuRow, 4> menuRows{
    MenuRow{"file", "File", MenuKind::DropDown, nullptr},
    MenuRow{"chiudi", "Chiudi", MenuKind::Command, "file", key(Control::chiudi)},
    MenuRow{"info", "Info", MenuKind::Command, nullptr, key(Control::info)},
    MenuRow{"bob", "Costruire bobine", MenuKind::Command, nullptr, key(Control::bob)},
};
// clang-format on

static_assert(rowsAgreeWithKeys<Control>(form1Elements, menuRows),
              "every key of Form1 names one control of its kind, and every menu item its menu");

} // namespace

// The reference is to a constant with static storage, so it may be kept for the whole run.
const WindowSettings& settings() {
    return form1;
}

// A view of the constant array, not a copy, to be walked from front to back for the stacking
// order. The four legend elements are not among these 62; they are reached through the row of
// Frame1, and their places count from the frame's corner. Label1 at {1560, 600} thus lies at 6480
// + 1560 = 8040 and 5280 + 600 = 5880 in the client area.
std::span<const FormElement> elements() {
    return form1Elements;
}

// In order from left to right, with "chiudi" directly after the drop-down that holds it.
std::span<const MenuRow> menuBar() {
    return menuRows;
}

} // namespace ui::form1
