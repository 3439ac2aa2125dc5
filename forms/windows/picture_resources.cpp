// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/picture_resources.h"

#include "compat/algorithm.h"
#include "forms/windows/twips.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace forms {

namespace {

// ":/name.png" -> ":/name<suffix>.png"
QString withSuffix(const QString& resource, const QString& suffix) {
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return resource + suffix;
    return resource.left(dot) + suffix + resource.mid(dot);
}

} // namespace

QString doubledResource(const QString& resource) {
    return withSuffix(resource, QStringLiteral("@2x"));
}

QString sizedResource(const QString& resource, int size) {
    return withSuffix(resource, QStringLiteral("-%1").arg(size));
}

QString stretchedPictureResource(const QString& resource, const QSize& box,
                                 qreal devicePixelRatio) {
    QString suffix;
    // The ratio must match exactly: 1.25 or 1.5 falls through to the empty string, which callers
    // must take as no prepared picture.
    if (devicePixelRatio == 1.0)
        suffix = QStringLiteral("-%1x%2").arg(box.width()).arg(box.height());
    else if (devicePixelRatio == 2.0)
        suffix = QStringLiteral("-%1x%2@2x").arg(box.width()).arg(box.height());
    else
        return {};
    // The suffix goes in before the old extension is swapped: ":/symbol.png" becomes
    // ":/symbol-81x33.png", then ":/symbol-81x33.bmp".
    const QString named = withSuffix(resource, suffix);
    return named.left(named.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".bmp");
}

void addStretchedPicture(const PictureRow& row, std::vector<StretchedPicture>& found) {
    StretchedPicture picture{QString::fromLatin1(row.resource), twipsToPixels(row.place).size()};
    // Boxes are compared after rounding to pixels, so widths of 1215 and 1220 twips both give 81
    // and count as one. The linear search keeps the order of first appearance.
    if (compat::ranges::find(found, picture) == found.end())
        found.push_back(std::move(picture));
}

} // namespace forms
