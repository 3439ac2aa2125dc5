#include "form1_texts.h"

#include <QPainter>

namespace {

enum Face : std::size_t { regular, bold, banner, title };

struct PlacedText {
    const char* text; // UTF-8
    Face face;
    QRect box; // Form1's client pixels
    int flags;
    QColor colour;
};

constexpr int toLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int toRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr int centred = Qt::AlignCenter;
constexpr int wrapped = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
constexpr QColor black(0, 0, 0);
constexpr QColor teal(0, 192, 192);
constexpr QColor darkTeal(0, 128, 128);
constexpr QColor blue(0, 0, 255);

// Where Form1 shows them, so that clipping and blending cover the same pixels.
// clang-format off
const std::array<PlacedText, 29> texts{{
    {"freq.di taglio", regular, {64, 48, 65, 17}, toRight, black},
    {"MHZ", regular, {192, 48, 33, 17}, toLeft, black},
    {"DB", regular, {104, 184, 33, 17}, toLeft, black},
    {"MHZ", regular, {200, 184, 33, 17}, toLeft, black},
    {"MHZ", regular, {224, 248, 33, 17}, toLeft, black},
    {"MHZ", regular, {304, 248, 33, 17}, toLeft, black},
    {"frequenza", bold, {160, 288, 129, 17}, toLeft, teal},
    {"Input ohm", regular, {16, 400, 49, 17}, toLeft, black},
    {"Output", regular, {360, 400, 49, 17}, toLeft, black},
    {"ZORVEQ", banner, {440, 40, 201, 65}, toLeft, blue},
    {"Calcolo filtri a funzione ellittica", title, {456, 136, 161, 49}, wrapped, darkTeal},
    {"Induttore in uH", regular, {536, 392, 105, 17}, toLeft, black},
    {"Capacità in pF", regular, {536, 424, 105, 17}, toLeft, black},
    {"Simbologia", regular, {440, 346, 80, 17}, toLeft, black},
    {"Calcola", regular, {504, 216, 73, 33}, centred, black},
    {"50", regular, {136, 46, 49, 19}, centred, black},
    {"35", regular, {32, 184, 65, 21}, toLeft, black},
    {"50", regular, {16, 416, 41, 19}, centred, black},
    {"0", regular, {152, 184, 41, 17}, toRight, black},
    {"0", bold, {168, 248, 49, 25}, toRight, black},
    {"0", bold, {264, 248, 33, 25}, toRight, black},
    {"0", regular, {120, 440, 41, 19}, toLeft, black},
    {"0", regular, {152, 408, 41, 19}, toLeft, black},
    {"0", regular, {240, 440, 41, 19}, toLeft, black},
    {"0", regular, {272, 408, 49, 19}, toLeft, black},
    {"0", regular, {360, 440, 49, 19}, toLeft, black},
    {"0", regular, {152, 320, 49, 19}, toLeft, black},
    {"0", regular, {264, 320, 57, 19}, toLeft, black},
    // The attenuation list, which Form1 fills at start.
    {"35 40 45 50 55 60 65 70", regular, {16, 480, 400, 17}, toLeft, black},
}};
// clang-format on

QFont makeFont(const char* family, int pixels, bool isBold) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(isBold);
    return font;
}

} // namespace

Form1Texts::Form1Texts(QWidget* parent)
    : QWidget(parent), m_faces{makeFont("Liberation Sans", 11, false),
                               makeFont("Liberation Sans", 11, true),
                               makeFont("DejaVu Sans Condensed", 48, true),
                               makeFont("Liberation Serif", 18, true)} {}

void Form1Texts::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const PlacedText& placed : texts) {
        painter.setFont(m_faces[placed.face]);
        painter.setPen(placed.colour);
        painter.drawText(placed.box, placed.flags, QString::fromUtf8(placed.text));
    }
}
