// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_window.h"

#include "forms/windows/form_icon.h"
#include "forms/windows/twips.h"

#include <QMenuBar>

namespace forms {

FormWindow::FormWindow(const WindowSettings& settings)
    : QMainWindow(nullptr), m_clientArea(*new FormClientArea(settings, this)) {
    setObjectName(QString::fromLatin1(settings.name));
    setWindowTitle(QString::fromUtf8(settings.caption));
    setWindowIcon(loadIcon(QString::fromLatin1(settings.icon)));
    setCentralWidget(&m_clientArea);

    m_storedGeometry = twipsToPixels(settings.client);
    setGeometry(m_storedGeometry);
#if defined(Q_OS_WASM)
    // The browser's windows get a title bar and its buttons only where they ask for them.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
#endif
}

void FormWindow::placeBelowMenuBar() {
    const QMenuBar& bar = *menuBar();
    if (bar.isNativeMenuBar())
        return;
    m_storedGeometry.setTop(m_storedGeometry.top() - bar.sizeHint().height());
    setGeometry(m_storedGeometry);
}

void FormWindow::showModeless() {
    // A minimised window is still open (isVisible() stays true); only a closed one reloads.
    if (!isVisible()) {
#if defined(Q_OS_WASM)
        // The browser's windows get a title bar and its buttons only where they ask for them.
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
#endif
        setWindowState(Qt::WindowNoState);
        setGeometry(m_storedGeometry);
        // Not show(), which fills the page with the window where the platform is a browser.
        setVisible(true);
    } else if (isMinimized()) {
        // Back as it was before it was minimised, maximised or not; raising alone leaves it iconic.
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
}

} // namespace forms
