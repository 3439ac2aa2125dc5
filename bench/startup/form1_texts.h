#pragma once

// The floor of Form1's start-up: every caption and box text of Form1 in Form1's four faces, drawn
// straight with QPainter where Form1 shows them, with no label, box or button widget of their own.

#include <QFont>
#include <QWidget>

#include <array>

class Form1Texts final : public QWidget {
public:
    explicit Form1Texts(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::array<QFont, 4> m_faces;
};
