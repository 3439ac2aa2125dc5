/*
 * Gives access to a window's controls by handle, each kind having its own list and its own
 * numbering, and recolours the backgrounds that follow the user's scheme.
 */
#include "ui/forms/form_controls.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace ui::forms {

namespace {

// The handle is the index into the list. A negative one, one past the end or an empty slot throws,
// so callers get a reference that needs no null check.
template <typename Control>
Control& find(const std::vector<Control*>& controls, Handle handle, const char* kind) {
    if (handle < 0 || static_cast<std::size_t>(handle) >= controls.size() ||
        !controls[static_cast<std::size_t>(handle)])
        throw std::logic_error(std::string("the window's table has no ") + kind + " with handle " +
                               std::to_string(handle));
    return *controls[static_cast<std::size_t>(handle)];
}

} // namespace

QLineEdit& FormControls::textBox(Handle handle) const {
    return find(m_textBoxes, handle, "text box");
}

QComboBox& FormControls::combo(Handle handle) const {
    return find(m_combos, handle, "combo box");
}

QPushButton& FormControls::button(Handle handle) const {
    return find(m_buttons, handle, "button");
}

QAction& FormControls::menuItem(Handle handle) const {
    return find(m_menuItems, handle, "menu item");
}

void FormControls::applySchemeColours(const QPalette& palette) const {
    for (const auto& [control, colour] : m_backgrounds) {
        // Starts from the control's own palette so that only Base changes, its colour being worked
        // out from the palette passed in.
        QPalette colours = control->palette();
        colours.setColor(QPalette::Base, systemColour(colour, palette));
        control->setPalette(colours);
    }
}

} // namespace ui::forms
