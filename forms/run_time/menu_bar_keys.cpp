// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/menu_bar_keys.h"

#include "forms/run_time/deferred_style_icon.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace forms {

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
        if (!receiver->isWidgetType())
            return false;
        if (event->type() == QEvent::ShortcutOverride)
            normaliseAlt(static_cast<QKeyEvent&>(*event));
        if (event->type() != QEvent::KeyPress)
            return false;
        auto& widget = static_cast<QWidget&>(*receiver);
        auto& key = static_cast<QKeyEvent&>(*event);
        normaliseAlt(key);
        if (altAlone(key.modifiers()) && typesText(key))
            return true;
        if (key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            return toggleMenuBar(widget);
        return false;
    }

private:
    // A browser reports Alt's own press with Alt already held, where the desktops report the
    // modifiers from before it: told as the desktops tell it, Qt's menu bar takes it.
    static void normaliseAlt(QKeyEvent& key) {
        if (key.key() == Qt::Key_Alt && key.modifiers() == Qt::NoModifier)
            key.setModifiers(Qt::NoModifier);
    }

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

// The item the keyboard is on shows as Windows shows it, highlighted as if it were open: the
// style draws nothing for an item reached by the keyboard alone.
class MenuBarKeysStyle final : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget &&
            widget->hasFocus()) {
            QStyleOptionMenuItem reached(*item);
            reached.state |= State_Sunken;
            QProxyStyle::drawControl(element, &reached, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Every menu bar makes a button for the menus that do not fit, with its icon, as it is made,
    // and Fusion reads that icon's pictures then: some 10 ms of the browser's start, for a button
    // that a form's short menu bar does not show. The pictures are read when it does.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton)
            return deferredStandardIcon(*baseStyle(), which);
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void installMenuBarKeys() {
    qApp->installEventFilter(new MenuBarKeys(qApp));
}

void replaceStyleForMenuBarKeys() {
    QApplication::setStyle(new MenuBarKeysStyle);
}

} // namespace forms
