// SPDX-License-Identifier: GPL-3.0-or-later
// A picture stretched into its box at any device pixel ratio, below 1 included, fills the box
// with the whole picture: each quarter of a four-coloured picture lands in its own quarter.
#include "forms/windows/picture_loading.h"
#include "forms_test_fixture.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

class PictureBelowOneTest final : public QObject {
    Q_OBJECT

private slots:
    void stretchedPictureHoldsTheWholePicture_data();
    void stretchedPictureHoldsTheWholePicture();
};

namespace {

const QColor topLeft(Qt::red);
const QColor topRight(Qt::green);
const QColor bottomLeft(Qt::blue);
const QColor bottomRight(Qt::yellow);

QImage quarters() {
    QImage picture(40, 20, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 20, 10, topLeft);
    painter.fillRect(20, 0, 20, 10, topRight);
    painter.fillRect(0, 10, 20, 10, bottomLeft);
    painter.fillRect(20, 10, 20, 10, bottomRight);
    return picture;
}

} // namespace

void PictureBelowOneTest::stretchedPictureHoldsTheWholePicture_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("deviceSize");
    // The box is 80 x 40 pixels; its device size is the ratio's share of it.
    QTest::newRow("0.5") << 0.5 << QSize(40, 20);
    QTest::newRow("0.75") << 0.75 << QSize(60, 30);
    QTest::newRow("0.9") << 0.9 << QSize(72, 36);
    QTest::newRow("1") << 1.0 << QSize(80, 40);
    QTest::newRow("1.25") << 1.25 << QSize(100, 50);
    QTest::newRow("2") << 2.0 << QSize(160, 80);
}

void PictureBelowOneTest::stretchedPictureHoldsTheWholePicture() {
    QFETCH(qreal, ratio);
    QFETCH(QSize, deviceSize);
    const QPixmap stretched = forms::stretchPicture(quarters(), QSize(80, 40), ratio);
    QCOMPARE(stretched.size(), deviceSize);
    QCOMPARE(stretched.devicePixelRatio(), ratio);
    const QImage seen = stretched.toImage();
    const int w = deviceSize.width();
    const int h = deviceSize.height();
    QCOMPARE(seen.pixelColor(w / 4, h / 4), topLeft);
    QCOMPARE(seen.pixelColor(3 * w / 4, h / 4), topRight);
    QCOMPARE(seen.pixelColor(w / 4, 3 * h / 4), bottomLeft);
    QCOMPARE(seen.pixelColor(3 * w / 4, 3 * h / 4), bottomRight);
}

ELLITTICO_FORMS_TEST_MAIN(PictureBelowOneTest)
#include "picture_below_one_test.moc"
