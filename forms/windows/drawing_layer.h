// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/windows/form_table.h"

#include <QWidget>

#include <span>

namespace forms {

// One run of a window's drawn rows (lines, outlines, pictures), painted in table order from the
// bottom up, over whatever lies below it. It is drawing only: it takes no input, and the screen
// reader never sees it (form_accessibility.h). The rows are static data that outlive the layer.
class DrawingLayer final : public QWidget {
public:
    DrawingLayer(std::span<const FormElement> rows, QString cachePrefix, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::span<const FormElement> m_rows;
    QString m_cachePrefix;
};

} // namespace forms
