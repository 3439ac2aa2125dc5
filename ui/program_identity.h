// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/run_time/application_start.h"

namespace ui {

// How the program starts on the forms layer: named as the program (its name, version and app id
// from the build), with the main window's icon and its title, Form1's caption, which the message
// boxes carry, and its failure texts. Each window's title bar shows its own caption alone. The
// desktop matches windows to the program's entry by the name.
[[nodiscard]] forms::ApplicationStart programStart();

} // namespace ui
