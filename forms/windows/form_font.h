// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace forms {

// A font as the windows' tables name it. The size is in twips (20 to the point) so that text
// keeps its size on the twip grid whatever the screen's logical DPI.
struct FormFont {
    const char* family;
    int sizeTwips;
    bool bold;
};

inline constexpr FormFont defaultFormFont{"MS Sans Serif", 165, false}; // 8.25 pt
inline constexpr FormFont boldFormFont{"MS Sans Serif", 165, true};

// Maps the families the windows name to installed fonts of the same kind, chosen so that every
// caption fits its label. Called once by the application object.
void installFontSubstitutes();

// The first installed substitute, else the named face: asked for as one list, substitutes first,
// since the named faces are seldom installed and a missing family costs a search of the whole
// font configuration. The face alone draws the text, without the other installed faces behind
// it: looking those up costs milliseconds at start, and a caption never needs them. A text box
// adds them once its text does (FormTextBox).
[[nodiscard]] QFont toQFont(const FormFont& font);

// The face that stands in for "MS Sans Serif": what a sans-serif text takes where the program
// chooses one.
[[nodiscard]] const char* sansSerifFace();

} // namespace forms
