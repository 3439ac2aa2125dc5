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
    QPixmap stretched((QSizeF(box) * devicePixelRatio).toSize());
    stretched.setDevicePixelRatio(devicePixelRatio);
    stretched.fill(Qt::transparent);
    QPainter scaler(&stretched);
    scaler.setRenderHint(QPainter::SmoothPixmapTransform);
    scaler.drawPixmap(QRect(QPoint(0, 0), box), source);
    if (!scaler.end())
        return {};
    return stretched;
}

} // namespace forms
