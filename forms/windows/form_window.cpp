// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_window.h"

#include "forms/windows/form_icon.h"
#include "forms/windows/twips.h"

#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace forms {

FormWindow::FormWindow(const WindowEnvironment& environment, const WindowSettings& settings)
    : QMainWindow(nullptr),
      m_clientArea(*new FormClientArea(settings, environment.cachePrefix, this)),
      m_topLevelFlags(environment.topLevelFlags) {
    setObjectName(QString::fromLatin1(settings.name));
    setWindowTitle(QString::fromUtf8(settings.caption));
    setWindowIcon(loadIcon(QString::fromLatin1(settings.icon), environment.cachePrefix));
    setCentralWidget(&m_clientArea);

    m_storedGeometry = twipsToPixels(settings.client);
    setGeometry(m_storedGeometry);
    applyTopLevelFlags();
}

void FormWindow::applyTopLevelFlags() {
    if (m_topLevelFlags)
        setWindowFlags(*m_topLevelFlags);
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
        applyTopLevelFlags();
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

void FormWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window coming back from minimised keeps where the user left it.
    if (!event->spontaneous())
        keepInsideWorkArea();
}

void FormWindow::keepInsideWorkArea() {
    // The stored place is in pixels of 96 dpi: at 150 % on a small screen the window would run
    // past the screen's bottom or behind the task bar. The title bar never goes above or left of
    // the work area, where the user could no longer take it.
    const QScreen* const shownOn = screen();
    if (!shownOn || isMaximized() || isFullScreen())
        return;
    const QRect area = shownOn->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint shift(std::min(0, area.right() - frame.right()),
                 std::min(0, area.bottom() - frame.bottom()));
    shift.setX(std::max(shift.x(), area.left() - frame.left()));
    shift.setY(std::max(shift.y(), area.top() - frame.top()));
    if (!shift.isNull())
        move(pos() + shift);
}

} // namespace forms
