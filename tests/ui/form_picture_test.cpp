#include "widget_test_fixture.h"

#include "ui/forms/form_picture.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

// A window icon offers the sizes of its files and draws each from the file of that size; between
// them it takes the next larger file, scaled down, never a smaller one scaled up.
class FormPictureTest final : public QObject {
    Q_OBJECT

private slots:
    void iconOffersItsSizes();
    void iconDrawsFromTheRightFile_data();
    void iconDrawsFromTheRightFile();
};

void FormPictureTest::iconOffersItsSizes() {
    const QIcon icon = ui::forms::loadIcon(QStringLiteral(":/main_window_icon.png"));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
    QVERIFY(ui::forms::loadIcon(QStringLiteral(":/no_such_icon.png")).isNull());
}

void FormPictureTest::iconDrawsFromTheRightFile_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("file"); // the size of the file it comes from
    QTest::newRow("16") << 16 << 16;
    QTest::newRow("32") << 32 << 32;
    QTest::newRow("24, from 32") << 24 << 32;
    QTest::newRow("64") << 64 << 64;
    QTest::newRow("128, the largest there is") << 128 << 64;
}

void FormPictureTest::iconDrawsFromTheRightFile() {
    QFETCH(int, asked);
    QFETCH(int, file);

    const QIcon icon = ui::forms::loadIcon(QStringLiteral(":/main_window_icon.png"));
    const QImage drawn = icon.pixmap(QSize(asked, asked), 1.0).toImage();
    const QPixmap source(QStringLiteral(":/main_window_icon-%1.png").arg(file));
    QVERIFY(!source.isNull());
    const int side = std::min(asked, file);
    QCOMPARE(drawn.size(), QSize(side, side));
    const QPixmap expected =
        asked >= file ? source
                      : source.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32),
             expected.toImage().convertToFormat(QImage::Format_ARGB32));
}

ELLITTICO_UI_TEST_MAIN(FormPictureTest)
#include "form_picture_test.moc"
