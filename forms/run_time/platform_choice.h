// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/run_time/display_environment.h"

#include <QByteArray>
#include <QList>

#include <functional>

namespace forms {

// What the start says of the platform Qt is to show the windows on.
struct PlatformRequest {
    // Named by the start itself whatever the user says (tests and tools); null where the user and
    // the program choose.
    const char* named = nullptr;
    // The program's choice where the user made none: X11 wherever an X server is named, in a
    // Wayland session its XWayland.
    bool preferX11 = false;
    // Whether the build carries the faces its windows are laid out with: asked only where the
    // answer chooses the platform, since the first look into the resources costs the start.
    std::function<bool()> carriedFaces = {};
};

// The value QT_QPA_PLATFORM is to take, empty where what is set stands. A platform the user names
// is left alone. Where the program prefers X11 and this Qt has it, X11 wherever an X server is
// named. On Windows, with carried faces, Qt's own FreeType engine, as on Linux: Windows' engines,
// under wine at least, draw a carried bold face in its regular weight.
[[nodiscard]] QByteArray platformToRequest(const QList<DisplaySetting>& settings,
                                           const PlatformRequest& request);

// Chooses the platform before the application object exists: the one place that sets
// QT_QPA_PLATFORM. Returns what the user named for a display, the start's own platform among it.
[[nodiscard]] QList<DisplaySetting> choosePlatform(int argc, const char* const* argv,
                                                   const PlatformRequest& request);

} // namespace forms
