// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/windows/form_table.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace forms {

// One run of a window's drawn rows (lines, outlines, pictures), painted in table order from the
// bottom up, over whatever lies below it. It is drawing only: it takes no input, and the screen
// reader never sees it (form_accessibility.h).
class DrawingLayer final : public QWidget {
public:
    // cachePrefix begins the keys of its stretched pictures in Qt's pixmap cache.
    DrawingLayer(std::vector<Row> rows, QString cachePrefix, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Row> m_rows;
    QString m_cachePrefix;
};

} // namespace forms
