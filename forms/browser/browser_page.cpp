// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/browser/browser_page.h"

#include "forms/browser/page_events.h"
#include "forms/windows/form_window.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <emscripten/val.h>
#include <string>

namespace forms {

namespace {

bool fillsThePage(const QWindow& window) {
    return window.isTopLevel() && (window.windowStates() & Qt::WindowFullScreen) != 0;
}

// The area from the page's corner that the windows take where they load: a window that fills
// the page by its stored size, the others by their frames.
QSize windowsArea() {
    QSize area;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* window = dynamic_cast<const FormWindow*>(widget);
        if (!window || !window->isVisible())
            continue;
        const QSize size = window->isFullScreen() ? window->storedGeometry().size()
                                                  : QSize(window->frameGeometry().right() + 1,
                                                          window->frameGeometry().bottom() + 1);
        area = area.expandedTo(size);
    }
    return area;
}

void tellThePage(QSize area) {
    emscripten::val detail = emscripten::val::object();
    detail.set("width", area.width());
    detail.set("height", area.height());
    emscripten::val options = emscripten::val::object();
    options.set("detail", detail);
    const emscripten::val event =
        emscripten::val::global("CustomEvent").new_(std::string(page::programArea.name), options);
    emscripten::val::global("window").call<void>("dispatchEvent", event);
}

// A form's title bar stays on the page, whatever the page's size and wherever the window was
// dragged: the page has no window manager to fetch a lost window back, and a title bar off the
// page takes the window's close and maximise buttons with it. A window wider than the page keeps
// its buttons in sight rather than its icon.
void keepTitleBarOnThePage(QWidget& window) {
    // The forms' windows alone: a message box keeps to the screen itself, and Qt places it only
    // after it has been shown.
    if (!dynamic_cast<const FormWindow*>(&window) || !window.isVisible() || window.isFullScreen() ||
        window.isMaximized() || window.isMinimized())
        return;
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect page = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const int titleBar = std::max(1, window.geometry().top() - frame.top());
    const int left =
        std::max(page.left(), std::min(frame.left(), page.right() + 1 - frame.width()));
    const int top =
        std::clamp(frame.top(), page.top(), std::max(page.top(), page.bottom() + 1 - titleBar));
    if (left != frame.left() || top != frame.top())
        window.move(left, top);
}

void keepTitleBarsOnThePage() {
    for (QWidget* window : QApplication::topLevelWidgets())
        keepTitleBarOnThePage(*window);
}

class BrowserPage final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::FocusIn:
            // The platform raises the window it activates or that is pressed, before the event.
            if (auto* window = qobject_cast<QWindow*>(receiver); window && fillsThePage(*window))
                window->lower();
            break;
        case QEvent::Show:
            if (receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow() &&
                dynamic_cast<FormWindow*>(receiver))
                tellThePage(windowsArea());
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            // Once the change is over: a window restored from maximised moves and resizes in
            // steps, and a move between them would stay.
            if (receiver->isWidgetType() && dynamic_cast<FormWindow*>(receiver)) {
                QMetaObject::invokeMethod(
                    this,
                    [window = QPointer<QWidget>(static_cast<QWidget*>(receiver))] {
                        if (window)
                            keepTitleBarOnThePage(*window);
                    },
                    Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void installBrowserPage() {
    auto* page = new BrowserPage(qApp);
    qApp->installEventFilter(page);
    // The page resized: the screen with it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::availableGeometryChanged, page, &keepTitleBarsOnThePage);
}

} // namespace forms
