// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace forms {

// Gives Qt's own texts (a text box's context menu, the standard buttons) in Italian, whatever the
// user's locale: the program speaks Italian alone. The catalogue is the one built in where Qt is
// (a static Qt), else the one installed beside Qt. Called once, after the application object
// exists; false where no catalogue was found, and Qt's texts stay English.
bool installQtTranslations();

} // namespace forms
