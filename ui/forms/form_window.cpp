#include "ui/forms/form_window.h"

#include "ui/forms/twips.h"

#include <QPainter>

namespace ui::forms {

FormWindow::FormWindow(const WindowSettings& settings)
    : QWidget(nullptr), m_storedGeometry(twipsToPixels(settings.client)) {
    setObjectName(QString::fromLatin1(settings.name));
    setWindowTitle(QString::fromUtf8(settings.caption));
    setWindowIcon(loadIcon(QString::fromLatin1(settings.icon)));
    if (settings.picture)
        m_picture.emplace(QString::fromLatin1(settings.picture));
    // Around and beyond the picture: the button face.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setGeometry(m_storedGeometry);
#if defined(Q_OS_WASM)
    // The browser's windows get a title bar and its buttons only where they ask for them.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
#endif
}

void FormWindow::paintEvent(QPaintEvent*) {
    if (!m_picture)
        return;
    QPainter painter(this);
    m_picture->drawAtNaturalSize(painter, QPoint(0, 0));
}

} // namespace ui::forms
