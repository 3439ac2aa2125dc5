// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Form2 as data: its settings alone. The chart is its background picture; it has no controls and
// no menu bar.

#include "forms/windows/form_table.h"

namespace ui::form2 {

inline constexpr forms::WindowSettings settings{.name = "Form2",
                                                .caption = "induttori",
                                                .client = {1770, 1860, 5565, 7995},
                                                .icon = ":/coil_window_icon.png",
                                                .picture = ":/coil_chart.bmp"};

} // namespace ui::form2
