#pragma once

#include <QPixmap>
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
    QString m_resource;
    QPixmap m_picture;
    qreal m_pictureRatio = 0.0; // the device pixel ratio m_picture was chosen for
};

} // namespace ui
