// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace forms {

// A picture of the embedded assets (":/symbol.png") for a screen of this device pixel ratio:
// above 1 its "@2x" twin, marked as such, so that it stays crisp (scaled down between 1 and 2,
// never a 1x one scaled up). Null if there is none.
[[nodiscard]] QImage decodePicture(const QString& resource, qreal devicePixelRatio);

// The picture filling a box of this size in device-independent pixels, without keeping its
// proportions, smoothly scaled to the device pixels of the ratio.
[[nodiscard]] QPixmap stretchPicture(const QImage& picture, const QSize& box,
                                     qreal devicePixelRatio);

} // namespace forms
