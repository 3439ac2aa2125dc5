// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/device_pixel_ratio.h"

#include <QPaintDevice>
#include <QPainter>

namespace forms {

// Asks the painter's device for its ratio; an inactive painter has no device and gets 1.0.
qreal devicePixelRatioOf(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device ? device->devicePixelRatioF() : 1.0;
}

} // namespace forms
