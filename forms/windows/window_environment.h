// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

#include <optional>

namespace forms {

// What every window of one program shares, handed down by the run time that started it.
struct WindowEnvironment {
    // What the keys of the windows' entries in Qt's shared caches begin with, so that another
    // user of those caches in the process never takes them for its own.
    QString cachePrefix;
    // The flags every top-level window is made with, where the platform draws a title bar and
    // its buttons only for the windows that ask for them; none where its own default stands.
    std::optional<Qt::WindowFlags> topLevelFlags;
};

} // namespace forms
