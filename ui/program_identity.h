// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace forms {
class FormsApplication;
}

namespace ui {

// Names the running application as the program (its name, version and app id from the build) and
// gives it the main window's icon and its title, Form1's caption, which the message boxes carry.
// Each window's title bar shows its own caption alone. The desktop matches windows to the
// program's entry by the name.
void setProgramIdentity(forms::FormsApplication& application);

} // namespace ui
