#include "ui/forms/form_window.h"

#include "ui/forms/twips.h"

#include <QPainter>

namespace ui::forms {

void applyWindowSettings(QWidget& window, const WindowSettings& settings) {
    window.setObjectName(QString::fromLatin1(settings.name));
    window.setWindowTitle(QString::fromUtf8(settings.caption));
    window.setWindowIcon(loadIcon(QString::fromLatin1(settings.icon)));
}

FormWindow::FormWindow(const WindowSettings& settings)
    : QWidget(nullptr), m_storedGeometry(twipsToPixels(settings.client)) {
    applyWindowSettings(*this, settings);
    if (settings.picture)
        m_picture.emplace(QString::fromLatin1(settings.picture));
    // Around and beyond the picture: the button face.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setGeometry(m_storedGeometry);
}

void FormWindow::paintEvent(QPaintEvent*) {
    if (!m_picture)
        return;
    QPainter painter(this);
    m_picture->drawAtNaturalSize(painter, QPoint(0, 0));
}

} // namespace ui::forms
