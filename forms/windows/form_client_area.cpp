// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_client_area.h"

#include "forms/windows/form_font.h"
#include "forms/windows/twips.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>

#include <utility>

namespace forms {

// Paints a window's background and keeps registered controls in step with the colour scheme. Each
// control is coloured as it is added and remembered, and a palette change recolours the whole
// list. The list holds plain pointers, so a control must outlive the last palette change.
FormClientArea::FormClientArea(const WindowSettings& settings, QString cachePrefix, QWidget* parent)
    : QWidget(parent), m_cachePrefix(std::move(cachePrefix)) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFont(toQFont(defaultFormFont));
    if (settings.picture)
        m_picture.emplace(QString::fromLatin1(settings.picture));
    // Needed before any row is built: RowBuilder gives each drawing layer its container's size at
    // that moment.
    resize(twipsToPixels(settings.client).size());
}

void FormClientArea::addSchemeBackground(QWidget* control, SystemColour colour) {
    m_schemeBackgrounds.emplace_back(control, colour);
    applySchemeColour(*control, colour);
}

void FormClientArea::applySchemeColour(QWidget& control, SystemColour colour) const {
    QPalette colours = control.palette();
    // Derived from the area's palette, not the control's own, whose other roles stay as they were.
    colours.setColor(QPalette::Base, systemColour(colour, palette()));
    control.setPalette(colours);
}

void FormClientArea::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        for (const auto& [control, colour] : m_schemeBackgrounds)
            applySchemeColour(*control, colour);
    }
    QWidget::changeEvent(event);
}

void FormClientArea::paintEvent(QPaintEvent*) {
    if (!m_picture)
        return;
    QPainter painter(this);
    m_picture->drawAtNaturalSize(painter, QPoint(0, 0));
}

} // namespace forms
