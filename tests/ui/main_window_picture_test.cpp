// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_icon.h"
#include "forms/windows/form_picture.h"
#include "forms/windows/picture_loading.h"
#include "forms/windows/picture_resources.h"
#include "widget_test_fixture.h"

#include "ui/main_window_table.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>

// The program's pictures: its icon in every size a desktop asks for, and each picture of Form1
// looking the same whether the assets hold it stretched in advance or not. How the layer picks and
// stretches a picture is tested in tests/forms.
class MainWindowPictureTest final : public QObject {
    Q_OBJECT

private slots:
    void iconOffersItsSizes();
    void stretchedInAdvanceAsTheWindowWouldStretchIt_data();
    void stretchedInAdvanceAsTheWindowWouldStretchIt();
    void drawnStretchedWithOrWithoutACopyInAdvance_data();
    void drawnStretchedWithOrWithoutACopyInAdvance();
};

namespace {

QImage comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Qt's smooth scaling has its own arithmetic on each processor's vector unit. Debian's build for
// 32-bit ARM uses none, and rounds a few edge pixels apart by a few levels; elsewhere the pixels
// are equal.
#if defined(__arm__)
constexpr int scalingTolerance = 8;
#else
constexpr int scalingTolerance = 0;
#endif

// The largest difference of any channel of any pixel; the images are of one size.
int largestDifference(const QImage& first, const QImage& second) {
    const QImage a = comparable(first);
    const QImage b = comparable(second);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

QImage stretchedOnTheSpot(const QString& resource, const QSize& box, qreal ratio) {
    return forms::stretchPicture(forms::decodePicture(resource, ratio), box, ratio).toImage();
}

} // namespace

void MainWindowPictureTest::iconOffersItsSizes() {
    const QIcon icon =
        forms::loadIcon(QStringLiteral(":/main_window_icon.png"), QStringLiteral("prova"));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
    for (const int size : {16, 32, 48, 64}) {
        const QPixmap file(QStringLiteral(":/main_window_icon-%1.png").arg(size));
        QCOMPARE(file.size(), QSize(size, size));
    }
}

void MainWindowPictureTest::stretchedInAdvanceAsTheWindowWouldStretchIt_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<qreal>("ratio");

    // Every box of the main window: a symbol or a box changed without `make assets` shows here.
    for (const forms::StretchedPicture& picture : forms::stretchedPictures(ui::form1::table)) {
        for (const qreal ratio : {1.0, 2.0}) {
            const QString row = QStringLiteral("%1 %2x%3 @%4")
                                    .arg(picture.resource.mid(2))
                                    .arg(picture.box.width())
                                    .arg(picture.box.height())
                                    .arg(ratio);
            QTest::newRow(qPrintable(row)) << picture.resource << picture.box << ratio;
        }
    }
}

void MainWindowPictureTest::stretchedInAdvanceAsTheWindowWouldStretchIt() {
    QFETCH(QString, resource);
    QFETCH(QSize, box);
    QFETCH(qreal, ratio);

    const QString stretched = forms::stretchedPictureResource(resource, box, ratio);
    QImageReader reader(stretched);
    const QImage kept = reader.read();
    QVERIFY2(!kept.isNull(), qPrintable(stretched + QStringLiteral(": ") + reader.errorString()));
    QCOMPARE(kept.size(), (QSizeF(box) * ratio).toSize());
    const QImage onTheSpot = stretchedOnTheSpot(resource, box, ratio);
    QCOMPARE(onTheSpot.size(), kept.size());
    QCOMPARE_LE(largestDifference(kept, onTheSpot), scalingTolerance);
}

void MainWindowPictureTest::drawnStretchedWithOrWithoutACopyInAdvance_data() {
    QTest::addColumn<QSize>("box");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("inAdvance");

    const QSize coilBox(81, 33);
    QTest::newRow("the coil's box at 1x") << coilBox << 1.0 << true;
    QTest::newRow("the coil's box at 2x") << coilBox << 2.0 << true;
    QTest::newRow("the coil's box at 1.5x") << coilBox << 1.5 << false;
    QTest::newRow("the coil's box at 1.25x") << coilBox << 1.25 << false;
    QTest::newRow("another box at 1x") << QSize(40, 60) << 1.0 << false;
}

void MainWindowPictureTest::drawnStretchedWithOrWithoutACopyInAdvance() {
    QFETCH(QSize, box);
    QFETCH(qreal, ratio);
    QFETCH(bool, inAdvance);

    const QString resource = QStringLiteral(":/coil_symbol.png");
    QCOMPARE(QFile::exists(forms::stretchedPictureResource(resource, box, ratio)), inAdvance);
    // On a surface larger than the box, away from its corner, as on a window.
    const QPoint at(7, 5);
    QImage surface((QSizeF(box + QSize(20, 20)) * ratio).toSize(),
                   QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    forms::drawStretchedPicture(painter, resource, QRect(at, box), QStringLiteral("prova"));
    painter.end();

    const QImage expected = stretchedOnTheSpot(resource, box, ratio);
    const QRect devicePlace(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)),
                            expected.size());
    QCOMPARE_LE(largestDifference(surface.copy(devicePlace), expected), scalingTolerance);
    // Nothing drawn outside the box.
    QCOMPARE(surface.pixel(devicePlace.topLeft() - QPoint(1, 1)), QColor(Qt::white).rgb());
    QCOMPARE(surface.pixel(devicePlace.bottomRight() + QPoint(1, 1)), QColor(Qt::white).rgb());
}

ELLITTICO_UI_TEST_MAIN(MainWindowPictureTest)
#include "main_window_picture_test.moc"
