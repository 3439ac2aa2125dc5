// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/menu_bar_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace ui::forms {

namespace {

// Alt with no other modifier; Ctrl+Alt is AltGr on Windows keyboards, which types characters.
bool altAlone(Qt::KeyboardModifiers modifiers) {
    return (modifiers & ~Qt::KeypadModifier) == Qt::AltModifier ||
           (modifiers & ~Qt::KeypadModifier) == (Qt::AltModifier | Qt::ShiftModifier);
}

bool typesText(const QKeyEvent& key) {
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint();
}

QMenuBar* visibleMenuBar(const QWidget& widget) {
    QMenuBar* bar = widget.window()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    return bar && bar->isVisible() && !bar->isNativeMenuBar() ? bar : nullptr;
}

class MenuBarKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // Key events reach the window system's window first, then the focus widget: only the
        // second is acted on, once.
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
            return false;
        auto& widget = static_cast<QWidget&>(*receiver);
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (altAlone(key.modifiers()) && typesText(key))
            return true;
        if (key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            return toggleMenuBar(widget);
        return false;
    }

private:
    // Qt's menu bar already takes the keyboard on Alt pressed and released alone, and gives it
    // back the same way: F10 is told to it as that Alt.
    static bool toggleMenuBar(QWidget& focus) {
        if (!visibleMenuBar(focus))
            return false;
        const QPointer<QWidget> target(&focus);
        // The modifiers of an Alt key's own event leave Alt out: QKeyEvent adds it.
        QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        press.ignore();
        QCoreApplication::sendEvent(&focus, &press);
        if (target) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &release);
        }
        return true;
    }
};

} // namespace

void installMenuBarKeys() {
    qApp->installEventFilter(new MenuBarKeys(qApp));
}

} // namespace ui::forms
