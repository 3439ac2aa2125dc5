// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The floor of Form1's start-up: every caption and box text of Form1 in Form1's faces, read from
// a built Form1 once, when the probe is built, and drawn straight with QPainter where Form1 shows
// them, with no label, box or button widget of their own.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

struct PlacedText {
    QString text;
    QFont face;
    QRect box; // Form1's client pixels
    int flags;
    QColor colour;
};

// Form1's texts as its built client area shows them: captions, box texts, the combo box's text and
// list, the button's caption and the frame's.
[[nodiscard]] std::vector<PlacedText> textsOf(const QWidget& clientArea);

[[nodiscard]] bool writeTexts(const std::vector<PlacedText>& texts, const QString& path);
[[nodiscard]] std::optional<std::vector<PlacedText>> readTexts(const QString& path);

class Form1Texts final : public QWidget {
public:
    explicit Form1Texts(std::vector<PlacedText> texts, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<PlacedText> m_texts;
};
