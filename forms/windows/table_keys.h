// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a window's table says of its keys, found when the window compiles: the kind of each key's
// control, that each key names one row, and where each menu item's drop-down lies. A table that
// disagrees with its enum stops the build at the window that takes its controls (form_controls.h).

#include "forms/windows/form_table.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace forms {

namespace detail {

// Calls visit(key, kind) for each keyed row, frames' rows included, in table order.
template <ControlKeys Key, typename Visit>
constexpr void forEachKeyedRow(std::span<const FormElement<Key>> rows, Visit& visit) {
    for (const FormElement<Key>& element : rows) {
        if (const std::optional<Key> key = element.key()) {
            std::visit(
                [&]<typename Kind>(const Kind&) {
                    if constexpr (KeyedRow<Kind>)
                        visit(*key, KindOfRow<Kind>::kind);
                },
                element.row());
        }
        forEachKeyedRow(element.rows(), visit);
    }
}

template <ControlKeys Key, typename Visit>
constexpr void forEachKey(const FormTable<Key>& table, Visit visit) {
    forEachKeyedRow(table.rows, visit);
    for (const MenuElement<Key>& item : table.menu) {
        if (const std::optional<Key> key = item.key())
            visit(*key, ControlKind::MenuItem);
    }
}

} // namespace detail

// How many rows of the table carry the key: one, where the table agrees with its enum.
template <ControlKeys Key>
[[nodiscard]] constexpr int rowsCarrying(const FormTable<Key>& table, Key key) {
    int rows = 0;
    detail::forEachKey(table, [&](Key carried, ControlKind) { rows += carried == key ? 1 : 0; });
    return rows;
}

// The kind of the key's control: the kind of the row that carries it.
template <ControlKeys Key>
[[nodiscard]] constexpr std::optional<ControlKind> kindOf(const FormTable<Key>& table, Key key) {
    std::optional<ControlKind> kind;
    detail::forEachKey(table, [&](Key carried, ControlKind made) {
        if (carried == key)
            kind = made;
    });
    return kind;
}

// Whether every key of the enum names exactly one row of the table.
template <ControlKeys Key> [[nodiscard]] constexpr bool eachKeyOnce(const FormTable<Key>& table) {
    for (std::size_t i = 0; i < keyCount<Key>; ++i) {
        if (rowsCarrying(table, static_cast<Key>(i)) != 1)
            return false;
    }
    return true;
}

// The place in the menu of the drop-down that holds the item at the given place, if it names one
// before it.
template <ControlKeys Key>
[[nodiscard]] constexpr std::optional<std::size_t> dropDownHolding(const FormTable<Key>& table,
                                                                   std::size_t item) {
    const MenuRow& row = table.menu[item].row();
    if (!row.menu)
        return std::nullopt;
    for (std::size_t i = 0; i < item; ++i) {
        const MenuRow& before = table.menu[i].row();
        if (before.kind == MenuKind::DropDown && std::string_view(before.name) == row.menu)
            return i;
    }
    return std::nullopt;
}

// Whether each item that names a drop-down follows it.
template <ControlKeys Key>
[[nodiscard]] constexpr bool eachItemFollowsItsMenu(const FormTable<Key>& table) {
    for (std::size_t i = 0; i < table.menu.size(); ++i) {
        if (table.menu[i].row().menu && !dropDownHolding(table, i))
            return false;
    }
    return true;
}

// Whether the table agrees with its enum and its menu with itself: what a window's controls ask
// of their table.
template <ControlKeys Key>
[[nodiscard]] constexpr bool agreesWithKeys(const FormTable<Key>& table) {
    return eachKeyOnce(table) && eachItemFollowsItsMenu(table);
}

} // namespace forms
