// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1_texts.h"

#include "forms/form_table.h"

#include "calc/design_table.h"
#include "ui/main_window_table.h"

#include <QPainter>
#include <QPalette>
#include <QStringList>

#include <span>
#include <variant>

namespace {

using namespace forms;

// Gathers the texts as Form1's builder places them, in the faces and colours it gives them.
class TextGathering {
public:
    TextGathering(const QPalette& palette, std::vector<Form1Texts::PlacedText>& into)
        : m_palette(palette), m_into(into) {}

    void rows(std::span<const FormElement> rows, QPoint corner) {
        for (const FormElement& element : rows)
            std::visit([&](const auto& row) { add(row, corner); }, element.row());
    }

private:
    // Drawn by Form1, and without text.
    void add(const LineRow&, QPoint) {}
    void add(const OutlineRow&, QPoint) {}
    void add(const PictureRow&, QPoint) {}

    void add(const LabelRow& row, QPoint corner) {
        put(row.caption, toQFont(row.font), twipsToPixels(row.place).translated(corner),
            row.alignment | Qt::AlignTop | Qt::TextWordWrap,
            resolveColour(row.textColour, m_palette));
    }
    void add(const TextBoxRow& row, QPoint corner) {
        put(row.text, toQFont(row.look == BoxLook::BoldOutput ? boldFormFont : defaultFormFont),
            twipsToPixels(row.place).translated(corner), row.alignment | Qt::AlignVCenter,
            systemColour(SystemColour::WindowText, m_palette));
    }
    void add(const ComboRow& row, QPoint corner) {
        put(row.text, toQFont(defaultFormFont), twipsToPixels(row.place).translated(corner),
            Qt::AlignLeft | Qt::AlignVCenter, systemColour(SystemColour::WindowText, m_palette));
    }
    void add(const ButtonRow& row, QPoint corner) {
        put(row.caption, toQFont(defaultFormFont), twipsToPixels(row.place).translated(corner),
            Qt::AlignCenter, systemColour(SystemColour::ButtonText, m_palette));
    }
    void add(const FrameRow& row, QPoint corner) {
        const QRect frame = twipsToPixels(row.place).translated(corner);
        // A frame's caption starts 8 pixels in and is padded by 2 on its top edge.
        put(row.caption, toQFont(defaultFormFont), frame.adjusted(10, 0, -10, 0),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            systemColour(SystemColour::ButtonText, m_palette));
        rows(row.rows, frame.topLeft());
    }

    void put(const char* text, const QFont& face, const QRect& box, int flags,
             const QColor& colour) {
        m_into.push_back({QString::fromUtf8(text), face, box, flags, colour});
    }

    const QPalette& m_palette;
    std::vector<Form1Texts::PlacedText>& m_into;
};

// Form1 fills its attenuation list at start; shown on one line below the schematic, where Form1
// draws nothing.
Form1Texts::PlacedText attenuationList(const QPalette& palette) {
    QStringList keys;
    for (const calc::DesignRow& row : calc::designTable())
        keys << QString::fromStdString(row.attenuationText());
    return {keys.join(u' '), toQFont(defaultFormFont), QRect(16, 480, 400, 17),
            Qt::AlignLeft | Qt::AlignVCenter, systemColour(SystemColour::WindowText, palette)};
}

} // namespace

Form1Texts::Form1Texts(QWidget* parent) : QWidget(parent) {
    TextGathering(palette(), m_texts).rows(ui::form1::elements(), QPoint(0, 0));
    m_texts.push_back(attenuationList(palette()));
}

void Form1Texts::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const PlacedText& placed : m_texts) {
        painter.setFont(placed.face);
        painter.setPen(placed.colour);
        painter.drawText(placed.box, placed.flags, placed.text);
    }
}
