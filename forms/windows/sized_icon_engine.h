// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIconEngine>
#include <QList>
#include <QSize>
#include <QString>

#include <utility>
#include <vector>

namespace forms {

// An icon made of one picture file for each size, each decoded only when that size is first
// drawn: at start the window system may ask for none of them.
class SizedIconEngine final : public QIconEngine {
public:
    using SizedFile = std::pair<int, QString>; // pixel size, resource

    // cachePrefix begins the engine's key, by which Qt caches what it draws.
    SizedIconEngine(std::vector<SizedFile> files, QString cachePrefix);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    [[nodiscard]] QIconEngine* clone() const override;
    [[nodiscard]] QString key() const override;

private:
    // The smallest file at least as large as asked for, else the largest.
    [[nodiscard]] const SizedFile& bestFor(const QSize& size) const;

    std::vector<SizedFile> m_files; // by rising size, never empty
    QString m_cachePrefix;
};

} // namespace forms
