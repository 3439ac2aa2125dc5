// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/run_time/display_environment.h"
#include "forms/run_time/forms_application.h"

#include "calc/calculation_failure.h"

#include <QString>

namespace ui {

// The message a failed calculation is reported with, naming its kind; empty for None.
[[nodiscard]] QString runTimeErrorText(calc::CalculationFailure failure);

// What the box of a failure that no handler caught says.
[[nodiscard]] forms::FailureTexts unhandledFailureTexts();

// The one line with which the program stops when it reaches no display server: what it was told
// to use, and what the user can do.
[[nodiscard]] QString noDisplayText(const QString& program,
                                    const QList<forms::DisplaySetting>& settings);

} // namespace ui
