/*
 * Paints the picture over the whole widget, asking for the current screen's ratio at each paint.
 */
#include "ui/stretched_picture.h"

#include <QPainter>

#include <utility>

namespace ui {

StretchedPicture::StretchedPicture(QString resource, QWidget* parent)
    : QWidget(parent)
    , m_picture(std::move(resource))
{
}

void StretchedPicture::paintEvent(QPaintEvent*)
{
    const QPixmap& picture = m_picture.forRatio(devicePixelRatioF());
    // Without a picture, nothing is drawn over the widget's background.
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture);
}

} // namespace ui
