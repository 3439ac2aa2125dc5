// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_builder.h"

#include "compat/algorithm.h"
#include "forms/windows/drawing_layer.h"
#include "forms/windows/form_button.h"
#include "forms/windows/form_frame.h"
#include "forms/windows/form_text_box.h"
#include "forms/windows/twips.h"

#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {

namespace {

void place(QWidget& widget, const char* name, const TwipsRect& where) {
    widget.setObjectName(QString::fromLatin1(name));
    widget.setGeometry(twipsToPixels(where));
}

void makeLabel(QWidget& parent, const LabelRow& row) {
    auto* label = new QLabel(QString::fromUtf8(row.caption), &parent);
    place(*label, row.name, row.place);
    // Plain text: no access keys, no markup. Wrapped between words and cut off at the bottom.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(row.alignment | Qt::AlignTop);
    label->setFont(toQFont(row.font));
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Button);
    const auto* named = std::get_if<SystemColour>(&row.textColour);
    if (const auto role = named ? paletteRole(*named) : std::nullopt) {
        label->setForegroundRole(*role);
    } else {
        // Set explicitly: on the button-face background Qt would pick button text.
        label->setForegroundRole(QPalette::WindowText);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, resolveColour(row.textColour, colours));
        label->setPalette(colours);
    }
}

QLineEdit* makeTextBox(QWidget& parent, const TextBoxRow& row) {
    auto* box = new FormTextBox(QString::fromUtf8(row.text), &parent);
    place(*box, row.name, row.place);
    box->setAlignment(row.alignment | Qt::AlignVCenter);
    if (row.look != BoxLook::Input)
        box->setFrame(false);
    if (row.look == BoxLook::BoldOutput)
        box->setFont(toQFont(boldFormFont));
    return box;
}

QComboBox* makeCombo(QWidget& parent, const ComboRow& row) {
    auto* combo = new QComboBox(&parent);
    place(*combo, row.name, row.place);
    // The field of its own makes the combo box editable; setEditable would first make Qt's own
    // field, and the list's popup too, at start.
    auto* field = new FormTextBox(QString(), combo);
    field->setPalette(combo->palette());
    // A field that already has a completer is given none over the list by setLineEdit; this
    // bare one costs a third of that, and goes with the line below.
    field->setCompleter(new QCompleter(field));
    combo->setLineEdit(field);
    // The field holds exactly what was typed: Enter adds nothing to the list, and nothing is
    // completed inline ("4" would otherwise become "40").
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setEditText(QString::fromUtf8(row.text));
    return combo;
}

QPushButton* makeButton(QWidget& parent, const ButtonRow& row) {
    // Never a default button: Enter in a box must not press it.
    auto* button = new FormButton(QString::fromUtf8(row.caption), &parent);
    place(*button, row.name, row.place);
    return button;
}

// One walk over a table's rows, and the tab stops it gathers on the way.
class Walk {
public:
    Walk(BuiltControls& controls, const QString& cachePrefix)
        : m_controls(controls), m_cachePrefix(cachePrefix) {}

    void rows(QWidget& container, std::span<const FormElement> rows) {
        std::size_t runStart = 0;
        for (std::size_t i = 0; i <= rows.size(); ++i) {
            const bool drawn = i < rows.size() && rows[i].isDrawn();
            if (drawn)
                continue;
            if (i > runStart) {
                auto* layer = new DrawingLayer(rows.subspan(runStart, i - runStart), m_cachePrefix,
                                               &container);
                layer->setGeometry(QRect(QPoint(0, 0), container.size()));
            }
            runStart = i + 1;
            if (i < rows.size())
                std::visit([&](const auto& row) { widget(container, row); }, rows[i].row());
        }
    }

    void finish() {
        if (m_tabStops.empty())
            return;
        compat::ranges::stable_sort(m_tabStops, {}, &std::pair<int, QWidget*>::first);
        for (std::size_t i = 1; i < m_tabStops.size(); ++i)
            QWidget::setTabOrder(m_tabStops[i - 1].second, m_tabStops[i].second);
        m_tabStops.front().second->setFocus();
    }

private:
    void widget(QWidget&, const LineRow&) {}
    void widget(QWidget&, const OutlineRow&) {}
    void widget(QWidget&, const PictureRow&) {}

    void widget(QWidget& container, const LabelRow& row) { makeLabel(container, row); }

    void widget(QWidget& container, const TextBoxRow& row) {
        QLineEdit* box = makeTextBox(container, row);
        if (row.look != BoxLook::Input) {
            // The active border has no palette role: set once the table is built, and again on a
            // change of scheme.
            m_controls.addSchemeBackground(box, SystemColour::ActiveBorder);
        }
        control(box, row.tabIndex, row.accessibleName);
        m_controls.add(row.key, ControlKind::TextBox, box);
    }

    void widget(QWidget& container, const ComboRow& row) {
        QComboBox* combo = makeCombo(container, row);
        control(combo, row.tabIndex, row.accessibleName);
        // The text field is heard by the combo box's name too.
        if (row.accessibleName)
            combo->lineEdit()->setAccessibleName(QString::fromUtf8(row.accessibleName));
        m_controls.add(row.key, ControlKind::ComboBox, combo);
    }

    void widget(QWidget& container, const ButtonRow& row) {
        QPushButton* button = makeButton(container, row);
        control(button, row.tabIndex, nullptr);
        m_controls.add(row.key, ControlKind::Button, button);
    }

    void widget(QWidget& container, const FrameRow& row) {
        auto* frame = new FormFrame(QString::fromUtf8(row.caption), &container);
        place(*frame, row.name, row.place);
        rows(*frame, row.rows);
    }

    void control(QWidget* widget, int tabIndex, const char* accessibleName) {
        if (accessibleName)
            widget->setAccessibleName(QString::fromUtf8(accessibleName));
        m_tabStops.emplace_back(tabIndex, widget);
    }

    BuiltControls& m_controls;
    const QString& m_cachePrefix;
    std::vector<std::pair<int, QWidget*>> m_tabStops;
};

} // namespace

BuiltControls buildRows(QWidget& container, std::span<const FormElement> rows,
                        const QString& cachePrefix) {
    BuiltControls controls;
    Walk walk(controls, cachePrefix);
    walk.rows(container, rows);
    walk.finish();
    controls.applySchemeColours(container.palette());
    return controls;
}

void buildMenuBar(QMenuBar& bar, std::span<const MenuRow> rows, BuiltControls& controls) {
    std::vector<std::pair<const char*, QMenu*>> dropDowns;
    for (const MenuRow& row : rows) {
        const QString caption = QString::fromUtf8(row.caption);
        const QString name = QString::fromLatin1(row.name);
        if (row.kind == MenuKind::DropDown) {
            QMenu* menu = bar.addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            dropDowns.emplace_back(row.name, menu);
            continue;
        }
        QAction* item = nullptr;
        if (row.menu) {
            const auto holder = compat::ranges::find_if(dropDowns, [&](const auto& dropDown) {
                return std::string_view(dropDown.first) == row.menu;
            });
            // The table's static_assert of rowsAgreeWithKeys has made sure of the drop-down.
            if (holder == dropDowns.end())
                qFatal("menu item %s names no drop-down before it", row.name);
            item = holder->second->addAction(caption);
        } else {
            item = bar.addAction(caption);
        }
        item->setObjectName(name);
        controls.add(row.key, ControlKind::MenuItem, item);
    }
}

} // namespace forms
