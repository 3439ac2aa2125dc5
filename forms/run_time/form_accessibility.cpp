// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/form_accessibility.h"

#include "forms/run_time/form_combo_accessible.h"
#include "forms/windows/drawing_layer.h"
#include "forms/windows/form_client_area.h"
#include "forms/windows/form_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>

namespace forms {

namespace {

// A container whose children, as the screen reader walks them, leave out the painted layers, and
// a client area that holds no control: a window that is one picture is heard as the window alone.
class ContainerAccessible final : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    [[nodiscard]] int childCount() const override { return static_cast<int>(children().size()); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = children();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        // A frame is heard by its caption.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* frame = qobject_cast<const QGroupBox*>(widget()))
                return frame->title();
        }
        return QAccessibleWidget::text(kind);
    }

private:
    [[nodiscard]] QList<QWidget*> children() const {
        QList<QWidget*> shown;
        for (QObject* child : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || control->isWindow() || qobject_cast<QMenu*>(control) ||
                dynamic_cast<DrawingLayer*>(control))
                continue;
            if (dynamic_cast<FormClientArea*>(control) &&
                !control->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                continue;
            shown.append(control);
        }
        return shown;
    }
};

// Reached only through events about the layer itself, never through its parent.
class DrawingAccessible final : public QAccessibleWidget {
public:
    explicit DrawingAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State drawing = QAccessibleWidget::state();
        drawing.invisible = true;
        return drawing;
    }
};

QAccessibleInterface* formInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (dynamic_cast<DrawingLayer*>(widget))
        return new DrawingAccessible(widget);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return new FormComboAccessible(combo);
    // Asked for while a frame is still being built, when it is no more than a group box yet; the
    // forms make no other group boxes.
    if (qobject_cast<QGroupBox*>(widget))
        return new ContainerAccessible(widget, QAccessible::Grouping);
    if (dynamic_cast<FormClientArea*>(widget))
        return new ContainerAccessible(widget, QAccessible::Client);
    if (dynamic_cast<FormWindow*>(widget))
        return new ContainerAccessible(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installFormAccessibility() {
    QAccessible::installFactory(formInterface);
}

} // namespace forms
