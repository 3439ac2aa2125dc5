#pragma once

namespace ui {

// Names the running application as the program (its name, version and app id from the build,
// titled like Form1) and gives it the main window's icon. Message boxes without a title show this
// title; the desktop matches windows to the program's entry by the name.
void setProgramIdentity();

} // namespace ui
