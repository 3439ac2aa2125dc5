#pragma once

#include "ui/forms/form_colour.h"
#include "ui/forms/form_table.h"

#include <QPalette>

#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui::forms {

// The controls a window's table made, handed to the window by the handles of their rows. Asking
// for a handle that no row of that kind carries throws, so a wrong table fails as the window is
// built, never later as a missing control.
class FormControls {
public:
    [[nodiscard]] QLineEdit& textBox(Handle handle) const;
    [[nodiscard]] QComboBox& combo(Handle handle) const;
    [[nodiscard]] QPushButton& button(Handle handle) const;
    [[nodiscard]] QAction& menuItem(Handle handle) const;

    // Sets again the colours that have no palette role, after a change of scheme.
    void applySchemeColours(const QPalette& palette) const;

private:
    friend class FormBuilder;

    std::vector<QLineEdit*> m_textBoxes; // by handle
    std::vector<QComboBox*> m_combos;
    std::vector<QPushButton*> m_buttons;
    std::vector<QAction*> m_menuItems;
    // Controls whose background is a scheme colour Qt has no role for.
    std::vector<std::pair<QWidget*, SystemColour>> m_backgrounds;
};

} // namespace ui::forms
