// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's captions in the faces its table names. How the layer makes a face of its name and size
// is tested in tests/forms.
#include "widget_test_fixture.h"

#include <QFontMetricsF>
#include <QLabel>

#include <memory>

// The substitutes must keep every caption inside its label: one line each, but for Label7's two,
// and nothing cut off.
class MainWindowFontTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void captionFitsItsLabel_data();
    void captionFitsItsLabel();

private:
    std::unique_ptr<ui::MainWindow> m_window;
};

void MainWindowFontTest::initTestCase() {
    m_window = std::make_unique<ui::MainWindow>(ui::test::programWindows());
}

void MainWindowFontTest::cleanupTestCase() {
    m_window.reset();
}

void MainWindowFontTest::captionFitsItsLabel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pixels"); // the face's size on the twip grid
    QTest::addColumn<bool>("bold");

    for (const char* name : {"Label9", "Label5(0)", "Label5(4)", "Label5(1)", "Label5(3)",
                             "Label5(2)", "Label3", "Label4", "Label1", "Label2"})
        QTest::newRow(name) << name << 1 << 11 << false; // 8.25 pt
    QTest::newRow("Label8(0)") << "Label8(0)" << 1 << 11 << true;
    QTest::newRow("Label6") << "Label6" << 1 << 48 << true; // Tahoma 36 pt
    QTest::newRow("Label7") << "Label7" << 2 << 18 << true; // MS Serif 13.5 pt
}

void MainWindowFontTest::captionFitsItsLabel() {
    QFETCH(QString, label);
    QFETCH(int, lines);
    QFETCH(int, pixels);
    QFETCH(bool, bold);

    const auto* widget = m_window->findChild<QLabel*>(label);
    QVERIFY(widget);
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->font().bold(), bold);
    const QFontMetricsF metrics(widget->font());
    const QString caption = widget->text();

    // Fractional advances: the same measure at any scale factor, with no hinting to round it.
    const QStringList words = caption.split(QLatin1Char(' '));
    qreal widest = 0;
    for (const QString& word : words)
        widest = std::max(widest, metrics.horizontalAdvance(word));
    QVERIFY2(widest <= widget->width(),
             qPrintable(QStringLiteral("a word is %1 px wide").arg(widest)));

    const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, widget->width(), 10000),
                                                Qt::TextWordWrap | widget->alignment(), caption);
    QCOMPARE(qRound(wrapped.height() / metrics.lineSpacing()), lines);
    QVERIFY2(
        wrapped.height() <= widget->height(),
        qPrintable(
            QStringLiteral("%1 px of text in %2 px").arg(wrapped.height()).arg(widget->height())));
    if (lines == 1)
        QVERIFY(metrics.horizontalAdvance(caption) <= widget->width());
}

ELLITTICO_UI_TEST_MAIN(MainWindowFontTest)
#include "main_window_font_test.moc"
