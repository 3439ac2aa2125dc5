// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/browser/browser_page.h"

#include "forms/browser/page_events.h"
#include "forms/windows/form_window.h"

#include <QApplication>
#include <QEvent>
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
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void installBrowserPage() {
    qApp->installEventFilter(new BrowserPage(qApp));
}

} // namespace forms
