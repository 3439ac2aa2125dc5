// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_picture.h"

#include "forms/windows/device_pixel_ratio.h"
#include "forms/windows/picture_loading.h"
#include "forms/windows/picture_resources.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

#include <utility>

namespace forms {

namespace {

// The picture stretched in advance, if the assets hold one for this box and ratio.
QPixmap stretchedInAdvance(const QString& resource, const QSize& box, qreal devicePixelRatio) {
    const QString stretched = stretchedPictureResource(resource, box, devicePixelRatio);
    if (stretched.isEmpty())
        return {};
    QImage picture = QImageReader(stretched, "bmp").read();
    if (picture.size() != (QSizeF(box) * devicePixelRatio).toSize())
        return {};
    picture.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(picture));
}

} // namespace

void drawStretchedPicture(QPainter& painter, const QString& resource, const QRect& box,
                          const QString& cachePrefix) {
    // Stretched once for each size and ratio, then copied pixel for pixel wherever it is painted
    // again, in this window or another; Qt's pixmap cache keeps it. The whole picture is let go
    // at once: only the small stretched copies stay in memory.
    const qreal ratio = devicePixelRatioOf(painter);
    const QString key = QStringLiteral("%1:%2:%3x%4@%5")
                            .arg(cachePrefix, resource)
                            .arg(box.width())
                            .arg(box.height())
                            .arg(ratio);
    QPixmap stretched;
    if (!QPixmapCache::find(key, &stretched)) {
        stretched = stretchedInAdvance(resource, box.size(), ratio);
        if (stretched.isNull())
            stretched = stretchPicture(decodePicture(resource, ratio), box.size(), ratio);
        if (stretched.isNull())
            return;
        QPixmapCache::insert(key, stretched);
    }
    painter.drawPixmap(box.topLeft(), stretched);
}

FormPicture::FormPicture(QString resource) : m_resource(std::move(resource)) {}

const QPixmap& FormPicture::forRatio(qreal devicePixelRatio) {
    if (devicePixelRatio != m_ratio) {
        m_picture = QPixmap::fromImage(decodePicture(m_resource, devicePixelRatio));
        m_ratio = devicePixelRatio;
    }
    return m_picture;
}

void FormPicture::drawAtNaturalSize(QPainter& painter, const QPoint& topLeft) {
    const QPixmap& picture = forRatio(devicePixelRatioOf(painter));
    if (picture.isNull())
        return;
    // Natural size in device-independent pixels: at a ratio between 1 and 2 the @2x twin is
    // scaled down, smoothly.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(topLeft, picture);
    painter.restore();
}

} // namespace forms
