#include "ui/coil_chart_window.h"

#include "ui/forms/twips.h"

namespace ui {

namespace {

constexpr forms::WindowSettings form2{
    "Form2", "induttori", {1770, 1860, 5565, 7995}, ":/coil_window_icon.png", ":/coil_chart.bmp"};

} // namespace

CoilChartWindow::CoilChartWindow() : forms::FormWindow(form2) {}

QRect CoilChartWindow::storedGeometry() {
    return forms::twipsToPixels(form2.client);
}

} // namespace ui
