// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_frame.h"

#include <QPainter>

namespace forms {

namespace {

constexpr int captionLeft = 8; // where the caption's gap in the border begins
constexpr int captionPadding = 2;

} // namespace

FormFrame::FormFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void FormFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int borderTop = metrics.height() / 2;
    const QColor shadow = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);

    // Etched: a shadow rectangle with a light one a pixel to the lower right.
    const QRect outline(0, borderTop, width() - 2, height() - borderTop - 2);
    painter.setPen(shadow);
    painter.drawRect(outline);
    painter.setPen(light);
    painter.drawRect(outline.translated(1, 1));

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QRect captionBox(captionLeft, 0, metrics.horizontalAdvance(caption) + 2 * captionPadding,
                           metrics.height());
    painter.fillRect(captionBox, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(captionBox, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

} // namespace forms
