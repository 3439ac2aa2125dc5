#include "ui/forms/form_picture.h"

#include <QFile>
#include <QPaintDevice>
#include <QPainter>

#include <array>
#include <utility>

namespace ui::forms {

namespace {

// ":/name.png" -> ":/name<suffix>.png"
QString withSuffix(const QString& resource, const QString& suffix) {
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return resource + suffix;
    return resource.left(dot) + suffix + resource.mid(dot);
}

qreal ratioOf(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device ? device->devicePixelRatioF() : 1.0;
}

} // namespace

QPixmap loadPicture(const QString& resource, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QPixmap doubled(withSuffix(resource, QStringLiteral("@2x")));
        if (!doubled.isNull()) {
            doubled.setDevicePixelRatio(2.0);
            return doubled;
        }
    }
    return QPixmap(resource);
}

QIcon loadIcon(const QString& resource) {
    // Title bars, task bars and window switchers ask for 64 pixels at most; the larger sizes are
    // for the desktop's icon theme, and a window icon decodes every file it is given at once.
    QIcon icon;
    constexpr std::array sizes{16, 32, 48, 64};
    for (const int size : sizes) {
        const QString sized = withSuffix(resource, QStringLiteral("-%1").arg(size));
        if (QFile::exists(sized))
            icon.addFile(sized, QSize(size, size));
    }
    // The plain file (and its @2x twin) only where no sized ones exist: they hold the same
    // pictures.
    if (icon.isNull() && QFile::exists(resource))
        icon.addFile(resource);
    return icon;
}

FormPicture::FormPicture(QString resource) : m_resource(std::move(resource)) {}

const QPixmap& FormPicture::forRatio(qreal devicePixelRatio) {
    if (devicePixelRatio != m_ratio) {
        m_picture = loadPicture(m_resource, devicePixelRatio);
        m_ratio = devicePixelRatio;
    }
    return m_picture;
}

void FormPicture::drawStretched(QPainter& painter, const QRect& box) {
    const QPixmap& picture = forRatio(ratioOf(painter));
    if (picture.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(box, picture);
    painter.restore();
}

void FormPicture::drawAtNaturalSize(QPainter& painter, const QPoint& topLeft) {
    const QPixmap& picture = forRatio(ratioOf(painter));
    if (picture.isNull())
        return;
    // Natural size in device-independent pixels: at a ratio between 1 and 2 the @2x twin is
    // scaled down, smoothly.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(topLeft, picture);
    painter.restore();
}

} // namespace ui::forms
