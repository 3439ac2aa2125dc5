#pragma once

#include "ui/screen_picture.h"

#include <QString>
#include <QWidget>

namespace ui {

// A picture stretched to fill its box exactly, without keeping its proportions.
class StretchedPicture final : public QWidget {
public:
    explicit StretchedPicture(QString resource, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScreenPicture m_picture;
};

} // namespace ui
