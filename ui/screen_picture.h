#pragma once

#include <QPixmap>
#include <QString>

namespace ui {

// A picture of the assets as a window paints it: the 1x or the @2x file, whichever suits the
// device pixel ratio it is asked for. Chosen again only when the ratio changes, as when the window
// moves to a screen of another ratio.
class ScreenPicture {
public:
    explicit ScreenPicture(QString resource);

    [[nodiscard]] const QPixmap& forRatio(qreal devicePixelRatio);

private:
    QString m_resource;
    QPixmap m_picture;
    qreal m_ratio = 0.0; // the ratio m_picture was chosen for; none yet
};

} // namespace ui
