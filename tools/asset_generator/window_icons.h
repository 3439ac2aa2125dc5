// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace asset_generator {

enum class WindowIcon { Main, CoilChart };

// An icon drawn on a 32-unit design grid at any pixel size. With the palette flag it uses only
// the 16 colours of the standard palette and hard edges, as the Windows icon file holds it;
// without, it is antialiased for the larger sizes of the Linux icon theme.
[[nodiscard]] QImage windowIcon(WindowIcon icon, int size, bool paletteOnly);

} // namespace asset_generator
