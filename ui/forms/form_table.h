#pragma once

// A window as data, as a form file holds it: its settings, and its elements as one sequence of
// rows in stacking order, from the bottom up. Places are in twips from the top-left corner of the
// client area, or of the frame that holds the row. Every row carries its design name.

#include "ui/forms/form_colour.h"
#include "ui/forms/form_font.h"
#include "ui/forms/twips.h"

#include <Qt>

#include <span>
#include <type_traits>
#include <variant>

namespace ui::forms {

// The stored settings a window is loaded with. The place is the client area's on the screen; a
// menu bar lies above it.
struct WindowSettings {
    const char* name;
    const char* caption;
    TwipsRect client;
    const char* icon;
    const char* picture = nullptr; // drawn at its natural size at the top-left, if any
};

// Where the builder hands a control to its window: the window's own number for the control's
// role, unique among the controls of one kind. Controls without a role take none.
using Handle = int;
inline constexpr Handle noHandle = -1;

enum class LineStyle { Solid, Dotted };

// Lines, outlines and pictures are drawn: the window paints them itself. A run of them between
// two widgets is one painted layer.

// A line 1 pixel wide from one point to another, both end points lit.
struct LineRow {
    const char* name;
    int x1;
    int y1;
    int x2;
    int y2;
    FormColour colour = SystemColour::WindowText;
    LineStyle style = LineStyle::Solid;
};

// A rectangle outline without fill; a border wider than a pixel is centred on the edge.
struct OutlineRow {
    const char* name;
    TwipsRect place;
    int borderPixels = 1;
    FormColour colour = SystemColour::WindowText;
};

// A picture stretched to fill its box exactly, without keeping its proportions.
struct PictureRow {
    const char* name;
    const char* resource;
    TwipsRect place;
};

// An opaque label on the button face; its caption wraps between words and is cut off below.
struct LabelRow {
    const char* name;
    TwipsRect place;
    const char* caption;
    Qt::AlignmentFlag alignment;
    FormColour textColour;
    FormFont font;
};

enum class BoxLook {
    Input,      // window text on window background, single border
    Output,     // window text on the active border colour, no border
    BoldOutput, // the same in bold
};

struct TextBoxRow {
    const char* name;
    TwipsRect place;
    const char* text;
    BoxLook look;
    Qt::AlignmentFlag alignment;
    int tabIndex;
    const char* accessibleName;
    Handle handle = noHandle;
};

// A drop-down list with a free text field; the window fills its list.
struct ComboRow {
    const char* name;
    TwipsRect place;
    const char* text;
    int tabIndex;
    const char* accessibleName;
    Handle handle = noHandle;
};

struct ButtonRow {
    const char* name;
    TwipsRect place;
    const char* caption;
    int tabIndex;
    Handle handle = noHandle;
};

class FormElement;

// A captioned frame and the rows it holds, placed from its own top-left corner.
struct FrameRow {
    const char* name;
    TwipsRect place;
    const char* caption;
    std::span<const FormElement> rows;
};

class FormElement {
public:
    using Row = std::variant<LineRow, OutlineRow, PictureRow, LabelRow, TextBoxRow, ComboRow,
                             ButtonRow, FrameRow>;

    // Implicit, so that a table lists its rows as they are.
    template <typename Kind>
    requires std::is_constructible_v<Row, Kind>
    constexpr FormElement(Kind row) : m_row(row) {}

    [[nodiscard]] constexpr const Row& row() const { return m_row; }
    [[nodiscard]] constexpr bool isDrawn() const {
        return std::holds_alternative<LineRow>(m_row) ||
               std::holds_alternative<OutlineRow>(m_row) ||
               std::holds_alternative<PictureRow>(m_row);
    }

private:
    Row m_row;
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
    Handle handle = noHandle;
};

} // namespace ui::forms
