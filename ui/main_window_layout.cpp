/*
 * Holds the drawing, controls, legend and menus of a window as constant tables and hands them out
 * through the functions at the end as read-only views. Nothing is computed or painted here; the
 * arrays have static storage, so a view stays valid for the whole run. The split into several
 * tables expresses what covers what: background, lower labels, pictures, the lines over them, the
 * upper label, then the controls. Rows refer to one another by name string, as an output target
 * does to its box or a menu item to its drop-down, so a renamed row must be changed in both
 * places.
 */
#include "ui/main_window_layout.h"

#include <array>

namespace ui::layout {

namespace {

using calc::FilterOutput;

// Shared by the border of Shape1 and the caption "frequenza"; Label7 has its own darker teal.
constexpr RgbColour teal{0, 192, 192};
constexpr RgbColour paleYellow{255, 255, 128};
constexpr RgbColour yellow{255, 255, 0};

// Sizes are in twips, 20 to the point, so half points stay whole numbers: 270 / 20 = 13.5.
constexpr FormFont bannerFont{"Tahoma", 720, true};  // 36 pt
constexpr FormFont titleFont{"MS Serif", 270, true}; // 13.5 pt

// The client rectangle is left, top, width, height. The rightmost element, Shape3, ends at 6000 +
// 3975 = 9975, within the width of 10260.
constexpr WindowSettings form1{"Form1", "Calcolo filtri a funzione ellittica",
                               {1575, 2145, 10260, 7995}, ":/main_window_icon.png"};

// Shape1 comes first so that the lines touching its border are drawn over it. Line1 to Line6 form
// one curve, each starting where the previous one ends: Line2 stops at 3240, 3720 and Line3 starts
// there, so moving a corner means changing two rows.
constexpr std::array<DrawnElement, 26> background{
    // The frequency-response sketch.
    DrawnOutline{"Shape1", {360, 480, 5295, 3735}, 5, teal},
    DrawnLine{"Line1", 360, 1080, 2280, 1080},
    DrawnLine{"Line2", 2280, 1080, 3240, 3720},
    DrawnLine{"Line3", 3240, 3720, 3840, 3120},
    DrawnLine{"Line4", 3840, 3120, 4320, 3720},
    DrawnLine{"Line5", 4320, 3720, 4800, 3240},
    DrawnLine{"Line6", 4800, 3240, 5640, 3600},
    DrawnLine{"Line7", 360, 3120, 5640, 3120, SystemColour::WindowText, LineStyle::Dotted},
    DrawnLine{"Line8", 720, 1200, 720, 2640, paleYellow},
    DrawnLine{"Line11", 600, 1320, 720, 1080, paleYellow},
    DrawnLine{"Line12", 840, 1320, 720, 1080, yellow},
    DrawnLine{"Line9", 600, 2520, 720, 2760, paleYellow},
    DrawnLine{"Line10", 840, 2520, 720, 2760, paleYellow},
    // The wires of the schematic, but for the two that cross the coil pictures.
    DrawnLine{"Line26", 600, 5760, 1440, 5760},
    DrawnLine{"Line13", 1440, 5280, 1440, 6120},
    DrawnLine{"Line19", 1920, 5280, 1440, 5280},
    DrawnLine{"Line14", 1440, 5760, 1920, 5760},
    DrawnLine{"Line15", 2880, 5760, 3720, 5760},
    DrawnLine{"Line21", 3240, 5280, 3240, 6120},
    DrawnLine{"Line16", 4680, 5760, 5040, 5760},
    DrawnLine{"Line18", 5040, 5280, 5040, 6120},
    DrawnLine{"Line27", 5880, 5760, 5040, 5760},
    DrawnLine{"Line23", 1440, 6840, 1440, 6960},
    DrawnLine{"Line24", 3240, 6840, 3240, 6960},
    DrawnLine{"Line25", 5040, 6840, 5040, 6960},
    DrawnLine{"Line22", 600, 6960, 5760, 6960},
};

// Each unit label starts 105 twips right of the box it belongs to. Text1 ends at 2040 + 735 = 2775
// and its "MHZ" starts at 2880; a box that is moved or widened needs its label moved too.
constexpr std::array<LabelRow, 10> lowerLabels{
    LabelRow{"Label5(0)", {2880, 720, 495, 255}, "MHZ", Qt::AlignLeft,
             SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label5(4)", {1560, 2760, 495, 255}, "DB", Qt::AlignLeft,
             SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label5(1)", {3000, 2760, 495, 255}, "MHZ", Qt::AlignLeft,
             SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label5(3)", {3360, 3720, 495, 255}, "MHZ", Qt::AlignLeft,
             SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label5(2)", {4560, 3720, 495, 255}, "MHZ", Qt::AlignLeft,
             SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label8(0)", {2400, 4320, 1935, 255}, "frequenza", Qt::AlignLeft,
             teal, boldFormFont},
    LabelRow{"Label3", {240, 6000, 735, 255}, "Input ohm", Qt::AlignLeft,
             SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label4", {5400, 6000, 735, 255}, "Output", Qt::AlignLeft,
             SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label6", {6600, 600, 3015, 975}, "ZORVEQ", Qt::AlignLeft,
             RgbColour{0, 0, 255}, bannerFont},
    LabelRow{"Label7", {6840, 2040, 2415, 735},
             "Calcolo filtri a funzione ellittica", Qt::AlignHCenter, RgbColour{0, 128, 128},
             titleFont},
};

// The pictures hide the wire ends beneath them: Line19 runs to x 1920, 120 twips into Image1(0),
// which starts at 1800.
constexpr std::array<PictureRow, 7> schematic{
    PictureRow{"Image1(0)", ":/coil_symbol.png", {1800, 5040, 1215, 495}},
    PictureRow{"Image1(1)", ":/coil_symbol.png", {3600, 5040, 1215, 495}},
    PictureRow{"Image3(0)", ":/capacitor_symbol_horizontal.png", {1920, 5640, 1095, 375}},
    PictureRow{"Image3(1)", ":/capacitor_symbol_horizontal.png", {3720, 5640, 1095, 375}},
    PictureRow{"Image2(0)", ":/capacitor_symbol_vertical.png", {1320, 6120, 375, 735}},
    PictureRow{"Image2(1)", ":/capacitor_symbol_vertical.png", {3120, 6120, 375, 735}},
    PictureRow{"Image2(2)", ":/capacitor_symbol_vertical.png", {4920, 6120, 375, 735}},
};

// Kept apart from the background because these two wires must show on top of the coils: Line20
// starts at 2760, inside Image1(0), which reaches 1800 + 1215 = 3015. Shape3 surrounds Label6 and
// Label7, drawn earlier, so it may add a border but no fill.
constexpr std::array<DrawnElement, 3> abovePictures{
    DrawnLine{"Line20", 2760, 5280, 3720, 5280},
    DrawnLine{"Line17", 4560, 5280, 5040, 5280},
    // The title panel.
    DrawnOutline{"Shape3", {6000, 480, 3975, 3855}},
};

// Right-aligned so that the caption ends next to its box: 960 + 975 = 1935, again 105 twips before
// Text1.
constexpr std::array<LabelRow, 1> upperLabels{
    LabelRow{"Label9", {960, 720, 975, 255}, "freq.di taglio", Qt::AlignRight,
             SystemColour::ButtonText, defaultFormFont},
};

// The tab indices, not the row order, carry the keyboard order: Combo1 is the second row but has
// index 3, after Text2 and Text3. They are distinct, running from 0 to 12 and then 17.
constexpr std::array<ControlRow, 14> controlRows{
    ControlRow{"Text1", ControlKind::InputBox, {2040, 690, 735, 285}, "50", Qt::AlignHCenter, 0,
               "Frequenza di taglio in MHz"},
    ControlRow{"Combo1", ControlKind::EditableCombo, {480, 2760, 975, 315}, "35", Qt::AlignLeft, 3,
               "Attenuazione in dB"},
    ControlRow{"Text12", ControlKind::InputBox, {240, 6240, 615, 285}, "50", Qt::AlignHCenter, 17,
               "Impedenza in ohm"},
    ControlRow{"Command1", ControlKind::PushButton, {7560, 3240, 1095, 495}, "Calcola", Qt::AlignLeft,
               11, nullptr},
    ControlRow{"Text11", ControlKind::OutputBox, {2280, 2760, 615, 255}, "0", Qt::AlignRight, 12,
               "Frequenza a cui si raggiunge l'attenuazione, in MHz"},
    ControlRow{"Text2", ControlKind::BoldOutputBox, {2520, 3720, 735, 375}, "0", Qt::AlignRight, 1,
               "Frequenza del primo notch in MHz"},
    ControlRow{"Text3", ControlKind::BoldOutputBox, {3960, 3720, 495, 375}, "0", Qt::AlignRight, 2,
               "Frequenza del secondo notch in MHz"},
    ControlRow{"Text4", ControlKind::OutputBox, {1800, 6600, 615, 285}, "0", Qt::AlignLeft, 4,
               "Capacità C1 in pF"},
    ControlRow{"Text5", ControlKind::OutputBox, {2280, 6120, 615, 285}, "0", Qt::AlignLeft, 5,
               "Capacità C2 in pF"},
    ControlRow{"Text6", ControlKind::OutputBox, {3600, 6600, 615, 285}, "0", Qt::AlignLeft, 6,
               "Capacità C3 in pF"},
    ControlRow{"Text7", ControlKind::OutputBox, {4080, 6120, 735, 285}, "0", Qt::AlignLeft, 7,
               "Capacità C4 in pF"},
    ControlRow{"Text8", ControlKind::OutputBox, {5400, 6600, 735, 285}, "0", Qt::AlignLeft, 8,
               "Capacità C5 in pF"},
    ControlRow{"Text9", ControlKind::OutputBox, {2280, 4800, 735, 285}, "0", Qt::AlignLeft, 9,
               "Induttanza L2 in µH"},
    ControlRow{"Text10", ControlKind::OutputBox, {3960, 4800, 855, 285}, "0", Qt::AlignLeft, 10,
               "Induttanza L4 in µH"},
};

constexpr FrameRow legend{"Frame1", {6480, 5280, 3375, 1695}, "Simbologia"};

// Places count from the frame's corner: Label1 at 1560, 600 lies at 8040, 5880 in the client area.
constexpr std::array<LabelRow, 2> legendLabels{
    LabelRow{"Label1", {1560, 600, 1575, 255}, "Induttore in uH", Qt::AlignLeft,
             SystemColour::ButtonText, defaultFormFont},
    LabelRow{"Label2", {1560, 1080, 1575, 255}, "Capacità in pF", Qt::AlignLeft,
             SystemColour::ButtonText, defaultFormFont},
};

// Image1(3) ends at 360 + 1215 = 1575, 15 twips over the start of Label1, so the order of labels
// and pictures matters here.
constexpr std::array<PictureRow, 2> legendPictures{
    PictureRow{"Image1(3)", ":/coil_symbol.png", {360, 480, 1215, 495}},
    // Flatter than in the schematic.
    PictureRow{"Image3(2)", ":/capacitor_symbol_horizontal.png", {360, 1080, 1095, 255}},
};

// The box numbers do not follow the write order: after C2 in Text5 come L2 and L4 in Text9 and
// Text10, and then C3 goes back to Text6.
constexpr std::array<OutputTarget, 10> targets{
    OutputTarget{FilterOutput::Stopband, "Text11"}, OutputTarget{FilterOutput::Notch1, "Text2"},
    OutputTarget{FilterOutput::Notch2, "Text3"},    OutputTarget{FilterOutput::C1, "Text4"},
    OutputTarget{FilterOutput::C2, "Text5"},        OutputTarget{FilterOutput::L2, "Text9"},
    OutputTarget{FilterOutput::L4, "Text10"},       OutputTarget{FilterOutput::C3, "Text6"},
    OutputTarget{FilterOutput::C4, "Text7"},        OutputTarget{FilterOutput::C5, "Text8"},
};

// The last field must repeat the name of a drop-down exactly; "file" puts Chiudi under File.
constexpr std::array<MenuRow, 4> menuRows{
    MenuRow{"file", "File", MenuKind::DropDown, nullptr},
    MenuRow{"chiudi", "Chiudi", MenuKind::Command, "file"},
    MenuRow{"info", "Info", MenuKind::Command, nullptr},
    MenuRow{"bob", "Costruire bobine", MenuKind::Command, nullptr},
};

} // namespace

const WindowSettings& form1Settings() { return form1; }
// Each span takes its length from its array, so callers follow a changed table without an edit
// here.
std::span<const DrawnElement> backgroundDrawing() { return background; }
std::span<const LabelRow> labelsBelowPictures() { return lowerLabels; }
std::span<const PictureRow> schematicPictures() { return schematic; }
std::span<const DrawnElement> drawingAbovePictures() { return abovePictures; }
std::span<const LabelRow> labelsAboveDrawing() { return upperLabels; }
std::span<const ControlRow> controls() { return controlRows; }
const FrameRow& frame1() { return legend; }
std::span<const LabelRow> frameLabels() { return legendLabels; }
std::span<const PictureRow> framePictures() { return legendPictures; }
std::span<const OutputTarget> outputTargets() { return targets; }
std::span<const MenuRow> menuBar() { return menuRows; }

} // namespace ui::layout
