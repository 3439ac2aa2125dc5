// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace asset_generator {

// The Windows installer's own pictures, opaque, at a scale of the sizes its wizard shows them at
// 96 dots per inch (1 for 100 %, 1.5 for 150 %): drawn at each scale rather than stretched from
// one, so that every scale stays sharp.

// The side panel of the first and last pages: 164 x 314 at 100 %, a little larger above, for the
// wizard to cut off all round.
[[nodiscard]] QImage wizardSidePanel(double scale);

// The picture at the left of the other pages' white header: 150 x 57 at 100 %.
[[nodiscard]] QImage wizardHeader(double scale);

} // namespace asset_generator
