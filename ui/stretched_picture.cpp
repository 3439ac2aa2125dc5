#include "ui/stretched_picture.h"

#include "ui/form_pictures.h"

#include <QPainter>

#include <utility>

namespace ui {

StretchedPicture::StretchedPicture(QString resource, QWidget* parent)
    : QWidget(parent)
    , m_resource(std::move(resource))
{
}

void StretchedPicture::paintEvent(QPaintEvent*)
{
    // Chosen at paint time: the window may move to a screen of another pixel ratio.
    const qreal ratio = devicePixelRatioF();
    if (ratio != m_pictureRatio) {
        m_picture = loadPicture(m_resource, ratio);
        m_pictureRatio = ratio;
    }
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
}

} // namespace ui
