// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_font.h"

#include "forms/windows/twips.h"

#include <QStringList>

#include <array>

namespace forms {

namespace {

struct FontSubstitute {
    const char* family;
    QFont::StyleHint kind;
    std::array<const char*, 2> substitutes; // the first installed one wins
};

// Liberation Sans and Serif have the advances of Arial and Times, the closest kin of the two
// Microsoft system faces. Tahoma is a narrow Verdana, as DejaVu Sans Condensed is a narrow
// Verdana-like DejaVu Sans.
constexpr std::array fontSubstitutes{
    FontSubstitute{"MS Sans Serif", QFont::SansSerif, {"Liberation Sans", "Arial"}},
    FontSubstitute{"MS Serif", QFont::Serif, {"Liberation Serif", "Times New Roman"}},
    FontSubstitute{"Tahoma", QFont::SansSerif, {"DejaVu Sans Condensed", "DejaVu Sans"}},
};

const FontSubstitute* findSubstitute(const QString& family) {
    for (const FontSubstitute& entry : fontSubstitutes) {
        if (family.compare(QLatin1String(entry.family), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

} // namespace

void installFontSubstitutes() {
    for (const FontSubstitute& entry : fontSubstitutes) {
        QStringList substitutes;
        for (const char* substitute : entry.substitutes)
            substitutes << QString::fromLatin1(substitute);
        QFont::insertSubstitutions(QString::fromLatin1(entry.family), substitutes);
    }
}

const char* sansSerifFace() {
    return fontSubstitutes.front().substitutes.front();
}

QFont toQFont(const FormFont& font) {
    const QString named = QString::fromLatin1(font.family);
    QFont result;
    QStringList families;
    const FontSubstitute* entry = findSubstitute(named);
    // The substitutes, then the named face. Each by name: where the named face is installed too
    // (Windows' Tahoma) Qt would otherwise take it over a substitute it lists under another
    // family name (the carried condensed face is "DejaVu Sans" on Windows), and Qt's FreeType
    // engine there draws a bold Tahoma in the regular weight (under wine at least).
    if (entry) {
        for (const char* substitute : entry->substitutes)
            families << QString::fromLatin1(substitute);
    }
    families << named;
    result.setFamilies(families);
    result.setPixelSize(twipsToPixels(font.sizeTwips));
    result.setBold(font.bold);
    // Where neither the face nor a substitute is installed, the system's fallback still keeps the
    // kind.
    if (entry)
        result.setStyleHint(entry->kind);
    result.setStyleStrategy(QFont::NoFontMerging);
    return result;
}

} // namespace forms
