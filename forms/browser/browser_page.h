// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace forms {

// What the windows need of the page that holds them in a browser, where the page is the whole
// screen and the window filling it the whole desktop:
// - the window that fills the page stays below the others, which would otherwise be lost behind
//   it at its first click, as a desktop keeps its windows over its background;
// - the page is told the area the windows take, each time one is shown, so that it can scale the
//   page down as a whole to fit a small screen;
// - a window's title bar stays on the page, moved, shown, made active or the page resized.
// Installed once by the application object; nothing of it is built for the desktops.
void installBrowserPage();

} // namespace forms
