#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

namespace ui::forms {

// A window icon from the sizes of the assets a window shows (":/main_window_icon.png" and its
// "-16.png" to "-64.png" siblings), each decoded when first asked for.
[[nodiscard]] QIcon loadIcon(const QString& resource);

// A picture of the embedded assets (":/coil_symbol.png") as a window paints it: the 1x or the @2x
// file, whichever suits the device pixel ratio of the moment.
class FormPicture {
public:
    explicit FormPicture(QString resource);

    // Fills the box exactly, without keeping the picture's proportions.
    void drawStretched(QPainter& painter, const QRect& box);
    // At its natural size, never scaled, with its top-left corner here.
    void drawAtNaturalSize(QPainter& painter, const QPoint& topLeft);

private:
    // Chosen again only when the ratio changes, as when the window moves to another screen.
    [[nodiscard]] const QPixmap& forRatio(qreal devicePixelRatio);

    QString m_resource;
    QPixmap m_picture;   // for drawing at natural size only
    qreal m_ratio = 0.0; // the ratio m_picture was chosen for; none yet
};

} // namespace ui::forms
