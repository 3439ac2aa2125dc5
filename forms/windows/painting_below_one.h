// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace forms {

// Windows drawn whole at a device pixel ratio below 1 (QT_SCALE_FACTOR=0.75, a low-DPI screen, a
// browser zoomed out) on a Qt whose painter never scales below 1 (Qt 6.4's, Debian's among them):
// there each widget's paint event is replayed through a painter scaled to the ratio. On a Qt that
// scales below 1 itself, nothing is installed. Installed once by the application object.
void installPaintingBelowOne();

// Whether a painter on a device of this ratio draws at the ratio itself, as the backing store and
// the clip do; false where Qt keeps it at 1.
[[nodiscard]] bool painterScalesTo(double devicePixelRatio);

} // namespace forms
