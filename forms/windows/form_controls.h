// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/windows/form_colour.h"
#include "forms/windows/form_table.h"

#include <QPalette>

#include <array>
#include <concepts>
#include <cstddef>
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

// What the builder made of a table, by the numbers the rows carry, before a window takes its
// controls by its keys (FormControls); and the controls' colours that have no palette role.
class BuiltControls {
public:
    void add(ControlKey key, ControlKind kind, QObject* control);
    // A control whose background is a scheme colour Qt has no palette role for.
    void addSchemeBackground(QWidget* control, SystemColour colour);

    // Sets again the colours that have no palette role, after a change of scheme.
    void applySchemeColours(const QPalette& palette) const;

    // The control made for the key, if it is of that kind; otherwise null.
    [[nodiscard]] QObject* control(ControlKey key, ControlKind kind) const;
    // One more than the highest key the rows carry.
    [[nodiscard]] std::size_t keyCount() const { return m_byKey.size(); }

private:
    std::vector<std::pair<QObject*, ControlKind>> m_byKey;
    std::vector<std::pair<QWidget*, SystemColour>> m_backgrounds;
};

// Stops the program: the table a window was built from does not carry its keys, which only a
// table left without its static_assert of rowsAgreeWithKeys can do.
[[noreturn]] void tableDisagreesWithKeys(ControlKey key);

// A key of the window's enum that a constant expression has proved to be of the given kind, so
// that a loop over keys gets each control with its type: a key of another kind does not compile.
template <ControlKeys Key, ControlKind kind> class KeyOfKind {
public:
    // Implicit, so that a constexpr list of keys reads as the enumerators it holds.
    consteval KeyOfKind(Key key) : m_key(key) {
        if (controlKind(key) != kind)
            throw "the key's control is of another kind";
    }

    [[nodiscard]] constexpr Key key() const { return m_key; }

private:
    Key m_key;
};

template <ControlKeys Key> using TextBoxKey = KeyOfKind<Key, ControlKind::TextBox>;

// The controls of one window, taken by that window's keys, each with its type: get<Key::Text1>()
// is a QLineEdit&; taking it for a combo box, or asking with another window's key, does not
// compile. Made once the window is built, it holds a control for every key, or stops the program.
template <ControlKeys Key> class FormControls {
public:
    explicit FormControls(const BuiltControls& built) {
        if (built.keyCount() > keyCount<Key>)
            tableDisagreesWithKeys(static_cast<ControlKey>(built.keyCount() - 1));
        for (std::size_t i = 0; i < keyCount<Key>; ++i) {
            const auto key = static_cast<ControlKey>(i);
            m_controls[i] = built.control(key, controlKind(static_cast<Key>(i)));
            if (!m_controls[i])
                tableDisagreesWithKeys(key);
        }
    }

    template <auto key>
    requires std::same_as<decltype(key), Key>
    [[nodiscard]] auto& get() const {
        constexpr auto index = static_cast<std::size_t>(key);
        static_assert(index < keyCount<Key>, "Count names no control");
        using Control = typename ControlTypeOf<controlKind(key)>::Type;
        return *static_cast<Control*>(m_controls[index]);
    }

    template <ControlKind kind> [[nodiscard]] auto& get(KeyOfKind<Key, kind> key) const {
        using Control = typename ControlTypeOf<kind>::Type;
        return *static_cast<Control*>(m_controls[static_cast<std::size_t>(key.key())]);
    }

private:
    std::array<QObject*, keyCount<Key>> m_controls{};
};

} // namespace forms
