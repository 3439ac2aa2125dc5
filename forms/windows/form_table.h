// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window as data, as a form file holds it: its settings, its elements as one sequence of rows in
// stacking order from the bottom up, and its menu bar. Places are in twips from the top-left corner
// of the client area, or of the frame that holds the row. Every row carries its design name; a
// control the window asks for carries its key beside it, an enumerator of the window's own enum,
// and the row's type is the control's kind: nothing else says which key is which control.

#include "forms/windows/form_colour.h"
#include "forms/windows/form_font.h"
#include "forms/windows/twips.h"

#include <Qt>

#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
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

// A window's keys: its own enum, which names each control the window asks for once, whatever its
// kind, and ends in Count.
template <typename Key>
concept ControlKeys = std::is_enum_v<Key> && requires {
    Key::Count;
};

template <ControlKeys Key>
inline constexpr std::size_t keyCount = static_cast<std::size_t>(Key::Count);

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
};

// A drop-down list with a free text field; the window fills its list.
struct ComboRow {
    const char* name;
    TwipsRect place;
    const char* text;
    int tabIndex;
    const char* accessibleName;
};

struct ButtonRow {
    const char* name;
    TwipsRect place;
    const char* caption;
    int tabIndex;
};

// A captioned frame; the rows it holds, placed from its own top-left corner, stand beside it in
// its element.
struct FrameRow {
    const char* name;
    TwipsRect place;
    const char* caption;
};

using Row = std::variant<LineRow, OutlineRow, PictureRow, LabelRow, TextBoxRow, ComboRow, ButtonRow,
                         FrameRow>;

// What a key stands for: the kind of its row.
enum class ControlKind { TextBox, ComboBox, Button, MenuItem };

// The rows a window can ask for by a key, each of its kind.
template <typename Kind> struct KindOfRow;
template <> struct KindOfRow<TextBoxRow> {
    static constexpr ControlKind kind = ControlKind::TextBox;
};
template <> struct KindOfRow<ComboRow> {
    static constexpr ControlKind kind = ControlKind::ComboBox;
};
template <> struct KindOfRow<ButtonRow> {
    static constexpr ControlKind kind = ControlKind::Button;
};

template <typename Kind>
concept KeyedRow = requires {
    KindOfRow<Kind>::kind;
};

// A row that stands in a table on its own: any but a frame, which holds rows.
template <typename Kind>
concept RowAlone = std::is_constructible_v<Row, Kind> && !std::same_as<Kind, FrameRow>;

// One element of a window's table: a row, with the window's key if the window asks for its
// control, or with the rows it holds if it is a frame.
template <ControlKeys Key> class FormElement {
public:
    // Implicit, so that a table lists its rows as they are.
    template <RowAlone Kind> constexpr FormElement(Kind row) : m_row(row) {}

    // A control the window asks for: {Control::Text1, TextBoxRow{...}}. Count names none.
    template <KeyedRow Kind> consteval FormElement(Key key, Kind row) : m_row(row), m_key(key) {
        if (static_cast<std::size_t>(key) >= keyCount<Key>)
            throw "a key beyond the enum's Count names no control";
    }

    constexpr FormElement(FrameRow frame, std::span<const FormElement> rows)
        : m_row(frame), m_rows(rows) {}

    [[nodiscard]] constexpr const Row& row() const { return m_row; }
    [[nodiscard]] constexpr std::optional<Key> key() const { return m_key; }
    // A frame's rows; no other row holds any.
    [[nodiscard]] constexpr std::span<const FormElement> rows() const { return m_rows; }

private:
    Row m_row;
    std::optional<Key> m_key;
    std::span<const FormElement> m_rows;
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

// One row of a window's menu bar, with the window's key if the window asks for its item.
template <ControlKeys Key> class MenuElement {
public:
    // Implicit, so that a table lists its rows as they are.
    constexpr MenuElement(MenuRow row) : m_row(row) {}

    // An item the window asks for: {Control::chiudi, MenuRow{...}}. A drop-down has no handler.
    consteval MenuElement(Key key, MenuRow row) : m_row(row), m_key(key) {
        if (static_cast<std::size_t>(key) >= keyCount<Key>)
            throw "a key beyond the enum's Count names no control";
        if (row.kind != MenuKind::Command)
            throw "only a command is a control of its own";
    }

    [[nodiscard]] constexpr const MenuRow& row() const { return m_row; }
    [[nodiscard]] constexpr std::optional<Key> key() const { return m_key; }

private:
    MenuRow m_row;
    std::optional<Key> m_key;
};

// A window's table: a constexpr object that the window's code sees, so that what each key is
// follows from it when the window compiles (table_keys.h).
template <ControlKeys Key> struct FormTable {
    using Keys = Key;

    WindowSettings settings;
    std::span<const FormElement<Key>> rows;
    std::span<const MenuElement<Key>> menu = {};
};

template <typename Table> inline constexpr bool isFormTable = false;
template <ControlKeys Key> inline constexpr bool isFormTable<FormTable<Key>> = true;

// A table given as a template argument: template <const auto& table> requires WindowTable<table>.
template <const auto& table>
concept WindowTable = isFormTable<std::remove_cvref_t<decltype(table)>>;

template <const auto& table>
requires WindowTable<table>
using KeysOf = typename std::remove_cvref_t<decltype(table)>::Keys;

} // namespace forms
