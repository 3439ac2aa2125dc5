// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QPainter;

namespace forms {

// The device pixel ratio a painter draws at; 1 without a device.
[[nodiscard]] qreal devicePixelRatioOf(const QPainter& painter);

} // namespace forms
