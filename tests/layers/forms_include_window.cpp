// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the forms layer cannot see the windows built on it.
#include "forms/windows/twips.h"

#include "ui/main_window.h"

int main() {
    return forms::twipsToPixels(15);
}
