// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/painting_below_one.h"

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>
#include <QWidget>

namespace forms {

namespace {

// Qt 6.4 sizes the backing store and the clip by a ratio below 1 but keeps the painter at 1:
// every widget lands at its unscaled place and size, cut by its scaled clip, so that captions
// are cut and the controls away from the top-left corner vanish. Each paint event is drawn again
// through QWidget::render() with a shared painter that does scale: the widget's own painter
// attaches to it, and the clip follows its transform.
//
// Qt fills a widget's background before its paint event, out of reach, and below 1 that fill
// lands unscaled on its neighbours; so the widgets that fill their background leave that fill to
// this filter, which makes it through the same painter as the rest.
class PaintingBelowOne final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!receiver->isWidgetType())
            return false;
        auto& widget = static_cast<QWidget&>(*receiver);
        if (event->type() == QEvent::Polish && widget.autoFillBackground() && !widget.isWindow())
            widget.setAttribute(Qt::WA_NoSystemBackground);
        if (event->type() != QEvent::Paint || &widget == m_replaying)
            return false;

        const bool fillsHere = widget.autoFillBackground() && !widget.isWindow() &&
                               widget.testAttribute(Qt::WA_NoSystemBackground);
        if (!fillsHere && widget.devicePixelRatioF() >= 1.0)
            return false;
        QPainter painter(&widget);
        if (!painter.isActive())
            return false;
        // The ratio of what is painted on: a window below 1 may still be drawn into an image at 1.
        const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
        const QRegion region = static_cast<QPaintEvent&>(*event).region();
        if (ratio < 1.0) {
            // The painter's transform is the widget's unscaled offset in the backing store.
            const QTransform offset = painter.deviceTransform();
            painter.setWorldTransform(offset * QTransform::fromScale(ratio, ratio) *
                                      offset.inverted());
        }
        if (fillsHere) {
            const QBrush background = widget.palette().brush(widget.backgroundRole());
            for (const QRect& band : region)
                painter.fillRect(band, background);
        }
        if (ratio >= 1.0) {
            painter.end();
            return false;
        }

        QWidget* const outer = m_replaying;
        m_replaying = &widget;
        // Qt takes a widget drawn while it is in its paint event for a recursive repaint.
        widget.setAttribute(Qt::WA_WState_InPaintEvent, false);
        widget.render(&painter, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
        widget.setAttribute(Qt::WA_WState_InPaintEvent, true);
        m_replaying = outer;
        return true;
    }

private:
    QWidget* m_replaying = nullptr;
};

} // namespace

bool painterScalesTo(double devicePixelRatio) {
    QImage probe(4, 4, QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(devicePixelRatio);
    const QPainter painter(&probe);
    return qFuzzyCompare(painter.combinedTransform().m11(), devicePixelRatio);
}

void installPaintingBelowOne() {
    if (painterScalesTo(0.5))
        return;
    qApp->installEventFilter(new PaintingBelowOne(qApp));
}

} // namespace forms
