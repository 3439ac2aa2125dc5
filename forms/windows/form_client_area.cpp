// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_client_area.h"

#include "forms/windows/form_builder.h"
#include "forms/windows/form_font.h"
#include "forms/windows/twips.h"

#include <QEvent>
#include <QPainter>

namespace forms {

FormClientArea::FormClientArea(const WindowSettings& settings, std::span<const FormElement> rows,
                               const QString& cachePrefix, QWidget* parent)
    : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFont(toQFont(defaultFormFont));
    if (settings.picture)
        m_picture.emplace(QString::fromLatin1(settings.picture));
    resize(twipsToPixels(settings.client).size());
    m_controls = buildRows(*this, rows, cachePrefix);
}

void FormClientArea::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        m_controls.applySchemeColours(palette());
    QWidget::changeEvent(event);
}

void FormClientArea::paintEvent(QPaintEvent*) {
    if (!m_picture)
        return;
    QPainter painter(this);
    m_picture->drawAtNaturalSize(painter, QPoint(0, 0));
}

} // namespace forms
