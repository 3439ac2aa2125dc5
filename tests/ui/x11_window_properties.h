// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the X server holds of a window, as a window manager and a task bar read it: for the tests
// that run on the xcb platform under a display server of their own.

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace ui::test {

// A text property of the window; null if the window or the property is missing.
[[nodiscard]] QString windowTextProperty(const QWidget& window, const char* name);

// The first 32-bit value of a property of the window, or of the root window when window is null.
[[nodiscard]] std::optional<std::uint32_t> windowCardinalProperty(const QWidget* window,
                                                                  const char* name);

// ICCCM's WM_STATE as the window manager last set it.
enum class WindowManagerState : std::uint32_t { Withdrawn = 0, Normal = 1, Iconic = 3 };
[[nodiscard]] std::optional<WindowManagerState> windowManagerState(const QWidget& window);

// The X window the window manager holds active (_NET_ACTIVE_WINDOW on the root window).
[[nodiscard]] std::optional<std::uint32_t> activeXWindow();

} // namespace ui::test
