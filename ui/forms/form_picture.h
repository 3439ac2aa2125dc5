#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

namespace ui::forms {

// A picture of the embedded assets by its file name (":/coil_symbol.png"). On a screen with more
// than one device pixel to the pixel it takes the "@2x" twin, marked as such, so that it stays
// crisp; a missing picture gives a null pixmap.
[[nodiscard]] QPixmap loadPicture(const QString& resource, qreal devicePixelRatio);

// A window icon from the sizes of the assets a window shows (":/main_window_icon.png" and its
// "-16.png" to "-64.png" siblings), each decoded when first asked for.
[[nodiscard]] QIcon loadIcon(const QString& resource);

// A picture as a window paints it: the 1x or the @2x file, whichever suits the device pixel ratio
// of the moment. Chosen again only when the ratio changes, as when the window moves to a screen
// of another ratio.
class FormPicture {
public:
    explicit FormPicture(QString resource);

    [[nodiscard]] const QPixmap& forRatio(qreal devicePixelRatio);

    // Fills the box exactly, without keeping the picture's proportions.
    void drawStretched(QPainter& painter, const QRect& box);
    // At its natural size, never scaled, with its top-left corner here.
    void drawAtNaturalSize(QPainter& painter, const QPoint& topLeft);

private:
    QString m_resource;
    QPixmap m_picture;
    qreal m_ratio = 0.0; // the ratio m_picture was chosen for; none yet
};

} // namespace ui::forms
