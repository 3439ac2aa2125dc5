// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_fixture.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>

#include <windows.h>

using namespace Qt::Literals::StringLiterals;

// On Windows' own platform, with Windows' own caption font and caption buttons: a message box is
// wide enough for its whole title beside the window icon and the three buttons Windows draws.
class WindowsTitleBarTest final : public QObject {
    Q_OBJECT

private slots:
    void boxShowsItsWholeTitle_data();
    void boxShowsItsWholeTitle();
};

void WindowsTitleBarTest::boxShowsItsWholeTitle_data() {
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("shortest error") << true << u"Overflow"_s;
    QTest::newRow("information") << false << u"Info"_s;
}

void WindowsTitleBarTest::boxShowsItsWholeTitle() {
    QFETCH(bool, error);
    QFETCH(QString, text);

    ui::MainWindow window(ui::test::programWindows());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const ui::test::ModalBoxAnswerer boxes;
    ui::test::showBoxOver(window, error, text);
    QCOMPARE(boxes.seen().size(), 1);
    const ui::test::SeenBox& box = boxes.seen().front();

    // Windows' figures for its caption, at the screen's scale: the font, the small icon and the
    // width of a caption button.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    QVERIFY(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0));
    const QString face = QString::fromWCharArray(metrics.lfCaptionFont.lfFaceName);
    QFont caption(face);
    caption.setPixelSize(std::abs(metrics.lfCaptionFont.lfHeight));
    caption.setBold(metrics.lfCaptionFont.lfWeight >= FW_BOLD);
    const qreal scale = window.devicePixelRatioF();
    const int needed =
        QFontMetrics(caption).horizontalAdvance(box.title) +
        qRound((GetSystemMetrics(SM_CXSMICON) + 3 * GetSystemMetrics(SM_CXSIZE)) / scale);
    QVERIFY2(box.size.width() >= needed,
             qPrintable(QStringLiteral("%1 px wide, the title bar needs %2 (caption font %3)")
                            .arg(box.size.width())
                            .arg(needed)
                            .arg(face)));
}

ELLITTICO_UI_TEST_MAIN_ON(WindowsTitleBarTest, "windows")
#include "windows_title_bar_test.moc"
