// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The floor of Form1's start-up: every caption and box text of Form1 in Form1's faces, taken from
// Form1's table and drawn straight with QPainter where Form1 shows them, with no label, box or
// button widget of their own.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class Form1Texts final : public QWidget {
public:
    explicit Form1Texts(QWidget* parent = nullptr);

    struct PlacedText {
        QString text;
        QFont face;
        QRect box; // Form1's client pixels
        int flags;
        QColor colour;
    };

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<PlacedText> m_texts;
};
