// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles: the forms layer sees its own headers by their layer path.
#include "forms/windows/twips.h"

int main() {
    return forms::twipsToPixels(15) - 1;
}
