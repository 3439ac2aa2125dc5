// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/windows/form_client_area.h"
#include "forms/windows/form_controls.h"
#include "forms/windows/form_table.h"
#include "forms/windows/window_environment.h"

#include <QMainWindow>
#include <QRect>

#include <optional>

namespace forms {

// A top-level window of the forms, assembled from its settings: its name, caption and icon, its
// client area with the background picture, and its place; then, where it has a table, the rows
// and the menu bar above the client area (build). It has no owner, so it stays when another window
// is minimised or closed. A window keeps only its wiring and its handlers.
class FormWindow : public QMainWindow {
public:
    FormWindow(const WindowEnvironment& environment, const WindowSettings& settings);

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

    // Makes the table's rows and menu bar, once, and gives the window its controls by its keys.
    template <const auto& table>
    requires WindowTable<table>
    [[nodiscard]] FormControls<table> build() {
        if constexpr (table.menu.empty()) {
            return FormControls<table>(m_clientArea);
        } else {
            FormControls<table> controls(m_clientArea, *menuBar());
            placeBelowMenuBar();
            return controls;
        }
    }

private:
    // The stored place is the client area's; the menu bar sits above it.
    void placeBelowMenuBar();
    // Made with these again each time it loads, as the platform may have set others since.
    void applyTopLevelFlags();
    void keepInsideWorkArea();

    FormClientArea& m_clientArea;
    std::optional<Qt::WindowFlags> m_topLevelFlags;
    QRect m_storedGeometry;
};

} // namespace forms
