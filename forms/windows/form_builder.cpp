// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_builder.h"

#include "compat/algorithm.h"
#include "forms/windows/drawing_layer.h"
#include "forms/windows/form_button.h"
#include "forms/windows/form_client_area.h"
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
#include <type_traits>
#include <utility>
#include <vector>

namespace forms {

namespace {

void place(QWidget& widget, const char* name, const TwipsRect& where) {
    widget.setObjectName(QString::fromLatin1(name));
    widget.setGeometry(twipsToPixels(where));
}

QLabel* makeLabel(QWidget& parent, const LabelRow& row) {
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
    return label;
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

} // namespace

RowBuilder::RowBuilder(FormClientArea& area) : m_area(area) {}

QWidget& RowBuilder::clientArea() const {
    return m_area;
}

QWidget* RowBuilder::add(QWidget& container, const Row& row) {
    return std::visit(
        [&]<typename Kind>(const Kind& made) -> QWidget* {
            if constexpr (std::is_same_v<Kind, LineRow> || std::is_same_v<Kind, OutlineRow> ||
                          std::is_same_v<Kind, PictureRow>) {
                m_drawn.emplace_back(made);
                return nullptr;
            } else {
                endRows(container);
                return widget(container, made);
            }
        },
        row);
}

void RowBuilder::endRows(QWidget& container) {
    if (m_drawn.empty())
        return;
    auto* layer = new DrawingLayer(std::exchange(m_drawn, {}), m_area.cachePrefix(), &container);
    layer->setGeometry(QRect(QPoint(0, 0), container.size()));
}

void RowBuilder::finish() {
    if (m_tabStops.empty())
        return;
    compat::ranges::stable_sort(m_tabStops, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < m_tabStops.size(); ++i)
        QWidget::setTabOrder(m_tabStops[i - 1].second, m_tabStops[i].second);
    m_tabStops.front().second->setFocus();
}

QWidget* RowBuilder::widget(QWidget& container, const LabelRow& row) {
    return makeLabel(container, row);
}

QWidget* RowBuilder::widget(QWidget& container, const TextBoxRow& row) {
    QLineEdit* box = makeTextBox(container, row);
    if (row.look != BoxLook::Input) {
        // The active border has no palette role: set now, and again on a change of scheme.
        m_area.addSchemeBackground(box, SystemColour::ActiveBorder);
    }
    control(box, row.tabIndex, row.accessibleName);
    return box;
}

QWidget* RowBuilder::widget(QWidget& container, const ComboRow& row) {
    QComboBox* combo = makeCombo(container, row);
    control(combo, row.tabIndex, row.accessibleName);
    // The text field is heard by the combo box's name too.
    if (row.accessibleName)
        combo->lineEdit()->setAccessibleName(QString::fromUtf8(row.accessibleName));
    return combo;
}

QWidget* RowBuilder::widget(QWidget& container, const ButtonRow& row) {
    QPushButton* button = makeButton(container, row);
    control(button, row.tabIndex, nullptr);
    return button;
}

QWidget* RowBuilder::widget(QWidget& container, const FrameRow& row) {
    auto* frame = new FormFrame(QString::fromUtf8(row.caption), &container);
    place(*frame, row.name, row.place);
    return frame;
}

void RowBuilder::control(QWidget* widget, int tabIndex, const char* accessibleName) {
    if (accessibleName)
        widget->setAccessibleName(QString::fromUtf8(accessibleName));
    m_tabStops.emplace_back(tabIndex, widget);
}

QMenu* addDropDown(QMenuBar& bar, const MenuRow& row) {
    QMenu* menu = bar.addMenu(QString::fromUtf8(row.caption));
    const QString name = QString::fromLatin1(row.name);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

namespace {

QAction* named(QAction* item, const MenuRow& row) {
    item->setObjectName(QString::fromLatin1(row.name));
    return item;
}

} // namespace

QAction* addItem(QMenuBar& bar, const MenuRow& row) {
    return named(bar.addAction(QString::fromUtf8(row.caption)), row);
}

QAction* addItem(QMenu& dropDown, const MenuRow& row) {
    return named(dropDown.addAction(QString::fromUtf8(row.caption)), row);
}

} // namespace forms
