// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace forms {

// Gives Qt's own texts (a text box's context menu, the standard buttons) in one language whatever
// the user's locale, for a program that speaks that language alone. The catalogue is the one the
// program carries (a static Qt, qt_translations.cmake), else the one installed beside Qt. Called
// once, after the application object exists; false where no catalogue was found, and Qt's texts
// stay as its locale gives them.
[[nodiscard]] bool installQtTranslations(const QString& language);

} // namespace forms
