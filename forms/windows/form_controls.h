// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/windows/form_builder.h"
#include "forms/windows/form_table.h"
#include "forms/windows/table_keys.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <utility>

class QAction;
class QComboBox;
class QLineEdit;
class QMenuBar;
class QObject;
class QPushButton;

namespace forms {

class FormClientArea;

// The Qt type of each kind of control.
template <ControlKind kind> struct ControlTypeOf;
template <> struct ControlTypeOf<ControlKind::TextBox> { using Type = QLineEdit; };
template <> struct ControlTypeOf<ControlKind::ComboBox> { using Type = QComboBox; };
template <> struct ControlTypeOf<ControlKind::Button> { using Type = QPushButton; };
template <> struct ControlTypeOf<ControlKind::MenuItem> { using Type = QAction; };

namespace detail {

// One key at a time, so that the compiler's message names the key.
template <const auto& table, auto key> constexpr bool carriedOnce() {
    static_assert(rowsCarrying(table, key) > 0,
                  "a key of the window's enum names no row of the window's table");
    static_assert(rowsCarrying(table, key) < 2,
                  "a key of the window's enum names two rows of the window's table");
    return true;
}

template <const auto& table, std::size_t... index>
constexpr bool eachCarriedOnce(std::index_sequence<index...>) {
    return (carriedOnce<table, static_cast<KeysOf<table>>(index)>() && ...);
}

} // namespace detail

// A key of the window's enum that a constant expression has proved to be of the given kind in the
// window's table, so that a loop over keys gets each control with its type: a key of another kind
// does not compile.
template <const auto& table, ControlKind kind>
requires WindowTable<table>
class KeyOfKind {
public:
    using Key = KeysOf<table>;

    // Implicit, so that a constexpr list of keys reads as the enumerators it holds.
    consteval KeyOfKind(Key key) : m_key(key) {
        if (kindOf(table, key) != kind)
            throw "the key's control is of another kind";
    }

    [[nodiscard]] constexpr Key key() const { return m_key; }

private:
    Key m_key;
};

template <const auto& table> using TextBoxKey = KeyOfKind<table, ControlKind::TextBox>;

// The controls of one window, made from its table and taken by that window's keys, each with its
// type: get<Key::Text1>() is a QLineEdit& where Text1's row is a text box; taking it for a combo
// box, or asking with another window's key, does not compile, and nor does a table whose rows
// carry a key of the enum twice or not at all. Each control lies in its key's place because the
// walk that makes it reads the key from its row.
template <const auto& table>
requires WindowTable<table>
class FormControls {
public:
    using Key = KeysOf<table>;

private:
    static_assert(detail::eachCarriedOnce<table>(std::make_index_sequence<keyCount<Key>>()));
    static_assert(eachItemFollowsItsMenu(table),
                  "a menu item names no drop-down before it in the window's table");

public:
    // Makes the rows in the client area, which has its final size already.
    explicit FormControls(FormClientArea& area) requires(table.menu.empty()) {
        buildRows(area, table.rows, m_controls);
    }

    // The same, and the menu bar.
    FormControls(FormClientArea& area, QMenuBar& bar) {
        buildRows(area, table.rows, m_controls);
        buildMenuBar<table>(bar, m_controls);
    }

    template <auto key>
    requires std::same_as<decltype(key), Key>
    [[nodiscard]] auto& get() const {
        constexpr auto index = static_cast<std::size_t>(key);
        static_assert(index < keyCount<Key>, "Count names no control");
        using Control = typename ControlTypeOf<kindOf(table, key).value()>::Type;
        return *static_cast<Control*>(m_controls[index]);
    }

    template <ControlKind kind> [[nodiscard]] auto& get(KeyOfKind<table, kind> key) const {
        using Control = typename ControlTypeOf<kind>::Type;
        return *static_cast<Control*>(m_controls[static_cast<std::size_t>(key.key())]);
    }

private:
    std::array<QObject*, keyCount<Key>> m_controls{};
};

} // namespace forms
