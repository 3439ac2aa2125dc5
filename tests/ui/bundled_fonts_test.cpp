// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/bundled_fonts.h"
#include "forms/windows/form_font.h"
#include "widget_test_fixture.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>

#include <algorithm>
#include <memory>

// The build that carries its faces draws every text with them, whatever fonts the machine has.
// Under wine with only wine's own fonts none of these families is installed, so a face that is
// not carried, or not registered, resolves to some other family and fails here.
class BundledFontsTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCarriedFaceLoads();
    void windowFaceIsACarriedOne_data();
    void windowFaceIsACarriedOne();
    void boldFaceDrawsBolder_data();
    void boldFaceDrawsBolder();
    void platformTextsTakeTheCarriedSansFace_data();
    void platformTextsTakeTheCarriedSansFace();

private:
    forms::BundledFonts m_carried;
};

void BundledFontsTest::initTestCase() {
    // The application object registered them already; a second registration reports the same.
    m_carried = forms::installBundledFonts();
}

void BundledFontsTest::everyCarriedFaceLoads() {
    const forms::BundledFonts& again = m_carried;
    QVERIFY2(again.failedFiles.isEmpty(), qPrintable(again.failedFiles.join(QLatin1Char(' '))));
    // Font databases name the condensed face "DejaVu Sans Condensed", "DejaVu Sans" or both.
    for (const char* family : {"Liberation Sans", "Liberation Serif", "DejaVu Sans"}) {
        const bool found = std::any_of(
            again.families.cbegin(), again.families.cend(),
            [&](const QString& carried) { return carried.startsWith(QLatin1String(family)); });
        QVERIFY2(found, family);
    }
}

void BundledFontsTest::windowFaceIsACarriedOne_data() {
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");

    const QString sans = QStringLiteral("Liberation Sans");
    QTest::newRow("label") << "Label9" << sans << false;
    QTest::newRow("bold label") << "Label8(0)" << sans << true;
    QTest::newRow("MS Serif label") << "Label7"
                                    << "Liberation Serif" << true;
    QTest::newRow("Tahoma label") << "Label6"
                                  << "DejaVu Sans" << true;
    QTest::newRow("input") << "Text1" << sans << false;
    QTest::newRow("output") << "Text4" << sans << false;
    QTest::newRow("right-aligned output") << "Text11" << sans << false;
    QTest::newRow("bold output") << "Text2" << sans << true;
    QTest::newRow("button") << "Command1" << sans << false;
    QTest::newRow("frame") << "Frame1" << sans << false;
}

void BundledFontsTest::windowFaceIsACarriedOne() {
    QFETCH(QString, widget);
    QFETCH(QString, family);
    QFETCH(bool, bold);

    const auto window = ui::test::openMainWindow();
    QVERIFY(window);
    const QFontInfo face(ui::test::child<QWidget>(*window, widget).font());
    QVERIFY2(face.family().startsWith(family), qPrintable(face.family()));
    QVERIFY2(m_carried.families.contains(face.family()),
             qPrintable(face.family() + QStringLiteral(" is not carried")));
    QCOMPARE(face.bold(), bold);
}

namespace {

// The dark pixels a face leaves for a text: a bold face must leave clearly more than a regular
// one at the same size, whatever the family resolved to says.
int ink(const QFont& font, const QString& text) {
    QImage image(QFontMetrics(font).boundingRect(text).size() + QSize(20, 20),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

} // namespace

// Every text the window asks for in bold, against the same text at the same size in the carried
// regular sans face: the same face drawn regular leaves about a fifth less ink at these sizes.
// The substitutes are set aside for the regular one, which would otherwise be a carried bold face.
void BundledFontsTest::boldFaceDrawsBolder_data() {
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("regularFamily");

    QTest::newRow("Tahoma banner") << u"Label6"_s << u"Liberation Sans"_s;
    QTest::newRow("MS Serif title") << u"Label7"_s << u"Liberation Sans"_s;
    QTest::newRow("first bold output") << u"Text2"_s << u"Liberation Sans"_s;
    QTest::newRow("second bold output") << u"Text3"_s << u"Liberation Sans"_s;
    QTest::newRow("bold label") << u"Label8(0)"_s << u"Liberation Sans"_s;
}

void BundledFontsTest::boldFaceDrawsBolder() {
    QFETCH(QString, widget);
    QFETCH(QString, regularFamily);

    const auto window = ui::test::openMainWindow();
    QVERIFY(window);
    const QFont bold = ui::test::child<QWidget>(*window, widget).font();
    QVERIFY(bold.bold());
    const QString text = u"ZORVEQ 10,437 frequenza"_s;
    const int boldInk = ink(bold, text);

    QFont regular = bold;
    regular.setFamilies({regularFamily});
    regular.setBold(false);
    const QStringList substitutes = QFont::substitutes(regularFamily);
    QFont::removeSubstitutions(regularFamily);
    const int regularInk = ink(regular, text);
    const QString regularFace = QFontInfo(regular).family();
    QFont::insertSubstitutions(regularFamily, substitutes);

    QVERIFY2(boldInk * 10 > regularInk * 11,
             qPrintable(u"%1 dark pixels in %2, %3 in %4 regular"_s.arg(boldInk)
                            .arg(QFontInfo(bold).family())
                            .arg(regularInk)
                            .arg(regularFace)));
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

#ifdef Q_OS_WIN
// Windows' own font database, which a user's machine has; the offscreen one reads the files alone.
ELLITTICO_UI_TEST_MAIN_ON(BundledFontsTest, "windows")
#else
ELLITTICO_UI_TEST_MAIN(BundledFontsTest)
#endif
#include "bundled_fonts_test.moc"
