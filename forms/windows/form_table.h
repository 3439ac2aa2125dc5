// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window as data, as a form file holds it: its settings, and its elements as one sequence of
// rows in stacking order, from the bottom up. Places are in twips from the top-left corner of the
// client area, or of the frame that holds the row. Every row carries its design name.

#include "forms/windows/form_colour.h"
#include "forms/windows/form_font.h"
#include "forms/windows/twips.h"

#include <Qt>

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

namespace forms {

// The stored settings a window is loaded with. The place is the client area's on the screen; a
// menu bar lies above it.
struct WindowSettings {
    const char* name;
    const char* caption;
    TwipsRect client;
    const char* icon;
    const char* picture = nullptr; // drawn at its natural size at the top-left, if any
};

// What a key stands for.
enum class ControlKind { TextBox, ComboBox, Button, MenuItem };

// A control's key: its enumerator in its window's own enum of controls, which names each control
// of the window once, whatever its kind, and ends in Count. Beside the enum, a constexpr
// controlKinds(Key) gives each key's kind in the enum's order, as a std::array of Count kinds
// (std::to_array, so that a kind left out does not compile). The rows carry a key as a number;
// the window asks for the control by the enumerator, and gets it with its type (form_controls.h).
using ControlKey = int;
inline constexpr ControlKey noKey = -1;

template <typename Key>
concept ControlKeys = std::is_enum_v<Key> && requires(Key key) {
    Key::Count;
    {
        controlKinds(key)
        } -> std::same_as<std::array<ControlKind, static_cast<std::size_t>(Key::Count)>>;
};

template <ControlKeys Key>
inline constexpr std::size_t keyCount = static_cast<std::size_t>(Key::Count);

template <ControlKeys Key> [[nodiscard]] constexpr ControlKey keyOf(Key key) {
    return static_cast<ControlKey>(key);
}

template <ControlKeys Key> [[nodiscard]] constexpr ControlKind controlKind(Key key) {
    return controlKinds(key)[static_cast<std::size_t>(key)];
}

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
    ControlKey key = noKey;
};

// A drop-down list with a free text field; the window fills its list.
struct ComboRow {
    const char* name;
    TwipsRect place;
    const char* text;
    int tabIndex;
    const char* accessibleName;
    ControlKey key = noKey;
};

struct ButtonRow {
    const char* name;
    TwipsRect place;
    const char* caption;
    int tabIndex;
    ControlKey key = noKey;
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
    ControlKey key = noKey;
};

namespace detail {

struct KeyCount {
    ControlKind kind;
    int rows = 0;
};

constexpr void countKey(std::span<KeyCount> counts, ControlKey key, ControlKind kind, bool& agree) {
    if (key == noKey)
        return;
    if (key < 0 || static_cast<std::size_t>(key) >= counts.size() ||
        counts[static_cast<std::size_t>(key)].kind != kind)
        agree = false;
    else
        ++counts[static_cast<std::size_t>(key)].rows;
}

constexpr void countRows(std::span<KeyCount> counts, std::span<const FormElement> rows,
                         bool& agree) {
    for (const FormElement& element : rows) {
        const FormElement::Row& row = element.row();
        if (const auto* box = std::get_if<TextBoxRow>(&row))
            countKey(counts, box->key, ControlKind::TextBox, agree);
        else if (const auto* combo = std::get_if<ComboRow>(&row))
            countKey(counts, combo->key, ControlKind::ComboBox, agree);
        else if (const auto* button = std::get_if<ButtonRow>(&row))
            countKey(counts, button->key, ControlKind::Button, agree);
        else if (const auto* frame = std::get_if<FrameRow>(&row))
            countRows(counts, frame->rows, agree);
    }
}

} // namespace detail

// Whether the table carries each key of Key exactly once, on a row of the kind controlKinds
// says, and each menu item in a drop-down follows it: checked by a static_assert beside each
// table, so that a window's every request for a control by its key is answered.
template <ControlKeys Key>
[[nodiscard]] constexpr bool rowsAgreeWithKeys(std::span<const FormElement> rows,
                                               std::span<const MenuRow> menu) {
    std::array<detail::KeyCount, keyCount<Key>> counts{};
    for (std::size_t i = 0; i < keyCount<Key>; ++i)
        counts[i].kind = controlKind(static_cast<Key>(i));
    bool agree = true;
    detail::countRows(counts, rows, agree);
    for (std::size_t i = 0; i < menu.size(); ++i) {
        detail::countKey(counts, menu[i].key, ControlKind::MenuItem, agree);
        // An item in a drop-down follows that drop-down.
        if (menu[i].menu) {
            bool held = false;
            for (std::size_t j = 0; j < i; ++j)
                held = held || (menu[j].kind == MenuKind::DropDown &&
                                std::string_view(menu[j].name) == menu[i].menu);
            agree = agree && held;
        }
    }
    for (const auto& count : counts)
        agree = agree && count.rows == 1;
    return agree;
}

} // namespace forms
