#pragma once

// The main window Form1 as data: one row per element, places and sizes in twips, colours and fonts
// as named. Places are measured from the client area's top-left corner, or from Frame1's for the
// elements inside the legend. The tables are in drawing order from the bottom up.

#include "calc/filter_calculation.h"
#include "ui/drawn_element.h"
#include "ui/form_colour.h"
#include "ui/form_fonts.h"
#include "ui/twips.h"
#include "ui/window_settings.h"

#include <Qt>

#include <span>

namespace ui::layout {

enum class ControlKind {
    InputBox,       // window text on window background, single border
    OutputBox,      // window text on the active border colour, no border
    BoldOutputBox,  // the same in bold
    EditableCombo,  // drop-down list with a free text field
    PushButton,
};

struct ControlRow {
    const char* name;
    ControlKind kind;
    TwipsRect place;
    const char* text; // initial text, or the caption of the button
    Qt::AlignmentFlag alignment;
    int tabIndex;
    const char* accessibleName;
};

struct LabelRow {
    const char* name;
    TwipsRect place;
    const char* caption;
    Qt::AlignmentFlag alignment;
    FormColour textColour;
    FormFont font;
};

struct PictureRow {
    const char* name;
    const char* resource;
    TwipsRect place;
};

struct FrameRow {
    const char* name;
    TwipsRect place;
    const char* caption;
};

struct OutputTarget {
    calc::FilterOutput output;
    const char* box;
};

enum class MenuKind {
    DropDown, // on the bar, opens the items that name it as their menu
    Command,  // runs its handler; on the bar itself when it names no menu
};

struct MenuRow {
    const char* name;
    const char* caption;
    MenuKind kind;
    const char* menu; // the drop-down that holds the item, or nullptr
};

[[nodiscard]] const WindowSettings& form1Settings();

// Shape1, the sketch lines Line1 to Line12 and the wires other than Line17 and Line20, painted on
// the client area's background.
[[nodiscard]] std::span<const DrawnElement> backgroundDrawing();
// Every label outside Frame1 except Label9.
[[nodiscard]] std::span<const LabelRow> labelsBelowPictures();
// The seven component pictures of the schematic.
[[nodiscard]] std::span<const PictureRow> schematicPictures();
// Line17 and Line20, drawn across the coil pictures, then Shape3.
[[nodiscard]] std::span<const DrawnElement> drawingAbovePictures();
// Label9, above Shape3.
[[nodiscard]] std::span<const LabelRow> labelsAboveDrawing();
// The boxes, the combo box and the button, above every drawn element.
[[nodiscard]] std::span<const ControlRow> controls();
[[nodiscard]] const FrameRow& frame1();
// Inside Frame1: the labels, and the pictures above them.
[[nodiscard]] std::span<const LabelRow> frameLabels();
[[nodiscard]] std::span<const PictureRow> framePictures();

// The box each output of the calculation is written into, in write order.
[[nodiscard]] std::span<const OutputTarget> outputTargets();

// The menu bar, left to right, each drop-down followed by its items.
[[nodiscard]] std::span<const MenuRow> menuBar();

} // namespace ui::layout
