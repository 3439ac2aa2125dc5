// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/deferred_style_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

#include <optional>

namespace forms {

namespace {

// Stands in for a style's standard icon and asks the style for it only at the first call that
// needs it. The drawing and measuring calls go through icon(), which fetches the real icon once
// and keeps it in m_icon. A clone copies the style pointer and any icon already fetched, so copies
// made before the first use each fetch their own.
class DeferredStyleIcon final : public QIconEngine {
public:
    DeferredStyleIcon(QStyle& style, QStyle::StandardPixmap which)
        : m_style(&style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // This fetches the icon too, since only the style's answer tells whether it is empty.
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredStyleIcon(*this); }

private:
    const QIcon& icon() {
        // An empty icon also fills the optional, so the style is asked once at most.
        if (!m_icon)
            m_icon = m_style ? m_style->standardIcon(m_which) : QIcon();
        return *m_icon;
    }

    // The style may go before a copy of the icon does: then the icon is empty.
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

} // namespace

// The QIcon takes ownership of the engine.
QIcon deferredStandardIcon(QStyle& style, QStyle::StandardPixmap which) {
    return QIcon(new DeferredStyleIcon(style, which));
}

} // namespace forms
