// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/picture_loading.h"

#include "forms/windows/picture_resources.h"

#include <QImageReader>
#include <QPainter>
#include <QRect>

namespace forms {

QImage decodePicture(const QString& resource, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QImage doubled = QImageReader(doubledResource(resource)).read();
        if (!doubled.isNull()) {
            doubled.setDevicePixelRatio(2.0);
            return doubled;
        }
    }
    return QImageReader(resource).read();
}

QPixmap stretchPicture(const QImage& picture, const QSize& box, qreal devicePixelRatio) {
    const QPixmap source = QPixmap::fromImage(picture);
    if (source.isNull())
        return {};
    // Stretched in device pixels, the ratio given only once it is drawn: Qt 6.4's painter never
    // scales below 1, and would fill a corner of the picture only.
    QPixmap stretched((QSizeF(box) * devicePixelRatio).toSize());
    stretched.fill(Qt::transparent);
    QPainter scaler(&stretched);
    scaler.setRenderHint(QPainter::SmoothPixmapTransform);
    scaler.drawPixmap(stretched.rect(), source);
    if (!scaler.end())
        return {};
    stretched.setDevicePixelRatio(devicePixelRatio);
    return stretched;
}

} // namespace forms
