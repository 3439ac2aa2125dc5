/*
 * Loads pictures and icons from resources by deriving the names of their variants from one base
 * name.
 */
#include "ui/form_pictures.h"

#include <QFile>

#include <array>

namespace ui {

namespace {

// ":/name.png" -> ":/name<suffix>.png"
QString withSuffix(const QString& resource, const QString& suffix)
{
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return resource + suffix;
    return resource.left(dot) + suffix + resource.mid(dot);
}

} // namespace

QPixmap loadPicture(const QString& resource, qreal devicePixelRatio)
{
    // Any ratio above 1 takes the twin: at 1.5 it is still marked 2.0, so its logical size stays
    // half its pixel size. Without a twin the plain picture serves.
    if (devicePixelRatio > 1.0) {
        QPixmap doubled(withSuffix(resource, QStringLiteral("@2x")));
        if (!doubled.isNull()) {
            doubled.setDevicePixelRatio(2.0);
            return doubled;
        }
    }
    return QPixmap(resource);
}

QIcon loadIcon(const QString& resource)
{
    QIcon icon;
    constexpr std::array sizes{16, 20, 22, 24, 32, 40, 48, 64, 96, 128, 256};
    for (const int size : sizes) {
        const QString sized = withSuffix(resource, QStringLiteral("-%1").arg(size));
        if (QFile::exists(sized))
            icon.addFile(sized, QSize(size, size));
    }
    // Sizes without a file are skipped, so the icon stays null only if the plain file is missing
    // too.
    if (QFile::exists(resource))
        icon.addFile(resource);
    return icon;
}

} // namespace ui
