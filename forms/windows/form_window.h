// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/windows/form_client_area.h"
#include "forms/windows/form_controls.h"
#include "forms/windows/form_table.h"

#include <QMainWindow>
#include <QRect>

#include <span>

namespace forms {

// A top-level window of the forms, assembled from its settings, its rows and its menu rows: its
// name, caption and icon, its client area with the rows and the background picture, its menu bar
// above the client area, and its place. It has no owner, so it stays when another window is
// minimised or closed. A window keeps only its wiring and its handlers.
class FormWindow : public QMainWindow {
public:
    explicit FormWindow(const WindowSettings& settings, std::span<const FormElement> rows = {},
                        std::span<const MenuRow> menu = {});

    // Where and how large the window loads, each time it loads: the stored client area, with the
    // menu bar above it.
    [[nodiscard]] QRect storedGeometry() const { return m_storedGeometry; }

    // The run time's modeless show: without owner or modality, returning at once. A window that is
    // not loaded (never shown, or closed since) comes up at its stored place and size; an open one
    // comes back from minimised, if it is, and becomes the active window.
    void showModeless();

protected:
    // Each time the window loads, moved where it must be to lie inside its screen's work area.
    void showEvent(QShowEvent* event) override;

    // The controls the rows made, for the window to take as FormControls of its own keys.
    [[nodiscard]] const BuiltControls& builtControls() const {
        return m_clientArea.builtControls();
    }

private:
    void keepInsideWorkArea();

    FormClientArea& m_clientArea;
    QRect m_storedGeometry;
};

} // namespace forms
