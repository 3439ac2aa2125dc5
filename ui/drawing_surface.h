#pragma once

#include "ui/drawn_element.h"

#include <QWidget>

#include <span>

namespace ui {

// Paints a fixed table of lines and outlines, in table order from the bottom up. The table is
// static data that outlives the surface.
class DrawingSurface final : public QWidget {
public:
    explicit DrawingSurface(std::span<const DrawnElement> elements, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::span<const DrawnElement> m_elements;
};

} // namespace ui
