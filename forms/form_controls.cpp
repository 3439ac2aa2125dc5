// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/form_controls.h"

#include <QObject>
#include <QWidget>
#include <QtGlobal>

namespace forms {

// Keeps a window's controls in a vector indexed by key, filled through add and read back by the
// typed get, whose cast relies on the kind checked in control(); scheme backgrounds are listed
// apart.
void FormControls::add(ControlKey key, ControlKind kind, QObject* control) {
    if (key == noKey)
        return;
    const auto index = static_cast<std::size_t>(key);
    // Keys may come in any order: key 5 added to an empty table makes six slots, and the five
    // before it stay null, which control() treats as missing.
    if (index >= m_byKey.size())
        m_byKey.resize(index + 1, {nullptr, kind});
    m_byKey[index] = {control, kind};
}

void FormControls::addSchemeBackground(QWidget* control, SystemColour colour) {
    m_backgrounds.emplace_back(control, colour);
}

QObject* FormControls::control(ControlKey key, ControlKind kind) const {
    const auto index = static_cast<std::size_t>(key);
    // The table's static_assert guarantees the row; only controls built from another table miss.
    if (index >= m_byKey.size() || !m_byKey[index].first || m_byKey[index].second != kind)
        qFatal("the window's table has no control of that kind for key %d", key);
    return m_byKey[index].first;
}

void FormControls::applySchemeColours(const QPalette& palette) const {
    for (const auto& [control, colour] : m_backgrounds) {
        // Starting from the control's own palette changes Base alone and keeps its other colours.
        QPalette colours = control->palette();
        colours.setColor(QPalette::Base, systemColour(colour, palette));
        control->setPalette(colours);
    }
}

} // namespace forms
