// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QStyle>

namespace forms {

// The style's standard icon, read from the style only when first drawn or measured: for a widget
// that takes its icon as it is made and seldom shows it.
QIcon deferredStandardIcon(QStyle& style, QStyle::StandardPixmap which);

} // namespace forms
