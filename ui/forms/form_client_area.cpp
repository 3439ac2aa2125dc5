/*
 * Fills a window's client area from its table: the constructor sets background, font and pixel
 * size, then keeps the controls FormBuilder returns, which a later palette change recolours.
 */
#include "ui/forms/form_client_area.h"

#include "ui/forms/form_builder.h"
#include "ui/forms/form_font.h"
#include "ui/forms/twips.h"

#include <QEvent>

namespace ui::forms {

FormClientArea::FormClientArea(const WindowSettings& settings, std::span<const FormElement> rows,
                               QWidget* parent)
    : QWidget(parent) {
    // Without this a child widget would not paint the background role set below.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFont(toQFont(defaultFormFont));
    resize(twipsToPixels(settings.client).size());
    m_controls = FormBuilder::build(*this, rows);
}

void FormClientArea::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        m_controls.applySchemeColours(palette());
    QWidget::changeEvent(event);
}

} // namespace ui::forms
