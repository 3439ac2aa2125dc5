#pragma once

#include "ui/forms/form_table.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <span>
#include <vector>

class QPainter;

namespace ui::forms {

// A window icon from the sizes of the assets a window shows (":/main_window_icon.png" and its
// "-16.png" to "-64.png" siblings), each decoded when first asked for.
[[nodiscard]] QIcon loadIcon(const QString& resource);

// A picture of the embedded assets (":/coil_symbol.png") for a screen of this device pixel ratio:
// above 1 its "@2x" twin, marked as such, so that it stays crisp (scaled down between 1 and 2,
// never a 1x one scaled up). Null if there is none.
[[nodiscard]] QImage decodePicture(const QString& resource, qreal devicePixelRatio);

// The picture filling a box of this size in device-independent pixels, without keeping its
// proportions, smoothly scaled to the device pixels of the ratio.
[[nodiscard]] QPixmap stretchPicture(const QImage& picture, const QSize& box,
                                     qreal devicePixelRatio);

// Where the assets keep a picture already stretched to a box, for a ratio of 1 or 2 (so that a
// window need not decode and scale the whole picture at start): ":/coil_symbol-81x33.bmp",
// ":/coil_symbol-81x33@2x.bmp". Empty for any other ratio.
[[nodiscard]] QString stretchedPictureResource(const QString& resource, const QSize& box,
                                               qreal devicePixelRatio);

// A picture as a window's rows stretch it.
struct StretchedPicture {
    QString resource;
    QSize box; // device-independent pixels
    friend bool operator==(const StretchedPicture&, const StretchedPicture&) = default;
};
// Each picture and box size of the rows, frames' rows included, once, in row order.
[[nodiscard]] std::vector<StretchedPicture> stretchedPictures(std::span<const FormElement> rows);

// The device pixel ratio a painter draws at; 1 without a device.
[[nodiscard]] qreal devicePixelRatioOf(const QPainter& painter);

// Fills the box exactly with the picture, without keeping its proportions; from the picture
// stretched in advance where the assets hold one.
void drawStretchedPicture(QPainter& painter, const QString& resource, const QRect& box);

// A picture of the embedded assets that a window paints at its natural size, kept decoded.
class FormPicture {
public:
    explicit FormPicture(QString resource);

    // Never scaled, with its top-left corner here.
    void drawAtNaturalSize(QPainter& painter, const QPoint& topLeft);

private:
    // Chosen again only when the ratio changes, as when the window moves to another screen.
    [[nodiscard]] const QPixmap& forRatio(qreal devicePixelRatio);

    QString m_resource;
    QPixmap m_picture;   // for drawing at natural size only
    qreal m_ratio = 0.0; // the ratio m_picture was chosen for; none yet
};

} // namespace ui::forms
