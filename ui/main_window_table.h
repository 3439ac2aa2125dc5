// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Form1 as data: its settings, its elements in stacking order from the bottom up, and its menu
// bar, as one constexpr table that the window compiles against. Each control the window asks for
// is named once in the enum and once in its row, whose type says its kind; a row that disagrees
// with the enum stops the build.

#include "forms/windows/form_table.h"

namespace ui::form1 {

// Every control of Form1 that the window asks for, by its design name.
enum class Control {
    // Input: the cutoff frequency in MHz, "50" at the start. It is read as text at each
    // calculation.
    Text1,
    // Output: the first notch frequency in MHz, in bold under the left dip of the sketch.
    Text2,
    // Output: the second notch frequency in MHz, in bold under the right dip.
    Text3,
    // Output: C1 in pF, beside the first capacitor to the lower wire.
    Text4,
    // Output: C2 in pF, under the capacitor that lies parallel to the first coil.
    Text5,
    // Output: C3 in pF, beside the middle capacitor to the lower wire.
    Text6,
    // Output: C4 in pF, under the capacitor that lies parallel to the second coil.
    Text7,
    // Output: C5 in pF, beside the last capacitor to the lower wire.
    Text8,
    // Output: L2 in µH, above the first coil. It shares its number with C2, the capacitor parallel
    // to it; there is no L1.
    Text9,
    // Output: L4 in µH, above the second coil, paired with C4 in the same way.
    Text10,
    // Output: the frequency in MHz at which the attenuation chosen in Combo1 is reached. The
    // calculation lists it first, although its number here is higher than those of the other
    // outputs.
    Text11,
    // Input: the impedance in ohm, "50" at the start. It is the one Text control after Text1 that
    // is read and not written.
    Text12,
    // Input: the attenuation in dB. The row gives the starting text "35"; the window fills the
    // list from the design table.
    Combo1,
    // The "Calcola" button, which reads the three inputs and writes the outputs.
    Command1,
    // Menu command under File that ends the program.
    chiudi,
    // Menu command on the bar that shows the explanatory text.
    info,
    // Menu command on the bar that opens Form2, the coil window.
    bob,
    // Not a control: its value is the number of keys before it, 17 now. It has to stay last, or
    // keys placed after it would not be counted.
    Count,
};

namespace parts {

using forms::boldFormFont;
using forms::BoxLook;
using forms::ButtonRow;
using forms::ComboRow;
using forms::defaultFormFont;
using forms::FormFont;
using forms::FrameRow;
using forms::LabelRow;
using forms::LineRow;
using forms::LineStyle;
using forms::MenuKind;
using forms::MenuRow;
using forms::OutlineRow;
using forms::PictureRow;
using forms::RgbColour;
using forms::SystemColour;
using forms::TextBoxRow;
using Element = forms::FormElement<Control>;
using Item = forms::MenuElement<Control>;

// Ties the border of Shape1 to the "frequenza" label below the sketch.
inline constexpr RgbColour teal{0, 192, 192};
// For the double arrow in the sketch, except for one stroke of its upper head.
inline constexpr RgbColour paleYellow{255, 255, 128};
// For Line12 only, the right stroke of the upper arrowhead.
inline constexpr RgbColour yellow{255, 255, 0};

// At 36 pt bold, "ZORVEQ" fits its 3015-twip banner in Tahoma's substitute, DejaVu Sans
// Condensed, and in no wider face.
inline constexpr FormFont bannerFont{"Tahoma", 720, true};  // 36 pt
// The height is in twips, 20 to the point, so 13.5 pt is written as 270. Label7 in the title panel
// uses it.
inline constexpr FormFont titleFont{"MS Serif", 270, true}; // 13.5 pt

// The caption serves twice: as the window's title and, through MainWindow::title(), as the title
// of the message boxes. The client rectangle is left, top, width and height in twips; at 15 twips
// to the pixel (96 dots per inch) the size is 684 by 533 pixels. Designated initialisers must
// follow the order in which the members are declared.
inline constexpr forms::WindowSettings settings{.name = "Form1",
                                                .caption = "Calcolo filtri a funzione ellittica",
                                                .client = {1575, 2145, 10260, 7995},
                                                .icon = ":/main_window_icon.png"};

// clang-format off
// The legend: within the frame, the two pictures lie above the two labels.
inline constexpr Element frame1[]{
    // Places here count from the frame's corner. Each label is centred on its picture: the coil
    // spans 480 to 975 and Label1 600 to 855, both with their middle at 727.5. The coil ends at
    // 360 + 1215 = 1575, 15 twips past the left edge of the label, so the order decides which of
    // the two is on top there.
    LabelRow{.name = "Label1", .place = {1560, 600, 1575, 255}, .caption = "Induttore in uH", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "Label2", .place = {1560, 1080, 1575, 255}, .caption = "Capacità in pF", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    PictureRow{.name = "Image1(3)", .resource = ":/coil_symbol.png", .place = {360, 480, 1215, 495}},
    // Flatter than in the schematic.
    PictureRow{.name = "Image3(2)", .resource = ":/capacitor_symbol_horizontal.png", .place = {360, 1080, 1095, 255}},
};

// A bare row is an element the window never asks for; a row in braces with a Control can be
// fetched by that key, and the row's type settles the widget's type, so Text1 binds to a QLineEdit
// and Combo1 to a QComboBox. Turning a TextBoxRow into another kind therefore also affects the
// code that uses its key. Frame1 carries its children as a second value, which is why frame1 is
// defined first. The array takes its size from the rows, so adding one needs no count, but a new
// key needs both an enumerator and a row.
inline constexpr Element elements[]{
    // The frequency-response sketch; Line1, Line6 and Line7 are drawn over Shape1's border.
    OutlineRow{.name = "Shape1", .place = {360, 480, 5295, 3735}, .borderPixels = 5, .colour = teal},
    LineRow{.name = "Line1", .x1 = 360, .y1 = 1080, .x2 = 2280, .y2 = 1080},
    LineRow{.name = "Line2", .x1 = 2280, .y1 = 1080, .x2 = 3240, .y2 = 3720},
    LineRow{.name = "Line3", .x1 = 3240, .y1 = 3720, .x2 = 3840, .y2 = 3120},
    LineRow{.name = "Line4", .x1 = 3840, .y1 = 3120, .x2 = 4320, .y2 = 3720},
    LineRow{.name = "Line5", .x1 = 4320, .y1 = 3720, .x2 = 4800, .y2 = 3240},
    LineRow{.name = "Line6", .x1 = 4800, .y1 = 3240, .x2 = 5640, .y2 = 3600},
    LineRow{.name = "Line7", .x1 = 360, .y1 = 3120, .x2 = 5640, .y2 = 3120, .colour = SystemColour::WindowText, .style = LineStyle::Dotted},
    LineRow{.name = "Line8", .x1 = 720, .y1 = 1200, .x2 = 720, .y2 = 2640, .colour = paleYellow},
    LineRow{.name = "Line11", .x1 = 600, .y1 = 1320, .x2 = 720, .y2 = 1080, .colour = paleYellow},
    LineRow{.name = "Line12", .x1 = 840, .y1 = 1320, .x2 = 720, .y2 = 1080, .colour = yellow},
    LineRow{.name = "Line9", .x1 = 600, .y1 = 2520, .x2 = 720, .y2 = 2760, .colour = paleYellow},
    LineRow{.name = "Line10", .x1 = 840, .y1 = 2520, .x2 = 720, .y2 = 2760, .colour = paleYellow},
    // The wires of the schematic, but for the two that cross the coil pictures.
    LineRow{.name = "Line26", .x1 = 600, .y1 = 5760, .x2 = 1440, .y2 = 5760},
    LineRow{.name = "Line13", .x1 = 1440, .y1 = 5280, .x2 = 1440, .y2 = 6120},
    LineRow{.name = "Line19", .x1 = 1920, .y1 = 5280, .x2 = 1440, .y2 = 5280},
    LineRow{.name = "Line14", .x1 = 1440, .y1 = 5760, .x2 = 1920, .y2 = 5760},
    LineRow{.name = "Line15", .x1 = 2880, .y1 = 5760, .x2 = 3720, .y2 = 5760},
    LineRow{.name = "Line21", .x1 = 3240, .y1 = 5280, .x2 = 3240, .y2 = 6120},
    LineRow{.name = "Line16", .x1 = 4680, .y1 = 5760, .x2 = 5040, .y2 = 5760},
    LineRow{.name = "Line18", .x1 = 5040, .y1 = 5280, .x2 = 5040, .y2 = 6120},
    LineRow{.name = "Line27", .x1 = 5880, .y1 = 5760, .x2 = 5040, .y2 = 5760},
    LineRow{.name = "Line23", .x1 = 1440, .y1 = 6840, .x2 = 1440, .y2 = 6960},
    LineRow{.name = "Line24", .x1 = 3240, .y1 = 6840, .x2 = 3240, .y2 = 6960},
    LineRow{.name = "Line25", .x1 = 5040, .y1 = 6840, .x2 = 5040, .y2 = 6960},
    LineRow{.name = "Line22", .x1 = 600, .y1 = 6960, .x2 = 5760, .y2 = 6960},
    // The labels outside the frame, but for Label9.
    LabelRow{.name = "Label5(0)", .place = {2880, 720, 495, 255}, .caption = "MHZ", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "Label5(4)", .place = {1560, 2760, 495, 255}, .caption = "DB", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "Label5(1)", .place = {3000, 2760, 495, 255}, .caption = "MHZ", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "Label5(3)", .place = {3360, 3720, 495, 255}, .caption = "MHZ", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "Label5(2)", .place = {4560, 3720, 495, 255}, .caption = "MHZ", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "Label8(0)", .place = {2400, 4320, 1935, 255}, .caption = "frequenza", .alignment = Qt::AlignLeft, .textColour = teal, .font = boldFormFont},
    LabelRow{.name = "Label3", .place = {240, 6000, 735, 255}, .caption = "Input ohm", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "Label4", .place = {5400, 6000, 735, 255}, .caption = "Output", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "Label6", .place = {6600, 600, 3015, 975}, .caption = "ZORVEQ", .alignment = Qt::AlignLeft, .textColour = RgbColour{0, 0, 255}, .font = bannerFont},
    LabelRow{.name = "Label7", .place = {6840, 2040, 2415, 735}, .caption = "Calcolo filtri a funzione ellittica", .alignment = Qt::AlignHCenter, .textColour = RgbColour{0, 128, 128}, .font = titleFont},
    // The component pictures of the schematic cover the ends of the wires that run into them.
    PictureRow{.name = "Image1(0)", .resource = ":/coil_symbol.png", .place = {1800, 5040, 1215, 495}},
    PictureRow{.name = "Image1(1)", .resource = ":/coil_symbol.png", .place = {3600, 5040, 1215, 495}},
    PictureRow{.name = "Image3(0)", .resource = ":/capacitor_symbol_horizontal.png", .place = {1920, 5640, 1095, 375}},
    PictureRow{.name = "Image3(1)", .resource = ":/capacitor_symbol_horizontal.png", .place = {3720, 5640, 1095, 375}},
    PictureRow{.name = "Image2(0)", .resource = ":/capacitor_symbol_vertical.png", .place = {1320, 6120, 375, 735}},
    PictureRow{.name = "Image2(1)", .resource = ":/capacitor_symbol_vertical.png", .place = {3120, 6120, 375, 735}},
    PictureRow{.name = "Image2(2)", .resource = ":/capacitor_symbol_vertical.png", .place = {4920, 6120, 375, 735}},
    // Drawn across the coil pictures.
    LineRow{.name = "Line20", .x1 = 2760, .y1 = 5280, .x2 = 3720, .y2 = 5280},
    LineRow{.name = "Line17", .x1 = 4560, .y1 = 5280, .x2 = 5040, .y2 = 5280},
    // The title panel, then the label above it all.
    OutlineRow{.name = "Shape3", .place = {6000, 480, 3975, 3855}},
    LabelRow{.name = "Label9", .place = {960, 720, 975, 255}, .caption = "freq.di taglio", .alignment = Qt::AlignRight, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    // The controls, above every drawn element.
    {Control::Text1, TextBoxRow{.name = "Text1", .place = {2040, 690, 735, 285}, .text = "50", .look = BoxLook::Input, .alignment = Qt::AlignHCenter, .tabIndex = 0, .accessibleName = "Frequenza di taglio in MHz"}},
    {Control::Combo1, ComboRow{.name = "Combo1", .place = {480, 2760, 975, 315}, .text = "35", .tabIndex = 3, .accessibleName = "Attenuazione in dB"}},
    {Control::Text12, TextBoxRow{.name = "Text12", .place = {240, 6240, 615, 285}, .text = "50", .look = BoxLook::Input, .alignment = Qt::AlignHCenter, .tabIndex = 17, .accessibleName = "Impedenza in ohm"}},
    {Control::Command1, ButtonRow{.name = "Command1", .place = {7560, 3240, 1095, 495}, .caption = "Calcola", .tabIndex = 11}},
    {Control::Text11, TextBoxRow{.name = "Text11", .place = {2280, 2760, 615, 255}, .text = "0", .look = BoxLook::Output, .alignment = Qt::AlignRight, .tabIndex = 12, .accessibleName = "Frequenza a cui si raggiunge l'attenuazione, in MHz"}},
    {Control::Text2, TextBoxRow{.name = "Text2", .place = {2520, 3720, 735, 375}, .text = "0", .look = BoxLook::BoldOutput, .alignment = Qt::AlignRight, .tabIndex = 1, .accessibleName = "Frequenza del primo notch in MHz"}},
    {Control::Text3, TextBoxRow{.name = "Text3", .place = {3960, 3720, 495, 375}, .text = "0", .look = BoxLook::BoldOutput, .alignment = Qt::AlignRight, .tabIndex = 2, .accessibleName = "Frequenza del secondo notch in MHz"}},
    {Control::Text4, TextBoxRow{.name = "Text4", .place = {1800, 6600, 615, 285}, .text = "0", .look = BoxLook::Output, .alignment = Qt::AlignLeft, .tabIndex = 4, .accessibleName = "Capacità C1 in pF"}},
    {Control::Text5, TextBoxRow{.name = "Text5", .place = {2280, 6120, 615, 285}, .text = "0", .look = BoxLook::Output, .alignment = Qt::AlignLeft, .tabIndex = 5, .accessibleName = "Capacità C2 in pF"}},
    {Control::Text6, TextBoxRow{.name = "Text6", .place = {3600, 6600, 615, 285}, .text = "0", .look = BoxLook::Output, .alignment = Qt::AlignLeft, .tabIndex = 6, .accessibleName = "Capacità C3 in pF"}},
    {Control::Text7, TextBoxRow{.name = "Text7", .place = {4080, 6120, 735, 285}, .text = "0", .look = BoxLook::Output, .alignment = Qt::AlignLeft, .tabIndex = 7, .accessibleName = "Capacità C4 in pF"}},
    {Control::Text8, TextBoxRow{.name = "Text8", .place = {5400, 6600, 735, 285}, .text = "0", .look = BoxLook::Output, .alignment = Qt::AlignLeft, .tabIndex = 8, .accessibleName = "Capacità C5 in pF"}},
    {Control::Text9, TextBoxRow{.name = "Text9", .place = {2280, 4800, 735, 285}, .text = "0", .look = BoxLook::Output, .alignment = Qt::AlignLeft, .tabIndex = 9, .accessibleName = "Induttanza L2 in µH"}},
    {Control::Text10, TextBoxRow{.name = "Text10", .place = {3960, 4800, 855, 285}, .text = "0", .look = BoxLook::Output, .alignment = Qt::AlignLeft, .tabIndex = 10, .accessibleName = "Induttanza L4 in µH"}},
    {FrameRow{.name = "Frame1", .place = {6480, 5280, 3375, 1695}, .caption = "Simbologia"}, frame1},
};

// The link between "chiudi" and its drop-down is the text "file" in .menu, which must match the
// .name of the first row. With nullptr a command stands on the bar itself. The drop-down has no
// key, since the window connects nothing to it, whereas the constructor of MainWindow fetches each
// of the three commands by key and connects its triggered signal.
inline constexpr Item menu[]{
    MenuRow{.name = "file", .caption = "File", .kind = MenuKind::DropDown, .menu = nullptr},
    {Control::chiudi, MenuRow{.name = "chiudi", .caption = "Chiudi", .kind = MenuKind::Command, .menu = "file"}},
    {Control::info, MenuRow{.name = "info", .caption = "Info", .kind = MenuKind::Command, .menu = nullptr}},
    {Control::bob, MenuRow{.name = "bob", .caption = "Costruire bobine", .kind = MenuKind::Command, .menu = nullptr}},
};
// clang-format on

} // namespace parts

// The one object the window works from: it is passed as a template argument to build and
// FormControls, so it has to be a constant expression, and a key is looked up against it while
// compiling. Being inline, it is the same object in every source file that includes this header.
// The names in parts serve only to assemble it; code outside needs just this table and Control.
inline constexpr forms::FormTable<Control> table{
    .settings = parts::settings, .rows = parts::elements, .menu = parts::menu};

} // namespace ui::form1
