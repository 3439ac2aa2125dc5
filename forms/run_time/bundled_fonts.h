// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace forms {

// The faces the program carries, registered with Qt. Families is empty where the build carries
// none (then the system's fonts serve, as on Linux).
struct BundledFonts {
    QStringList families;
    QStringList failedFiles; // resources Qt could not load as a font
};

// Chooses, before the application object exists, how the carried faces are drawn. On Windows Qt's
// own FreeType engine draws them, as on Linux: Windows' engines, under wine at least, draw a
// carried bold face in its regular weight. A platform the user names is left alone.
void chooseBundledFontEngine();

// Registers every face the build carries and, where it carries one, gives the menus and the
// message boxes the carried sans-serif face at the platform's size for them. Called once by the
// application object, before any widget exists.
[[nodiscard]] BundledFonts installBundledFonts();

} // namespace forms
