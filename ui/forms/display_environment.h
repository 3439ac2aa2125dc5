#pragma once

#include <QString>

namespace ui::forms {

// Whether the program has been told where to show its windows: a display server named by DISPLAY
// or WAYLAND_DISPLAY, a Wayland session, a platform named by QT_QPA_PLATFORM, or a -platform or
// -display argument. Without any, Qt aborts as the application object is made. Always so where
// windows need no display server named.
[[nodiscard]] bool displayIsNamed(int argc, const char* const* argv);

// The one line that tells the user why the program does not start, and what to do.
[[nodiscard]] QString noDisplayMessage(const QString& program);

} // namespace ui::forms
