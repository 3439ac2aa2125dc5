// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

namespace asset_generator {

inline constexpr QSize coilChartSize{368, 532};

// The chart for winding air-core coils: inductance against turns for the six kinds of coil, with
// the key of how each is wound and a sketch of one turn. Greyscale (Format_Grayscale8), scale 1
// or 2 times coilChartSize.
[[nodiscard]] QImage coilChart(int scale);

} // namespace asset_generator
