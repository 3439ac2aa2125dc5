// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_icon.h"
#include "forms/windows/form_picture.h"
#include "forms_test_fixture.h"
#include "tiny_window.h"

#include <QColor>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <utility>

// A window icon offers the sizes of its files and draws each from the file of that size; between
// them it takes the next larger file, scaled down, never a smaller one scaled up. A stretched
// picture is drawn from its copy stretched in advance where there is one of the box's size, else
// stretched on the spot, from its @2x twin on a screen of more than one device pixel to the pixel.
// Every picture is drawn here, each file of one colour, so that the colour tells which was taken.
class FormPictureTest final : public QObject {
    Q_OBJECT

private slots:
    void iconOffersTheSizesOfItsFiles_data();
    void iconOffersTheSizesOfItsFiles();
    void iconDrawsFromTheRightFile_data();
    void iconDrawsFromTheRightFile();
    void stretchedFromTheRightFile_data();
    void stretchedFromTheRightFile();
    void windowDrawsItsPictureRowInItsBox();
};

namespace {

// The colour of each file of an icon, by its size.
QColor iconColour(int size) {
    switch (size) {
    case 16:
        return {200, 0, 0};
    case 32:
        return {0, 150, 0};
    case 48:
        return {0, 0, 200};
    default:
        return {150, 150, 0};
    }
}

void writePicture(const QString& path, const QSize& size, const QColor& left, const QColor& right,
                  const char* format) {
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), left);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()),
                     right);
    painter.end();
    QVERIFY2(picture.save(path, format), qPrintable(path));
}

// An icon of the given sizes, each file of its own colour; the plain file in white.
QString writeIcon(const QTemporaryDir& folder, const QList<int>& sizes, bool plain) {
    const QString icon = folder.filePath(QStringLiteral("icon.png"));
    for (const int size : sizes) {
        const QColor colour = iconColour(size);
        writePicture(folder.filePath(QStringLiteral("icon-%1.png").arg(size)), QSize(size, size),
                     colour, colour, "PNG");
    }
    if (plain)
        writePicture(icon, QSize(24, 24), Qt::white, Qt::white, "PNG");
    return icon;
}

} // namespace

void FormPictureTest::iconOffersTheSizesOfItsFiles_data() {
    QTest::addColumn<QList<int>>("files");
    QTest::addColumn<bool>("plain"); // the plain file is there too
    QTest::addColumn<QList<QSize>>("offered");

    QTest::newRow("all four sizes")
        << QList<int>{16, 32, 48, 64} << true
        << QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    QTest::newRow("two of them") << QList<int>{48, 16} << true
                                 << QList<QSize>{QSize(16, 16), QSize(48, 48)};
    QTest::newRow("the plain file alone") << QList<int>{} << true << QList<QSize>{QSize(24, 24)};
}

void FormPictureTest::iconOffersTheSizesOfItsFiles() {
    QFETCH(QList<int>, files);
    QFETCH(bool, plain);
    QFETCH(QList<QSize>, offered);

    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QIcon icon =
        forms::loadIcon(writeIcon(folder, files, plain), forms::test::testWindows().cachePrefix);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), offered);
    QVERIFY(forms::loadIcon(folder.filePath(QStringLiteral("none.png")),
                            forms::test::testWindows().cachePrefix)
                .isNull());
    QVERIFY(forms::loadIcon(QStringLiteral(":/no_such_icon.png"),
                            forms::test::testWindows().cachePrefix)
                .isNull());
}

void FormPictureTest::iconDrawsFromTheRightFile_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("file"); // the size of the file it comes from
    QTest::newRow("16") << 16 << 16;
    QTest::newRow("32") << 32 << 32;
    QTest::newRow("24, from 32") << 24 << 32;
    QTest::newRow("40, from 48") << 40 << 48;
    QTest::newRow("64") << 64 << 64;
    QTest::newRow("128, the largest there is") << 128 << 64;
}

void FormPictureTest::iconDrawsFromTheRightFile() {
    QFETCH(int, asked);
    QFETCH(int, file);

    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QIcon icon = forms::loadIcon(writeIcon(folder, {16, 32, 48, 64}, true),
                                       forms::test::testWindows().cachePrefix);
    const QImage drawn = icon.pixmap(QSize(asked, asked), 1.0).toImage();
    const int side = std::min(asked, file);
    QCOMPARE(drawn.size(), QSize(side, side));
    // One colour all over, the file's: scaled down smoothly, a plain square stays plain.
    QCOMPARE(drawn.pixelColor(0, 0), iconColour(file));
    QCOMPARE(drawn.pixelColor(side / 2, side / 2), iconColour(file));
    QCOMPARE(drawn.pixelColor(side - 1, side - 1), iconColour(file));
}

void FormPictureTest::stretchedFromTheRightFile_data() {
    QTest::addColumn<QSize>("box");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("copyInAdvance"); // of the box's size, at 1x and 2x
    QTest::addColumn<bool>("twin");          // an @2x twin
    QTest::addColumn<QString>("from");

    const QSize box(40, 30);
    QTest::newRow("1x, from the copy") << box << 1.0 << true << true << "copy";
    QTest::newRow("2x, from the copy") << box << 2.0 << true << true << "copy at 2x";
    QTest::newRow("1x, no copy") << box << 1.0 << false << true << "picture";
    QTest::newRow("1.5x, no copy for it, from the twin") << box << 1.5 << true << true << "twin";
    QTest::newRow("1.5x, no twin") << box << 1.5 << false << false << "picture";
    QTest::newRow("2x, no copy, from the twin") << box << 2.0 << false << true << "twin";
    QTest::newRow("another box, the copy of no use")
        << QSize(30, 40) << 1.0 << true << true << "picture";
}

// Each file is red on its left half and of a colour of its own on its right: the right half of
// the box tells which file it was drawn from, and the left that the whole box is covered.
void FormPictureTest::stretchedFromTheRightFile() {
    QFETCH(QSize, box);
    QFETCH(qreal, ratio);
    QFETCH(bool, copyInAdvance);
    QFETCH(bool, twin);
    QFETCH(QString, from);

    const QColor red(255, 0, 0);
    const QList<std::pair<QString, QColor>> colours{
        {QStringLiteral("picture"), QColor(0, 0, 255)},
        {QStringLiteral("twin"), QColor(0, 160, 0)},
        {QStringLiteral("copy"), QColor(200, 200, 0)},
        {QStringLiteral("copy at 2x"), QColor(0, 200, 200)}};
    const auto colourOf = [&](const QString& file) {
        for (const auto& [name, colour] : colours) {
            if (name == file)
                return colour;
        }
        return QColor();
    };

    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("symbol.png"));
    writePicture(picture, QSize(8, 4), red, colourOf(QStringLiteral("picture")), "PNG");
    if (twin)
        writePicture(folder.filePath(QStringLiteral("symbol@2x.png")), QSize(16, 8), red,
                     colourOf(QStringLiteral("twin")), "PNG");
    if (copyInAdvance) {
        writePicture(folder.filePath(QStringLiteral("symbol-40x30.bmp")), QSize(40, 30), red,
                     colourOf(QStringLiteral("copy")), "BMP");
        writePicture(folder.filePath(QStringLiteral("symbol-40x30@2x.bmp")), QSize(80, 60), red,
                     colourOf(QStringLiteral("copy at 2x")), "BMP");
    }

    // On a surface larger than the box, away from its corner, as on a window.
    const QPoint at(7, 5);
    QImage surface((QSizeF(box + QSize(20, 20)) * ratio).toSize(), QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    forms::drawStretchedPicture(painter, picture, QRect(at, box),
                                forms::test::testWindows().cachePrefix);
    painter.end();

    const auto device = [&](qreal x, qreal y) {
        return surface.pixelColor(qRound(x * ratio), qRound(y * ratio));
    };
    const qreal middle = at.y() + box.height() / 2.0;
    QCOMPARE(device(at.x() + 1, middle), red);
    QCOMPARE(device(at.x() + box.width() / 4.0, at.y() + 1), red);
    QCOMPARE(device(at.x() + box.width() * 3 / 4.0, middle), colourOf(from));
    QCOMPARE(device(at.x() + box.width() - 1, at.y() + box.height() - 1), colourOf(from));
    // Nothing drawn outside the box.
    QCOMPARE(device(at.x() - 1, middle), QColor(Qt::white));
    QCOMPARE(device(at.x() + box.width() + 1, middle), QColor(Qt::white));
    QCOMPARE(device(at.x() + box.width() / 2.0, at.y() + box.height() + 1), QColor(Qt::white));
}

// The tiny window's picture, two pixels of red beside two of blue, fills its box in the frame:
// 480 by 240 twips at 120, 300 in the frame at 2640, 1200.
void FormPictureTest::windowDrawsItsPictureRowInItsBox() {
    forms::test::TinyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QImage client = window.centralWidget()->grab().toImage();
    client.setDevicePixelRatio(1);
    client = client.scaled(window.centralWidget()->size());

    const QRect box(184, 100, 32, 16);
    QCOMPARE(client.pixelColor(box.left(), box.top()), QColor(255, 0, 0));
    QCOMPARE(client.pixelColor(box.left() + 6, box.center().y()), QColor(255, 0, 0));
    QCOMPARE(client.pixelColor(box.right() - 6, box.center().y()), QColor(0, 0, 255));
    QCOMPARE(client.pixelColor(box.right(), box.bottom()), QColor(0, 0, 255));
    const QColor face = window.palette().color(QPalette::Button);
    QCOMPARE(client.pixelColor(box.left() - 1, box.center().y()), face);
    QCOMPARE(client.pixelColor(box.right() + 1, box.center().y()), face);
    QCOMPARE(client.pixelColor(box.center().x(), box.bottom() + 1), face);
}

ELLITTICO_FORMS_TEST_MAIN(FormPictureTest)
#include "form_picture_test.moc"
