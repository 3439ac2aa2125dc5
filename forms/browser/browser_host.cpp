// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/browser/browser_accessibility.h"
#include "forms/browser/browser_page.h"
#include "forms/browser/page_events.h"
#include "forms/run_time/form_message_box.h"
#include "forms/run_time/platform_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten/val.h>
#include <string>
#include <utility>

namespace forms::host {

void install() {
    installBrowserPage();
    installBrowserAccessibility();
}

void beforeEventLoop() {
    // The platform activates and places a window it shows a task later, and the widgets' polish
    // and layouts wait in the posted events: the first frame showed the window inactive and laid
    // out as it was made, and every control was painted again once that was done. Done first,
    // the window is painted once, as it stays, when it is exposed. A round of the window
    // system's events may post more, and those may ask the window system again: a few rounds.
    QCoreApplication::sendPostedEvents();
    for (int round = 0; round < 3; ++round) {
        const bool windowSystemEvents =
            QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        if (!windowSystemEvents)
            break;
    }
}

bool mayPaintBelowOne() {
    // The browser's Qt keeps the ratio at the window's and at least 1, zoomed out or pinched
    // (scripts/cross/qt_wasm_fixes.sh): the page scales the canvas.
    return false;
}

std::optional<Qt::WindowFlags> topLevelFlags() {
    // The browser's windows get a title bar and its buttons only where they ask for them.
    return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
}

void showModalBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* owner,
                  std::function<void()> afterClosing) {
    // No nested event loop: the box lives on its own, modal all the same, until it is closed.
    auto* box = new FormMessageBox(icon, title, text, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // No window manager keeps the keyboard with the box: a click on a window it blocks would take
    // the keyboard away, and Enter would no longer close it...
    // Only the topmost box takes it back: two would take it from each other without end.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, box, [box](QWindow* focus) {
        if (box->isVisible() && box == QApplication::activeModalWidget() &&
            focus != box->windowHandle())
            box->activateWindow();
    });
    // ... nor gives it back to the window below once the box is closed.
    QObject::connect(box, &QDialog::finished, box,
                     [below = QPointer<QWidget>(owner), then = std::move(afterClosing)] {
                         if (below)
                             below->window()->activateWindow();
                         if (then)
                             then();
                     });
    // show() would fill the page with it.
    box->setVisible(true);
}

void endEventLoop(int) {
    // In a browser exec() leaves at once and the main event loop it made is gone, so there is no
    // loop to exit (Qt would touch the gone one). The page outlives the program: told that it
    // has ended, it says so and offers to start it again.
    const emscripten::val ended =
        emscripten::val::global("CustomEvent").new_(std::string(page::programEnded.name));
    emscripten::val::global("window").call<void>("dispatchEvent", ended);
}

} // namespace forms::host
