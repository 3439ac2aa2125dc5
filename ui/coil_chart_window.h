// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/windows/form_window.h"

namespace ui {

// Form2: the chart for winding air-core coils, a picture at its natural size in the top-left
// corner of a window of its own, made from the settings of ui/coil_chart_window_table.h. Closing
// it unloads it; it comes back at its stored place and size.
class CoilChartWindow final : public forms::FormWindow {
public:
    explicit CoilChartWindow(const forms::WindowEnvironment& environment);
};

} // namespace ui
