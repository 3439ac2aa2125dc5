// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/sized_icon_engine.h"

#include "compat/algorithm.h"
#include "forms/windows/device_pixel_ratio.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace forms {

SizedIconEngine::SizedIconEngine(std::vector<SizedFile> files, QString cachePrefix)
    : m_files(std::move(files)), m_cachePrefix(std::move(cachePrefix)) {
    // bestFor takes the first file that is large enough, which is the smallest such file only
    // while the sizes rise.
    compat::ranges::sort(m_files, {}, &SizedFile::first);
}

const SizedIconEngine::SizedFile& SizedIconEngine::bestFor(const QSize& size) const {
    // The longer side decides: with files of 16, 32 and 48, a request for 20x24 gets 32 and one
    // for 64 gets 48. The fallback to back() needs at least one file.
    const int wanted = std::max(size.width(), size.height());
    const auto large = compat::ranges::find_if(
        m_files, [&](const SizedFile& file) { return file.first >= wanted; });
    return large == m_files.end() ? m_files.back() : *large;
}

QPixmap SizedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    // Loading through QPixmap keeps each decoded file in Qt's pixmap cache.
    QPixmap picture(bestFor(size).second);
    if (picture.isNull())
        return picture;
    // Pictures are only ever shrunk here; one smaller than the request comes back at its own size.
    if (picture.width() > size.width() || picture.height() > size.height())
        picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mode == QIcon::Normal || mode == QIcon::Active)
        return picture;
    // Disabled and Selected have no files of their own, so the application's style derives them
    // from the normal picture.
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, picture, &option);
}

void SizedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                            QIcon::State state) {
    // The file is chosen in device pixels: a 16x16 rect at ratio 1.5 asks for 24x24. Drawing into
    // rect then fits the result to the logical size, enlarging a picture that is too small.
    const qreal ratio = devicePixelRatioOf(*painter);
    const QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
    painter->drawPixmap(rect, picture);
}

QSize SizedIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    // The side exceeds neither the chosen file nor the request: 20x24 with a 32 file gives 20.
    const int side = std::min({bestFor(size).first, size.width(), size.height()});
    return {side, side};
}

QList<QSize> SizedIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const SizedFile& file : m_files)
        sizes << QSize(file.first, file.first);
    return sizes;
}

QIconEngine* SizedIconEngine::clone() const {
    return new SizedIconEngine(m_files, m_cachePrefix);
}

QString SizedIconEngine::key() const {
    return m_cachePrefix + QStringLiteral(".sized");
}

} // namespace forms
