#include "widget_test_fixture.h"

#include "ui/forms/bundled_fonts.h"
#include "ui/forms/form_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>

#include <memory>

// The build that carries its faces draws every text with them, whatever fonts the machine has.
// Under wine with only wine's own fonts none of these families is installed, so a face that is
// not carried, or not registered, resolves to some other family and fails here.
class BundledFontsTest final : public QObject {
    Q_OBJECT

private slots:
    void everyCarriedFaceLoads();
    void windowFaceIsACarriedOne_data();
    void windowFaceIsACarriedOne();
    void platformTextsTakeTheCarriedSansFace_data();
    void platformTextsTakeTheCarriedSansFace();
};

void BundledFontsTest::everyCarriedFaceLoads() {
    // The application object registered them already; a second registration reports the same.
    const ui::forms::BundledFonts again = ui::forms::installBundledFonts();
    QVERIFY2(again.failedFiles.isEmpty(), qPrintable(again.failedFiles.join(QLatin1Char(' '))));
    // Some font databases name a condensed face under its wider family too.
    for (const char* family : {"Liberation Sans", "Liberation Serif", "DejaVu Sans Condensed"})
        QVERIFY2(again.families.contains(QLatin1String(family)), family);
}

void BundledFontsTest::windowFaceIsACarriedOne_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");

    QTest::newRow("default") << "Label9"
                             << "Liberation Sans" << false;
    QTest::newRow("bold") << "Label8(0)"
                          << "Liberation Sans" << true;
    QTest::newRow("MS Serif") << "Label7"
                              << "Liberation Serif" << true;
    QTest::newRow("Tahoma") << "Label6"
                            << "DejaVu Sans Condensed" << true;
}

void BundledFontsTest::windowFaceIsACarriedOne() {
    QFETCH(QString, label);
    QFETCH(QString, family);
    QFETCH(bool, bold);

    const auto window = ui::test::openMainWindow();
    QVERIFY(window);
    const QFontInfo face(ui::test::child<QLabel>(*window, label).font());
    QCOMPARE(face.family(), family);
    QCOMPARE(face.bold(), bold);
}

void BundledFontsTest::platformTextsTakeTheCarriedSansFace_data() {
    QTest::addColumn<QString>("widget");

    QTest::newRow("menu bar") << "menu bar";
    QTest::newRow("message box text") << "message box text";
    QTest::newRow("message box button") << "message box button";
}

void BundledFontsTest::platformTextsTakeTheCarriedSansFace() {
    QFETCH(QString, widget);

    const auto window = ui::test::openMainWindow();
    QVERIFY(window);
    QMessageBox box(QMessageBox::Information, QStringLiteral("ellittico"), QStringLiteral("Testo"),
                    QMessageBox::Ok);
    QFont font;
    if (widget == QLatin1String("menu bar")) {
        const auto* bar = window->findChild<const QMenuBar*>();
        QVERIFY(bar);
        font = bar->font();
    } else if (widget == QLatin1String("message box text")) {
        const auto* text = box.findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(text);
        font = text->font();
    } else {
        const QAbstractButton* ok = box.button(QMessageBox::Ok);
        QVERIFY(ok);
        font = ok->font();
    }
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
}

ELLITTICO_UI_TEST_MAIN(BundledFontsTest)
#include "bundled_fonts_test.moc"
