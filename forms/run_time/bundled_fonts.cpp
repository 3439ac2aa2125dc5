// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/bundled_fonts.h"

#include "forms/windows/form_font.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QHash>

#include <array>

namespace forms {

namespace {

constexpr char fontResources[] = ":/fonts/";
// The carried files by name, a line each: the browser's Qt keeps a face of its own under :/fonts,
// which it registers itself.
constexpr char carriedFaces[] = ":/carried_faces";
// Faces carried under another family name, as their licence asks of a changed face: a line
// "FAMILY=NEW FAMILY" each.
constexpr char renamedFaces[] = ":/font_substitutes";

// A list the build wrote among the resources, a line each; none where the build wrote none.
QList<QByteArray> resourceLines(const char* resource) {
    QFile list(QString::fromLatin1(resource));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QByteArray> lines = list.readAll().split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

// The program asks for a renamed face by its own name, which Qt then finds under the new one.
QHash<QString, QString> substituteRenamedFaces() {
    QHash<QString, QString> askedFor;
    for (const QByteArray& line : resourceLines(renamedFaces)) {
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QString family = QString::fromUtf8(line.left(equals));
        const QString carried = QString::fromUtf8(line.mid(equals + 1));
        QFont::insertSubstitution(family, carried);
        askedFor.insert(carried, family);
    }
    return askedFor;
}

// Where a bare system lacks the family the platform names for menus and boxes, Qt takes the first
// installed family of any kind, even a dingbat face; the carried sans face keeps them readable.
// "QMessageBoxLabel" is the class name under which Qt keeps the message boxes' text font.
constexpr std::array platformFontClasses{"QMenuBar", "QMenu", "QMessageBoxLabel"};

void useSansFaceForPlatformTexts(const QString& family) {
    const auto sans = [&](QFont font) {
        font.setFamilies({family});
        font.setStyleHint(QFont::SansSerif);
        return font;
    };
    // The application's font first: the boxes' buttons and every widget without a font of its own.
    QApplication::setFont(sans(QApplication::font()));
    for (const char* className : platformFontClasses)
        QApplication::setFont(sans(QApplication::font(className)), className);
}

} // namespace

bool carriesFaces() {
    return QFile::exists(QString::fromLatin1(carriedFaces));
}

BundledFonts installBundledFonts() {
    BundledFonts result;
    const QHash<QString, QString> askedFor = substituteRenamedFaces();
    for (const QByteArray& name : resourceLines(carriedFaces)) {
        const QString file = QString::fromLatin1(fontResources) + QString::fromUtf8(name);
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) {
            result.failedFiles << file;
            continue;
        }
        for (QString family : QFontDatabase::applicationFontFamilies(id)) {
            family = askedFor.value(family, family);
            if (!result.families.contains(family))
                result.families << family;
        }
    }

    const QString sansFamily = QString::fromLatin1(sansSerifFace());
    if (result.families.contains(sansFamily))
        useSansFaceForPlatformTexts(sansFamily);
    return result;
}

} // namespace forms
