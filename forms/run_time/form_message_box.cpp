// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/form_message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <utility>

namespace forms {

namespace {

// Beside the title: the window icon, three buttons and the margins, about seven lines of the
// title's font (Windows' caption buttons, in its own Tahoma caption, are wider than a line each).
constexpr int titleBarAllowanceLines = 7;

void showMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& title,
                    const QString& text, std::function<void()> afterClosing) {
#if defined(Q_OS_WASM)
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
#else
    FormMessageBox box(icon, title, text, owner);
    box.exec();
    if (afterClosing)
        afterClosing();
#endif
}

} // namespace

FormMessageBox::FormMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                               QWidget* owner)
    : QMessageBox(icon, title, text, QMessageBox::Ok, owner) {
    setWindowModality(Qt::ApplicationModal);
    // Keys go to the focused button first, and to the box when no button takes them.
    installEventFilter(this);
    for (QAbstractButton* answer : buttons())
        answer->installEventFilter(this);
}

bool FormMessageBox::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) &&
        static_cast<const QKeyEvent*>(event)->isAutoRepeat())
        return true;
    return QMessageBox::eventFilter(watched, event);
}

int FormMessageBox::titleBarWidth() const {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(windowTitle()) + titleBarAllowanceLines * metrics.height();
}

bool FormMessageBox::event(QEvent* event) {
    const bool handled = QMessageBox::event(event);
    // Qt fixes the size again for the text on every layout request.
    if (event->type() == QEvent::LayoutRequest)
        widenForTitle();
    return handled;
}

void FormMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    widenForTitle();
}

void FormMessageBox::widenForTitle() {
    // Qt sizes a box only once it shows.
    if (!isVisible())
        return;
    const int titleWidth = titleBarWidth();
    const QScreen* where = screen();
    // The frame must fit on the screen too, once the window system has drawn it: a box widened
    // to the whole screen before then is narrowed again.
    int limit = std::numeric_limits<int>::max();
    if (where)
        limit = where->availableGeometry().width() - (frameGeometry().width() - width());
    const int wanted = std::min(titleWidth, limit);
    const bool pastTheScreen = width() > limit && titleWidth >= width();
    if (width() >= wanted && !pastTheScreen)
        return;
    // Wrapped text takes fewer lines in a wider box, more in a narrower one.
    const QLayout* lines = layout();
    const int height =
        lines && lines->hasHeightForWidth() ? lines->totalHeightForWidth(wanted) : this->height();
    setFixedSize(wanted, height);
    // Qt placed the box for its narrower self: widened to the right, it may run off the screen.
    if (where)
        keepOn(where->availableGeometry());
}

void FormMessageBox::keepOn(const QRect& area) {
    const QRect frame = frameGeometry();
    const int left = std::clamp(frame.left(), area.left(),
                                std::max(area.left(), area.right() + 1 - frame.width()));
    const int top = std::clamp(frame.top(), area.top(),
                               std::max(area.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        move(left, top);
}

void showInformation(QWidget* owner, const QString& title, const QString& text) {
    showMessageBox(owner, QMessageBox::Information, title, text, {});
}

void showError(QWidget* owner, const QString& title, const QString& text,
               std::function<void()> afterClosing) {
    showMessageBox(owner, QMessageBox::Critical, title, text, std::move(afterClosing));
}

} // namespace forms
