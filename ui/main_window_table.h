#pragma once

// Form1 as data: its settings, its elements in stacking order from the bottom up, and its menu
// bar. The handles say which control plays which part in the calculation.

#include "calc/filter_calculation.h"
#include "ui/forms/form_table.h"

#include <span>

namespace ui::form1 {

// The ten output boxes take the numbers of their outputs; the inputs follow.
[[nodiscard]] constexpr forms::Handle outputBox(calc::FilterOutput output) {
    return static_cast<forms::Handle>(output);
}
inline constexpr forms::Handle cutoffBox = static_cast<forms::Handle>(calc::filterOutputCount);
inline constexpr forms::Handle impedanceBox = cutoffBox + 1;
inline constexpr forms::Handle attenuationCombo = 0;
inline constexpr forms::Handle calcolaButton = 0;
inline constexpr forms::Handle chiudiItem = 0;
inline constexpr forms::Handle infoItem = 1;
inline constexpr forms::Handle bobItem = 2;

[[nodiscard]] const forms::WindowSettings& settings();
[[nodiscard]] std::span<const forms::FormElement> elements();
[[nodiscard]] std::span<const forms::MenuRow> menuBar();

} // namespace ui::form1
