// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace forms {

// What a screen reader is offered of the forms: the controls and labels, a combo box by its name
// and its value apart (form_combo_accessible.h), each frame as a group named by its caption, each
// window as a window; never the painted layers, which are only drawing. Installed once by the
// application object.
void installFormAccessibility();

} // namespace forms
