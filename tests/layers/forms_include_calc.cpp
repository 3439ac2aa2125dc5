// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the forms layer cannot see the calculation.
#include "forms/windows/twips.h"

#include "calc/calculation_failure.h"

int main() {
    return static_cast<int>(calc::CalculationFailure::None) + forms::twipsToPixels(15);
}
