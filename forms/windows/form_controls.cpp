// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_controls.h"

#include <QObject>
#include <QWidget>
#include <QtGlobal>

namespace forms {

// Files controls in a vector indexed by key, each with its kind; a lookup must match both. A
// second list holds widgets whose Base colour comes from a palette the caller passes.
void BuiltControls::add(ControlKey key, ControlKind kind, QObject* control) {
    if (key == noKey)
        return;
    const auto index = static_cast<std::size_t>(key);
    // Keys may come in any order: key 5 on an empty vector makes six slots, 0 to 4 null until
    // their own keys are added.
    if (index >= m_byKey.size())
        m_byKey.resize(index + 1, {nullptr, kind});
    m_byKey[index] = {control, kind};
}

void BuiltControls::addSchemeBackground(QWidget* control, SystemColour colour) {
    // Only recorded here; the colour is set when applySchemeColours runs.
    m_backgrounds.emplace_back(control, colour);
}

QObject* BuiltControls::control(ControlKey key, ControlKind kind) const {
    const auto index = static_cast<std::size_t>(key);
    if (index >= m_byKey.size() || m_byKey[index].second != kind)
        return nullptr;
    return m_byKey[index].first;
}

void tableDisagreesWithKeys(ControlKey key) {
    qFatal("the window's table has no control of its kind for key %d", key);
}

void BuiltControls::applySchemeColours(const QPalette& palette) const {
    for (const auto& [control, colour] : m_backgrounds) {
        QPalette colours = control->palette();
        colours.setColor(QPalette::Base, systemColour(colour, palette));
        control->setPalette(colours);
    }
}

} // namespace forms
