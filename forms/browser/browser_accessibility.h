// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace forms {

// What a screen reader gets of the windows in a browser, whose canvas it cannot read: the page
// keeps a mirror of every shown window as elements with ARIA roles over the canvas, unseen but
// read, made from what Qt's accessibility interfaces say of each window, control, menu and
// message box (their role, name, value and place). The mirror follows each change Qt reports
// and each input the program takes; what a reader does to an element (giving it the focus,
// typing into it, pressing it) is done to its control. Installed once by the application
// object; nothing of it is built for the desktops, whose screen readers read the windows.
void installBrowserAccessibility();

} // namespace forms
