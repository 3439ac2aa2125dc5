// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace forms {

// The faces the program carries, registered with Qt, by the family names the program asks for them
// (a face carried renamed under the name it stands for). Families is empty where the build carries
// none (then the system's fonts serve, as on Linux).
struct BundledFonts {
    QStringList families;
    QStringList failedFiles; // resources Qt could not load as a font
};

// Whether the build carries faces of its own, known before the application object exists.
[[nodiscard]] bool carriesFaces();

// Registers every face the build carries and, where it carries one, gives the menus and the
// message boxes the carried sans-serif face at the platform's size for them. Called once by the
// application object, before any widget exists.
[[nodiscard]] BundledFonts installBundledFonts();

} // namespace forms
