/*
 * Keeps one loaded picture and replaces it in place, so a returned reference shows the newer
 * picture after a ratio change.
 */
#include "ui/screen_picture.h"

#include "ui/form_pictures.h"

#include <utility>

namespace ui {

ScreenPicture::ScreenPicture(QString resource)
    : m_resource(std::move(resource))
{
}

const QPixmap& ScreenPicture::forRatio(qreal devicePixelRatio)
{
    if (devicePixelRatio != m_ratio) {
        m_picture = loadPicture(m_resource, devicePixelRatio);
        m_ratio = devicePixelRatio;
    }
    return m_picture;
}

} // namespace ui
