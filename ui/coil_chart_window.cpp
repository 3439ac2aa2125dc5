#include "ui/coil_chart_window.h"

#include "ui/form_pictures.h"
#include "ui/window_settings.h"

#include <QPainter>

namespace ui {

namespace {

constexpr WindowSettings form2{"Form2", "induttori", {1770, 1860, 5565, 7995},
                               ":/coil_window_icon.png"};
constexpr const char* chartPicture = ":/coil_chart.bmp";

} // namespace

CoilChartWindow::CoilChartWindow()
    : QWidget(nullptr)
    , m_chart(QString::fromLatin1(chartPicture))
{
    setObjectName(QString::fromLatin1(form2.name));
    setWindowTitle(QString::fromUtf8(form2.caption));
    setWindowIcon(loadIcon(QString::fromLatin1(form2.icon)));
    // Around and beyond the picture: the button face.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setGeometry(storedGeometry());
}

QRect CoilChartWindow::storedGeometry()
{
    return clientRect(form2);
}

void CoilChartWindow::paintEvent(QPaintEvent*)
{
    const QPixmap& chart = m_chart.forRatio(devicePixelRatioF());
    if (chart.isNull())
        return;
    // At its natural size whatever the window's: never stretched, scaled or centred.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QPoint(0, 0), chart);
}

} // namespace ui
