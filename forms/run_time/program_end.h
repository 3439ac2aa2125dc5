// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>

namespace forms {

// Ends the program at once: every window goes away without a close event, and the event loop
// returns the code.
void end(int exitCode = EXIT_SUCCESS);

} // namespace forms
