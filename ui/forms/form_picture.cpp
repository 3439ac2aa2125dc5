#include "ui/forms/form_picture.h"

#include "compat/algorithm.h"

#include "ui/forms/sized_icon_engine.h"
#include "ui/forms/twips.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace ui::forms {

namespace {

// ":/name.png" -> ":/name<suffix>.png"
QString withSuffix(const QString& resource, const QString& suffix) {
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return resource + suffix;
    return resource.left(dot) + suffix + resource.mid(dot);
}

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

void collectPictures(std::span<const FormElement> rows, std::vector<StretchedPicture>& found) {
    for (const FormElement& element : rows) {
        if (const auto* frame = std::get_if<FrameRow>(&element.row())) {
            collectPictures(frame->rows, found);
        } else if (const auto* row = std::get_if<PictureRow>(&element.row())) {
            StretchedPicture picture{QString::fromLatin1(row->resource),
                                     twipsToPixels(row->place).size()};
            if (compat::ranges::find(found, picture) == found.end())
                found.push_back(std::move(picture));
        }
    }
}

} // namespace

qreal devicePixelRatioOf(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device ? device->devicePixelRatioF() : 1.0;
}

QImage decodePicture(const QString& resource, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QImage doubled = QImageReader(withSuffix(resource, QStringLiteral("@2x"))).read();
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

QString stretchedPictureResource(const QString& resource, const QSize& box,
                                 qreal devicePixelRatio) {
    QString suffix;
    if (devicePixelRatio == 1.0)
        suffix = QStringLiteral("-%1x%2").arg(box.width()).arg(box.height());
    else if (devicePixelRatio == 2.0)
        suffix = QStringLiteral("-%1x%2@2x").arg(box.width()).arg(box.height());
    else
        return {};
    const QString named = withSuffix(resource, suffix);
    return named.left(named.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".bmp");
}

std::vector<StretchedPicture> stretchedPictures(std::span<const FormElement> rows) {
    std::vector<StretchedPicture> found;
    collectPictures(rows, found);
    return found;
}

QIcon loadIcon(const QString& resource) {
    // Title bars, task bars and window switchers ask for 64 pixels at most; the larger sizes are
    // for the desktop's icon theme.
    std::vector<SizedIconEngine::SizedFile> files;
    constexpr std::array sizes{16, 32, 48, 64};
    for (const int size : sizes) {
        const QString sized = withSuffix(resource, QStringLiteral("-%1").arg(size));
        if (QFile::exists(sized))
            files.emplace_back(size, sized);
    }
    if (!files.empty())
        return QIcon(new SizedIconEngine(std::move(files)));
    // The plain file (and its @2x twin) only where no sized ones exist: they hold the same
    // pictures.
    QIcon icon;
    if (QFile::exists(resource))
        icon.addFile(resource);
    return icon;
}

void drawStretchedPicture(QPainter& painter, const QString& resource, const QRect& box) {
    // Stretched once for each size and ratio, then copied pixel for pixel wherever it is painted
    // again, in this window or another; Qt's pixmap cache keeps it. The whole picture is let go
    // at once: only the small stretched copies stay in memory.
    const qreal ratio = devicePixelRatioOf(painter);
    const QString key = QStringLiteral("ellittico:%1:%2x%3@%4")
                            .arg(resource)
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

} // namespace ui::forms
