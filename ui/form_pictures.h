#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace ui {

// A picture of the embedded assets by its file name (":/coil_symbol.png"). On a screen with more
// than one device pixel to the pixel it takes the "@2x" twin, marked as such, so that it stays
// crisp; a missing picture gives a null pixmap.
[[nodiscard]] QPixmap loadPicture(const QString& resource, qreal devicePixelRatio);

// A window icon with every size the assets carry (":/main_window_icon.png" and its "-16.png" to
// "-256.png" siblings).
[[nodiscard]] QIcon loadIcon(const QString& resource);

} // namespace ui
