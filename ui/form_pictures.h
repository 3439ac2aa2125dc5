#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace ui {

// A picture of the embedded assets by its file name (":/coil_symbol.png"). On a screen with more
// than one device pixel to the pixel it takes the "@2x" twin, marked as such, so that it stays
// crisp; a missing picture gives a null pixmap.
[[nodiscard]] QPixmap loadPicture(const QString& resource, qreal devicePixelRatio);

// A window icon from the sizes of the assets a window shows (":/main_window_icon.png" and its
// "-16.png" to "-64.png" siblings).
[[nodiscard]] QIcon loadIcon(const QString& resource);

} // namespace ui
