// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/browser/browser_accessibility.h"

#include "forms/browser/page_events.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <chrono>
#include <emscripten/bind.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>
#include <memory>
#include <private/qguiapplication_p.h>
#include <string>

namespace forms {

namespace {

// How long the mirror waits for the first frame before it is made all the same.
constexpr std::chrono::milliseconds startWithoutFrame{2000};

// The ARIA role of an element that stands for an interface; empty for one that is only a
// container, whose children the mirror takes into its parent.
QString ariaRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Window:
        return QStringLiteral("region");
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::AlertMessage:
        return QStringLiteral("alertdialog");
    case QAccessible::MenuBar:
        return QStringLiteral("menubar");
    case QAccessible::PopupMenu:
        return QStringLiteral("menu");
    case QAccessible::MenuItem:
        return QStringLiteral("menuitem");
    case QAccessible::PushButton:
        return QStringLiteral("button");
    case QAccessible::EditableText:
        return QStringLiteral("textbox");
    case QAccessible::ComboBox:
        return QStringLiteral("combobox");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    case QAccessible::Graphic:
        return QStringLiteral("img");
    case QAccessible::Grouping:
        return QStringLiteral("group");
    case QAccessible::List:
        return QStringLiteral("listbox");
    case QAccessible::ListItem:
        return QStringLiteral("option");
    default:
        return {};
    }
}

// A message box's icon says what kind of message it is; Qt leaves the picture unnamed.
QString iconName(const QAccessibleInterface& node) {
    const QAccessibleInterface* parent = node.parent();
    const auto* box = parent ? qobject_cast<const QMessageBox*>(parent->object()) : nullptr;
    if (!box)
        return {};
    switch (box->icon()) {
    case QMessageBox::Critical:
        return QStringLiteral("Errore");
    case QMessageBox::Warning:
        return QStringLiteral("Avviso");
    case QMessageBox::Information:
        return QStringLiteral("Informazione");
    case QMessageBox::Question:
        return QStringLiteral("Domanda");
    default:
        return {};
    }
}

// A window that takes all input while it is up: Qt reports it in the widget, not in the state.
bool isModalWindow(const QAccessibleInterface& node) {
    const auto* widget = qobject_cast<const QWidget*>(node.object());
    return widget && widget->isWindow() && widget->isModal();
}

// A JSON string, for the page's JSON.parse: a box's text is the user's, whatever it holds.
void appendJsonString(QString& out, const QString& text) {
    out += u'"';
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c.unicode() < 0x20) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    out += u'"';
}

void appendField(QString& out, QStringView key, QStringView value) {
    out += u",\"";
    out += key;
    out += u"\":";
    out += value;
}

// The mirror written as JSON text as it is made, an element after another: Qt's JSON objects cost
// more than the rest of it, and it is made at every change.
void describe(QAccessibleInterface& node, qint64 parent, QString& mirror) {
    const QAccessible::State state = node.state();
    if (state.invisible)
        return;
    const QString role = ariaRole(node.role());
    qint64 id = parent;
    if (!role.isEmpty()) {
        id = QAccessible::uniqueId(&node);
        const QRect place = node.rect();
        QString name = node.text(QAccessible::Name);
        if (name.isEmpty() && node.role() == QAccessible::Graphic)
            name = iconName(node);
        const auto flag = [](bool on) { return on ? u"true" : u"false"; };
        if (!mirror.isEmpty())
            mirror += u',';
        mirror += u"{\"id\":";
        mirror += QString::number(id);
        appendField(mirror, u"parent", QString::number(parent));
        mirror += u",\"role\":";
        appendJsonString(mirror, role);
        mirror += u",\"name\":";
        appendJsonString(mirror, name);
        mirror += u",\"description\":";
        appendJsonString(mirror, node.text(QAccessible::Description));
        appendField(mirror, u"x", QString::number(place.x()));
        appendField(mirror, u"y", QString::number(place.y()));
        appendField(mirror, u"width", QString::number(place.width()));
        appendField(mirror, u"height", QString::number(place.height()));
        appendField(mirror, u"focused", flag(state.focused));
        appendField(mirror, u"disabled", flag(state.disabled));
        appendField(mirror, u"readOnly", flag(state.readOnly));
        appendField(mirror, u"modal", flag(state.modal || isModalWindow(node)));
        if (node.role() == QAccessible::EditableText || node.role() == QAccessible::ComboBox) {
            mirror += u",\"value\":";
            appendJsonString(mirror, node.text(QAccessible::Value));
        }
        mirror += u'}';
    }
    // A closed combo box is its input on the page, with the field that takes the typing inside it
    // (its focus child): its list is not shown, and asking Qt for the list would make its view.
    if (node.role() == QAccessible::ComboBox && !state.expanded) {
        if (QAccessibleInterface* field = node.focusChild(); field && field->isValid())
            describe(*field, id, mirror);
        return;
    }
    // A window's menu bar first, as a reader meets it on the desktop, above the window's controls.
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < node.childCount(); ++i) {
        if (QAccessibleInterface* child = node.child(i); child && child->isValid())
            children.append(child);
    }
    std::stable_partition(children.begin(), children.end(), [](const QAccessibleInterface* child) {
        return child->role() == QAccessible::MenuBar;
    });
    for (QAccessibleInterface* child : children)
        describe(*child, id, mirror);
}

// Its own meta-object, so that mirrorKeeper() finds it among the application's children and not
// the first QObject there.
class BrowserAccessibility final : public QObject {
    Q_OBJECT

public:
    explicit BrowserAccessibility(QObject* parent) : QObject(parent) {}

    // The mirror made anew from the windows as they are now; a change reported while it is
    // being made is in it already.
    void sync() {
        if (m_syncing)
            return;
        // Until the first frame is shown the mirror waits (start()).
        if (!m_started)
            return;
        m_syncing = true;
        QString mirror;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(window))
                describe(*node, 0, mirror);
        }
        const QByteArray text = (QLatin1Char('[') + mirror + QLatin1Char(']')).toUtf8();
        emscripten::val detail = emscripten::val::object();
        detail.set("mirror", std::string(text.constData(), size_t(text.size())));
        // The way back, for what a reader does to the mirror.
        detail.set("act", emscripten::val::module_property(page::accessibleAction));
        emscripten::val options = emscripten::val::object();
        options.set("detail", detail);
        emscripten::val::global("window").call<void>(
            "dispatchEvent", emscripten::val::global("CustomEvent")
                                 .new_(std::string(page::programAccessibility.name), options));
        m_syncing = false;
    }

    // The program's start shows its windows, each control reporting itself some thirty times, and
    // the page builds an element for each: both kept the first frame waiting. Qt's accessibility
    // is turned on and the mirror made once that frame is shown (or, with no frame, a little
    // later); from then on each change is mirrored as it comes, so that a reader never meets a
    // mirror older than what it just did.
    void start() {
        if (m_started)
            return;
        m_started = true;
        // The controls report their changes only to an accessibility that is on, which the
        // browser's platform never turns on itself.
        if (QPlatformAccessibility* platform =
                QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
        sync();
    }

    void startAfterFirstFrame() {
        if (m_startScheduled)
            return;
        m_startScheduled = true;
        // Qt paints in an animation frame, which the page shows once that frame is over: the
        // mirror is made in a task after the next frame, so that the first does not wait for it.
        auto* keeper = new QPointer<BrowserAccessibility>(this);
        emscripten_request_animation_frame(
            [](double, void* data) -> EM_BOOL {
                emscripten_set_timeout(
                    [](void* data) {
                        const std::unique_ptr<QPointer<BrowserAccessibility>> keeper(
                            static_cast<QPointer<BrowserAccessibility>*>(data));
                        if (*keeper)
                            (*keeper)->start();
                    },
                    0, data);
                return EM_FALSE;
            },
            keeper);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Paint:
            startAfterFirstFrame();
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FocusIn:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isVisible())
                sync();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool m_syncing = false;
    bool m_started = false;
    bool m_startScheduled = false;
};

BrowserAccessibility* mirrorKeeper() {
    return qApp ? qApp->findChild<BrowserAccessibility*>(QString(), Qt::FindDirectChildrenOnly)
                : nullptr;
}

void followChange(QAccessibleEvent* event) {
    switch (event->type()) {
    case QAccessible::ValueChanged:
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::StateChanged:
    case QAccessible::Focus:
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::DialogStart:
    case QAccessible::DialogEnd:
    case QAccessible::PopupMenuStart:
    case QAccessible::PopupMenuEnd:
        if (BrowserAccessibility* keeper = mirrorKeeper())
            keeper->sync();
        break;
    default:
        break;
    }
}

// The widget an element stands for, or holds it: a menu item is its menu's action.
QWidget* owningWidget(QAccessibleInterface* node) {
    for (; node && node->isValid(); node = node->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(node->object()))
            return widget;
    }
    return nullptr;
}

// Whether a message box (or any modal window) is up that the control is not in: the mouse and
// the keyboard cannot reach such a control, and neither may a reader.
bool blockedByModal(const QWidget* widget) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && (!widget || (widget->window() != modal && !modal->isAncestorOf(widget)));
}

// What a reader did to an element of the mirror, done to the control it stands for.
void act(double id, const std::string& action, const std::string& text) {
    QAccessibleInterface* node = QAccessible::accessibleInterface(QAccessible::Id(id));
    if (!node || !node->isValid())
        return;
    if (blockedByModal(owningWidget(node))) {
        // The box keeps the keyboard, and the mirror shows again where it is.
        QApplication::activeModalWidget()->activateWindow();
        if (BrowserAccessibility* keeper = mirrorKeeper())
            keeper->sync();
        return;
    }
    auto* widget = qobject_cast<QWidget*>(node->object());
    if (action == "focus") {
        if (widget && widget->isEnabled()) {
            widget->activateWindow();
            widget->setFocus(Qt::OtherFocusReason);
        }
    } else if (action == "press") {
        // A button's own press action animates a click on a timer the page may not run at once.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->isEnabled())
                button->click();
        } else if (QAccessibleActionInterface* actions = node->actionInterface()) {
            const QStringList names = actions->actionNames();
            if (names.contains(QAccessibleActionInterface::pressAction()))
                actions->doAction(QAccessibleActionInterface::pressAction());
            else if (names.contains(QAccessibleActionInterface::showMenuAction()))
                actions->doAction(QAccessibleActionInterface::showMenuAction());
        }
    } else if (action == "text") {
        // As typed: the box takes it unless it is read-only.
        const QString typed = QString::fromStdString(text);
        if (auto* box = qobject_cast<QLineEdit*>(widget); box && !box->isReadOnly())
            box->setText(typed);
        else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable())
            combo->setEditText(typed);
    }
    if (BrowserAccessibility* keeper = mirrorKeeper())
        keeper->sync();
}

} // namespace

void installBrowserAccessibility() {
    auto* keeper = new BrowserAccessibility(qApp);
    qApp->installEventFilter(keeper);
    QAccessible::installUpdateHandler(&followChange);
    QTimer::singleShot(startWithoutFrame, keeper, &BrowserAccessibility::start);
}

} // namespace forms

EMSCRIPTEN_BINDINGS(forms_accessibility) {
    emscripten::function(forms::page::accessibleAction, &forms::act);
}

#include "browser_accessibility.moc"
