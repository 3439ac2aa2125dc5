// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1_texts.h"

#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStringList>

#include <utility>

namespace {

// A frame's caption starts 8 pixels in and is padded by 2 on its top edge (form_frame.cpp).
constexpr int frameCaptionInset = 10;

// A widget's own position is relative to its direct parent, so a label inside the frame has to be
// mapped up through its parents. mapTo needs clientArea to be one of them, which holds for what
// findChildren returns.
QRect placeIn(const QWidget& widget, const QWidget& clientArea) {
    return QRect(widget.mapTo(&clientArea, QPoint(0, 0)), widget.size());
}

} // namespace

std::vector<PlacedText> textsOf(const QWidget& clientArea) {
    std::vector<PlacedText> texts;
    // Resolves font and colour at once, so an entry can be stored and drawn later without the
    // widget it came from.
    const auto put = [&](const QString& text, const QWidget& widget, const QRect& box, int flags,
                         QPalette::ColorRole role) {
        texts.push_back({text, widget.font(), box, flags, widget.palette().color(role)});
    };
    for (const QWidget* widget : clientArea.findChildren<const QWidget*>()) {
        const QRect box = placeIn(*widget, clientArea);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // Alignment and word wrap go into one integer, the form in which drawText takes its
            // flags.
            put(label->text(), *label, box,
                int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                label->foregroundRole());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            put(combo->currentText(), *combo, box, Qt::AlignLeft | Qt::AlignVCenter,
                QPalette::Text);
            // The list Form1 fills at start, on one line below the schematic, where Form1 draws
            // nothing.
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            put(items.join(u' '), *combo, QRect(16, 480, 400, 17), Qt::AlignLeft | Qt::AlignVCenter,
                QPalette::Text);
        } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            // A combo box's field is the combo box's text, taken above.
            if (!qobject_cast<const QComboBox*>(field->parentWidget()))
                put(field->text(), *field, box, int(field->alignment()), QPalette::Text);
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            put(button->text(), *button, box, Qt::AlignCenter, QPalette::ButtonText);
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            // A frame 200 wide at x = 20 gets a caption box 180 wide at x = 30.
            put(frame->title(), *frame, box.adjusted(frameCaptionInset, 0, -frameCaptionInset, 0),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QPalette::ButtonText);
        }
    }
    return texts;
}

// Writes the count and then five fields for each text. readTexts takes them back in the same order
// and widths, so the two must change together.
bool writeTexts(const std::vector<PlacedText>& texts, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << quint32(texts.size());
    for (const PlacedText& placed : texts)
        out << placed.text << placed.face << placed.box << qint32(placed.flags) << placed.colour;
    // Flushing here lets a failed write of buffered bytes show in the result, where the destructor
    // could not report it.
    return out.status() == QDataStream::Ok && file.flush();
}

// Gives all the texts or none: a file that cannot be opened or ends too early yields no list.
std::optional<std::vector<PlacedText>> readTexts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    quint32 count = 0;
    in >> count;
    std::vector<PlacedText> texts;
    // The status test ends the loop at the first failed read, so a count larger than the data does
    // not keep it running.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        PlacedText placed;
        qint32 flags = 0;
        in >> placed.text >> placed.face >> placed.box >> flags >> placed.colour;
        placed.flags = flags;
        texts.push_back(std::move(placed));
    }
    // The entry being read when the stream failed is already in the list, so the whole list is
    // dropped.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return texts;
}

Form1Texts::Form1Texts(std::vector<PlacedText> texts, QWidget* parent)
    : QWidget(parent), m_texts(std::move(texts)) {}

// Sets font and pen anew for each text, as the painter keeps them from one call to the next. The
// boxes are used unshifted, so this widget's origin has to stand where the client area's did.
void Form1Texts::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const PlacedText& placed : m_texts) {
        painter.setFont(placed.face);
        painter.setPen(placed.colour);
        painter.drawText(placed.box, placed.flags, placed.text);
    }
}
