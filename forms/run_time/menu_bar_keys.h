// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace forms {

// The keyboard's way to the menu bar, as the forms run time has it on Windows in every build: Alt
// with a letter never types the letter (the captions mark no access letter, so it reaches
// nothing); Alt pressed and released, or F10, takes the keyboard to the active window's menu bar,
// where the arrows move along it, Enter or Down opens a menu and Escape goes back to the control
// that had the keyboard. Installed once by the application object.
void installMenuBarKeys();

// Replaces the application's style with one over it that draws the menu bar's item the keyboard
// reached as pressed, as no style of Qt's shows it, and that reads the pictures of a menu bar's
// button for menus that do not fit only when that button shows. Once, by the application object.
void replaceStyleForMenuBarKeys();

} // namespace forms
