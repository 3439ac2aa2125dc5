// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/form_colour.h"
#include "forms/form_table.h"

#include <QPalette>

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace forms {

// The Qt type of each kind of control.
template <ControlKind kind> struct ControlTypeOf;
template <> struct ControlTypeOf<ControlKind::TextBox> { using Type = QLineEdit; };
template <> struct ControlTypeOf<ControlKind::ComboBox> { using Type = QComboBox; };
template <> struct ControlTypeOf<ControlKind::Button> { using Type = QPushButton; };
template <> struct ControlTypeOf<ControlKind::MenuItem> { using Type = QAction; };

// The controls a window's table made, handed to the window by their keys, each with its type:
// get<Key::Text1>() is a QLineEdit&, and taking it for a combo box does not compile. The table's
// static_assert of rowsAgreeWithKeys makes sure that every key has its control.
class FormControls {
public:
    template <auto key>
    requires std::is_enum_v<decltype(key)>
    [[nodiscard]] auto& get() const {
        constexpr ControlKind kind = controlKind(key);
        using Control = typename ControlTypeOf<kind>::Type;
        return *static_cast<Control*>(control(keyOf(key), kind));
    }

    // For the builder: the control made for a row.
    void add(ControlKey key, ControlKind kind, QObject* control);
    // A control whose background is a scheme colour Qt has no palette role for.
    void addSchemeBackground(QWidget* control, SystemColour colour);

    // Sets again the colours that have no palette role, after a change of scheme.
    void applySchemeColours(const QPalette& palette) const;

private:
    [[nodiscard]] QObject* control(ControlKey key, ControlKind kind) const;

    std::vector<std::pair<QObject*, ControlKind>> m_byKey;
    std::vector<std::pair<QWidget*, SystemColour>> m_backgrounds;
};

} // namespace forms
