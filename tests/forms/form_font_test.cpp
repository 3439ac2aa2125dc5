// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_font.h"
#include "forms/windows/form_text_box.h"
#include "forms/windows/form_texts.h"
#include "forms_test_fixture.h"
#include "tiny_window.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <memory>

using forms::test::child;
using forms::test::TinyWindow;

class FormFontTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void namedFamilyMapsToAnInstalledFaceOfItsKind_data();
    void namedFamilyMapsToAnInstalledFaceOfItsKind();
    void namedFamilyIsAskedForWithItsKind_data();
    void namedFamilyIsAskedForWithItsKind();
    void sizesFollowTheTwipGrid_data();
    void sizesFollowTheTwipGrid();
    void faceAloneDrawsTheWindowAsItOpens_data();
    void faceAloneDrawsTheWindowAsItOpens();
    void boxTakesOtherFacesForACharacterItsFaceLacks_data();
    void boxTakesOtherFacesForACharacterItsFaceLacks();
    void characterBeingComposedIsShownToo();
    void boxMadeWithACharacterItsFaceLacksDrawsIt_data();
    void boxMadeWithACharacterItsFaceLacksDrawsIt();
    void faceGivenLaterDrawsTheCharactersTheBoxHolds_data();
    void faceGivenLaterDrawsTheCharactersTheBoxHolds();
    void otherFacesKeepTheFontsDrawingOptions_data();
    void otherFacesKeepTheFontsDrawingOptions();

private:
    std::unique_ptr<TinyWindow> m_window;
};

void FormFontTest::initTestCase() {
    m_window = std::make_unique<TinyWindow>();
}

void FormFontTest::cleanupTestCase() {
    m_window.reset();
}

void FormFontTest::namedFamilyMapsToAnInstalledFaceOfItsKind_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("serif");

    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false;
    QTest::newRow("MS Serif") << "MS Serif" << true;
    QTest::newRow("Tahoma") << "Tahoma" << false;
}

namespace {

// Whether the face draws serifs, read from its letter "I": a serif face's foot is much wider
// than its stem, a sans face's is not. The family's name does not tell.
bool drawsSerifs(const QFont& face) {
    QFont large = face;
    large.setPixelSize(120);
    QImage letter(160, 160, QImage::Format_Grayscale8);
    letter.fill(Qt::white);
    QPainter painter(&letter);
    painter.setFont(large);
    painter.setPen(Qt::black);
    painter.drawText(letter.rect(), Qt::AlignCenter, QStringLiteral("I"));
    painter.end();

    const auto inkWidth = [&](int y) {
        int width = 0;
        for (int x = 0; x < letter.width(); ++x)
            width += qGray(letter.pixel(x, y)) < 128 ? 1 : 0;
        return width;
    };
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < letter.height(); ++y) {
        if (inkWidth(y) > 0) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    if (top < 0)
        return false;
    const int stem = inkWidth((top + bottom) / 2);
    const int foot = inkWidth(bottom - (bottom - top) / 20);
    return foot > stem * 3 / 2;
}

} // namespace

void FormFontTest::namedFamilyMapsToAnInstalledFaceOfItsKind() {
    QFETCH(QString, family);
    QFETCH(bool, serif);

    const QFont font = forms::toQFont({qPrintable(family), 165, false});
    const QFontInfo face(font);
    if (face.family() == family)
        QSKIP("the named face itself is installed");
    QVERIFY2(QFont::substitutes(family).contains(face.family(), Qt::CaseInsensitive),
             qPrintable(family + QStringLiteral(" became ") + face.family()));
    QCOMPARE(drawsSerifs(font), serif);
}

void FormFontTest::namedFamilyIsAskedForWithItsKind_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QFont::StyleHint>("kind");

    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false << QFont::SansSerif;
    QTest::newRow("MS Sans Serif, bold") << "MS Sans Serif" << true << QFont::SansSerif;
    QTest::newRow("MS Serif") << "MS Serif" << false << QFont::Serif;
    QTest::newRow("MS Serif, bold") << "MS Serif" << true << QFont::Serif;
    QTest::newRow("Tahoma, bold") << "Tahoma" << true << QFont::SansSerif;
}

// Where the machine has neither the face nor its substitutes, the system's fallback chooses by
// the kind the face is asked for with: a serif title must not come out sans-serif.
void FormFontTest::namedFamilyIsAskedForWithItsKind() {
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(QFont::StyleHint, kind);

    const QFont font = forms::toQFont({qPrintable(family), 165, bold});
    QCOMPARE(font.styleHint(), kind);
    QCOMPARE(font.families().constLast(), family);
}

void FormFontTest::sizesFollowTheTwipGrid_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");

    QTest::newRow("default, 8.25 pt") << "Label1" << 11 << false;
    QTest::newRow("bold, 8.25 pt") << "Label2" << 11 << true;
    QTest::newRow("MS Serif 13.5 pt") << "Label3" << 18 << true;
    QTest::newRow("Tahoma 36 pt") << "Label4" << 48 << true;
}

void FormFontTest::sizesFollowTheTwipGrid() {
    QFETCH(QString, label);
    QFETCH(int, pixels);
    QFETCH(bool, bold);

    const QFont font = child<QLabel>(*m_window, label).font();
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
}

void FormFontTest::faceAloneDrawsTheWindowAsItOpens_data() {
    QTest::addColumn<QString>("widget");

    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Frame1", "Go",
                             "Input", "Output", "Bold", "Combo1"})
        QTest::newRow(name) << name;
}

// Every text of the window as it opens is drawn whole by its own face: asking the other installed
// faces would cost more than the rest of the start.
void FormFontTest::faceAloneDrawsTheWindowAsItOpens() {
    QFETCH(QString, widget);

    auto* shown = m_window->findChild<QWidget*>(widget);
    QVERIFY(shown);
    if (auto* combo = qobject_cast<QComboBox*>(shown)) {
        QVERIFY(combo->lineEdit());
        shown = combo->lineEdit();
    }
    QVERIFY(shown->font().styleStrategy() & QFont::NoFontMerging);
}

void FormFontTest::boxTakesOtherFacesForACharacterItsFaceLacks_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("otherFaces");
    QTest::addColumn<bool>("byProgram"); // written by the program rather than pasted by the user

    // A check mark is in no face of the window, but in DejaVu Sans, which the program depends on.
    const QString checkMark = QStringLiteral("\u2713");
    QTest::newRow("input, digits") << "Input"
                                   << "75,5" << false << false;
    QTest::newRow("input, accents and micro")
        << "Input" << QStringLiteral("\u00e0\u00b5") << false << false;
    QTest::newRow("input, check mark") << "Input" << checkMark << true << false;
    QTest::newRow("input, check mark among digits")
        << "Input" << QStringLiteral("5\u27130") << true << false;
    QTest::newRow("output, check mark") << "Output" << checkMark << true << false;
    QTest::newRow("bold output, check mark") << "Bold" << checkMark << true << false;
    QTest::newRow("combo box field, check mark") << "Combo1" << checkMark << true << false;
    // An output under an Arabic regional setting: the separator U+066B.
    QTest::newRow("output written, Arabic separator")
        << "Output" << QStringLiteral("62\u066B4") << true << true;
}

void FormFontTest::boxTakesOtherFacesForACharacterItsFaceLacks() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, otherFaces);
    QFETCH(bool, byProgram);

    TinyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QLineEdit* field = box == QLatin1String("Combo1") ? child<QComboBox>(window, box).lineEdit()
                                                      : &child<QLineEdit>(window, box);
    QVERIFY(field);
    QLineEdit& target = *field;
    const QFont before = target.font();
    if (byProgram)
        forms::writeText(target, text.toStdString());
    else
        forms::test::pasteText(target, text);
    QCOMPARE(target.text(), text);

    const QFont after = target.font();
    QCOMPARE(!(after.styleStrategy() & QFont::NoFontMerging), otherFaces);
    // Still the box's own face, size and weight for every character that face has.
    QCOMPARE(after.families(), before.families());
    QCOMPARE(after.pixelSize(), before.pixelSize());
    QCOMPARE(after.bold(), before.bold());
    const QList<uint> characters = text.toUcs4();
    const QFontMetrics metrics(after);
    for (const uint character : characters)
        QVERIFY2(metrics.inFontUcs4(character), qPrintable(QString::number(character, 16)));
}

void FormFontTest::characterBeingComposedIsShownToo() {
    TinyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QLineEdit& target = window.input();
    target.setFocus();
    QInputMethodEvent composing(QStringLiteral("\u2713"), {});
    QApplication::sendEvent(&target, &composing);

    QCOMPARE(target.text(), QStringLiteral("1"));
    QVERIFY(!(target.font().styleStrategy() & QFont::NoFontMerging));
}

namespace {

// A check mark is in no face of the forms, but in DejaVu Sans, which the program depends on; the
// Arabic decimal separator is in DejaVu Sans too.
const QString checkMark = QStringLiteral("\u2713");

// Whether the box's font draws each character of its text, from whichever face.
QString charactersNotDrawn(const QLineEdit& box) {
    const QFontMetrics metrics(box.font());
    QString missing;
    for (const uint character : box.text().toUcs4()) {
        if (!metrics.inFontUcs4(character))
            missing += QString::number(character, 16) + QLatin1Char(' ');
    }
    return missing;
}

} // namespace

void FormFontTest::boxMadeWithACharacterItsFaceLacksDrawsIt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("otherFaces");

    QTest::newRow("digits") << "75,5" << false;
    QTest::newRow("accents and micro") << QStringLiteral("\u00e0\u00b5") << false;
    QTest::newRow("check mark") << checkMark << true;
    QTest::newRow("check mark among digits") << QStringLiteral("5\u27130") << true;
    QTest::newRow("Arabic separator") << QStringLiteral("62\u066B4") << true;
}

// A box made inside a form, with its text from the start, takes the form's face at once: a
// character that face lacks is drawn from another face from the first paint, not only once the
// text is edited.
void FormFontTest::boxMadeWithACharacterItsFaceLacksDrawsIt() {
    QFETCH(QString, text);
    QFETCH(bool, otherFaces);

    QWidget form;
    const QFont face = forms::toQFont(forms::defaultFormFont);
    form.setFont(face);
    const forms::FormTextBox box(text, &form);

    QCOMPARE(box.text(), text);
    QCOMPARE(charactersNotDrawn(box), QString());
    QCOMPARE(!(box.font().styleStrategy() & QFont::NoFontMerging), otherFaces);
    QCOMPARE(box.font().families(), face.families());
    QCOMPARE(box.font().pixelSize(), face.pixelSize());
}

void FormFontTest::faceGivenLaterDrawsTheCharactersTheBoxHolds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("throughTheForm"); // else set on the box itself

    QTest::newRow("check mark, on the box") << checkMark << false;
    QTest::newRow("check mark, through the form") << checkMark << true;
    QTest::newRow("Arabic separator, on the box") << QStringLiteral("62\u066B4") << false;
    QTest::newRow("Arabic separator, through the form") << QStringLiteral("62\u066B4") << true;
}

// A box that already holds a character is given a face that lacks it: the character stays drawn.
void FormFontTest::faceGivenLaterDrawsTheCharactersTheBoxHolds() {
    QFETCH(QString, text);
    QFETCH(bool, throughTheForm);

    QWidget form;
    forms::FormTextBox box(text, &form);
    QCOMPARE(charactersNotDrawn(box), QString());

    const QFont face = forms::toQFont(forms::boldFormFont);
    if (throughTheForm)
        form.setFont(face);
    else
        box.setFont(face);

    QCOMPARE(box.text(), text);
    QCOMPARE(charactersNotDrawn(box), QString());
    QVERIFY(!(box.font().styleStrategy() & QFont::NoFontMerging));
    QCOMPARE(box.font().families(), face.families());
    QCOMPARE(box.font().pixelSize(), face.pixelSize());
    QCOMPARE(box.font().bold(), true);
}

void FormFontTest::otherFacesKeepTheFontsDrawingOptions_data() {
    QTest::addColumn<QFont>("face");

    QFont plain = forms::toQFont(forms::defaultFormFont);
    QTest::newRow("as the forms make it") << plain;

    QFont unsmoothed = plain;
    unsmoothed.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoAntialias));
    QTest::newRow("without antialiasing") << unsmoothed;

    QFont grey = plain;
    grey.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias |
                                               QFont::NoSubpixelAntialias));
    QTest::newRow("grey antialiasing only") << grey;

    QFont outlines = forms::toQFont(forms::boldFormFont);
    outlines.setStyleStrategy(
        QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline | QFont::PreferQuality));
    outlines.setHintingPreference(QFont::PreferNoHinting);
    outlines.setItalic(true);
    outlines.setKerning(false);
    QTest::newRow("bold italic outlines, unhinted, unkerned") << outlines;
}

// Taking the other faces for a character changes nothing else of how the box draws its text.
void FormFontTest::otherFacesKeepTheFontsDrawingOptions() {
    QFETCH(QFont, face);

    forms::FormTextBox box(QStringLiteral("50"), nullptr);
    box.setFont(face);
    QVERIFY(box.font().styleStrategy() & QFont::NoFontMerging);
    forms::writeText(box, checkMark.toStdString());

    // Qt's default strategy is the same with its flag or without.
    const auto options = [](const QFont& font) {
        return int(font.styleStrategy()) & ~int(QFont::NoFontMerging | QFont::PreferDefault);
    };
    const QFont after = box.font();
    QVERIFY(!(after.styleStrategy() & QFont::NoFontMerging));
    QCOMPARE(options(after), options(face));
    QCOMPARE(after.hintingPreference(), face.hintingPreference());
    QCOMPARE(after.kerning(), face.kerning());
    QCOMPARE(after.families(), face.families());
    QCOMPARE(after.pixelSize(), face.pixelSize());
    QCOMPARE(after.weight(), face.weight());
    QCOMPARE(after.italic(), face.italic());
    QCOMPARE(charactersNotDrawn(box), QString());
}

ELLITTICO_FORMS_TEST_MAIN(FormFontTest)
#include "form_font_test.moc"
