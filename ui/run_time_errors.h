#pragma once

#include "calc/calculation_failure.h"

#include <QString>

namespace ui {

// The message a failed calculation is reported with, as the run time words it; empty for None.
[[nodiscard]] QString runTimeErrorText(calc::CalculationFailure failure);

} // namespace ui
