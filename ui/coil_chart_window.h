#pragma once

#include "ui/screen_picture.h"

#include <QRect>
#include <QWidget>

namespace ui {

// Form2: the chart for winding air-core coils, a picture at its natural size in the top-left
// corner of a window of its own. It has no owner, so it stays when the main window is minimised or
// closed; closing it unloads it, and it comes back at its stored place and size.
class CoilChartWindow final : public QWidget {
public:
    CoilChartWindow();

    // Where and how large the window loads, each time it loads.
    [[nodiscard]] static QRect storedGeometry();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScreenPicture m_chart;
};

} // namespace ui
