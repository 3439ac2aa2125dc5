// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

namespace asset_generator {

// The component symbols of the schematic, drawn at 1x (scale 1) or for high-density screens
// (scale 2). Lead heights are chosen for the boxes they are stretched into: there they meet the
// wires of the schematic.
[[nodiscard]] QImage coilSymbol(int scale);
[[nodiscard]] QImage capacitorSymbolHorizontal(int scale);
[[nodiscard]] QImage capacitorSymbolVertical(int scale);

inline constexpr QSize coilSymbolSize{291, 227};
inline constexpr QSize capacitorSymbolHorizontalSize{198, 136};
inline constexpr QSize capacitorSymbolVerticalSize{138, 209};

} // namespace asset_generator
