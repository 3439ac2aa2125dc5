// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/windows/form_table.h"
#include "forms/windows/table_keys.h"

#include <QAction>
#include <QWidget>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

class QMenu;
class QMenuBar;

namespace forms {

class FormClientArea;

// Makes a window's widgets from its rows, one row at a time, in table order, from the bottom up:
// labels, boxes, combo boxes, buttons and frames are widgets, and each run of drawn rows between
// them is one painted layer over the whole container. The controls take the tab order of their
// tab indices, and the lowest takes the focus. The walk over the rows, which knows the window's
// keys, is buildRows below.
class RowBuilder {
public:
    explicit RowBuilder(FormClientArea& area);

    [[nodiscard]] QWidget& clientArea() const;

    // The row's widget in the container; null for a drawn row, which joins the run that the next
    // widget, or the end of the container's rows, paints.
    QWidget* add(QWidget& container, const Row& row);
    // The end of a container's rows: the run of drawn rows left is painted.
    void endRows(QWidget& container);
    // Once every row is made: the tab order and the focus.
    void finish();

private:
    QWidget* widget(QWidget& container, const LabelRow& row);
    QWidget* widget(QWidget& container, const TextBoxRow& row);
    QWidget* widget(QWidget& container, const ComboRow& row);
    QWidget* widget(QWidget& container, const ButtonRow& row);
    QWidget* widget(QWidget& container, const FrameRow& row);
    void control(QWidget* widget, int tabIndex, const char* accessibleName);

    FormClientArea& m_area;
    std::vector<Row> m_drawn;
    std::vector<std::pair<int, QWidget*>> m_tabStops;
};

namespace detail {

template <ControlKeys Key, std::size_t count>
void walkRows(RowBuilder& builder, QWidget& container, std::span<const FormElement<Key>> rows,
              std::array<QObject*, count>& controls) {
    for (const FormElement<Key>& element : rows) {
        QWidget* made = builder.add(container, element.row());
        if (std::holds_alternative<FrameRow>(element.row()))
            walkRows(builder, *made, element.rows(), controls);
        // Only a control's row carries a key, and every control's row makes its widget.
        if (const std::optional<Key> key = element.key())
            controls[static_cast<std::size_t>(*key)] = made;
    }
    builder.endRows(container);
}

} // namespace detail

// Makes the rows in the client area, which has its final size already, and puts each control a
// key names in the key's place.
template <ControlKeys Key>
void buildRows(FormClientArea& area, std::span<const FormElement<Key>> rows,
               std::array<QObject*, keyCount<Key>>& controls) {
    RowBuilder builder(area);
    detail::walkRows(builder, builder.clientArea(), rows, controls);
    builder.finish();
}

[[nodiscard]] QMenu* addDropDown(QMenuBar& bar, const MenuRow& row);
[[nodiscard]] QAction* addItem(QMenuBar& bar, const MenuRow& row);
[[nodiscard]] QAction* addItem(QMenu& dropDown, const MenuRow& row);

// The bar left to right, each drop-down followed by its items, which join the controls. Where each
// item's drop-down lies is found when the table compiles.
template <const auto& table>
requires WindowTable<table>
void buildMenuBar(QMenuBar& bar, std::array<QObject*, keyCount<KeysOf<table>>>& controls) {
    constexpr std::size_t rows = table.menu.size();
    constexpr auto holders = [] {
        std::array<std::optional<std::size_t>, rows> holding{};
        for (std::size_t i = 0; i < rows; ++i)
            holding[i] = dropDownHolding(table, i);
        return holding;
    }();
    std::array<QMenu*, rows> dropDowns{};
    for (std::size_t i = 0; i < rows; ++i) {
        const MenuRow& row = table.menu[i].row();
        if (row.kind == MenuKind::DropDown) {
            dropDowns[i] = addDropDown(bar, row);
            continue;
        }
        QAction* item = holders[i] ? addItem(*dropDowns[*holders[i]], row) : addItem(bar, row);
        if (const auto key = table.menu[i].key())
            controls[static_cast<std::size_t>(*key)] = item;
    }
}

} // namespace forms
