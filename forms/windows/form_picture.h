// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

namespace forms {

// Fills the box exactly with the picture, without keeping its proportions; from the picture
// stretched in advance where the assets hold one.
// cachePrefix begins the key of the stretched copy in Qt's pixmap cache.
void drawStretchedPicture(QPainter& painter, const QString& resource, const QRect& box,
                          const QString& cachePrefix);

// A picture of the embedded assets that a window paints at its natural size, kept decoded.
class FormPicture {
public:
    explicit FormPicture(QString resource);

    // Never scaled, with its top-left corner here.
    void drawAtNaturalSize(QPainter& painter, const QPoint& topLeft);

private:
    // Chosen again only when the ratio changes, as when the window moves to another screen.
    [[nodiscard]] const QPixmap& forRatio(qreal devicePixelRatio);

    QString m_resource;
    QPixmap m_picture;   // for drawing at natural size only
    qreal m_ratio = 0.0; // the ratio m_picture was chosen for; none yet
};

} // namespace forms
