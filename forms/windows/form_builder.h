// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/windows/form_controls.h"
#include "forms/windows/form_table.h"

#include <span>

class QMenuBar;
class QString;
class QWidget;

namespace forms {

// Makes a window's widgets from its table, walking the rows once. Stacks the rows inside the
// container in table order, from the bottom up: labels, boxes, combo boxes, buttons and frames
// are widgets, and each run of drawn rows between them is one painted layer over the whole
// container. The controls take the tab order of their tab indices, and the lowest takes the
// focus. The container has its final size already.
// The painted layers key their pictures in Qt's caches with cachePrefix.
[[nodiscard]] BuiltControls buildRows(QWidget& container, std::span<const FormElement> rows,
                                      const QString& cachePrefix);

// The bar left to right, each drop-down followed by its items, which join the controls.
void buildMenuBar(QMenuBar& bar, std::span<const MenuRow> rows, BuiltControls& controls);

} // namespace forms
