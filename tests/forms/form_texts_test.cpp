// SPDX-License-Identifier: GPL-3.0-or-later
// A box's text as the run time reads and writes it.
#include "forms/form_texts.h"
#include "forms_test_fixture.h"
#include "tiny_window.h"

#include <QLineEdit>

class FormTextsTest final : public QObject {
    Q_OBJECT

private slots:
    void writtenTextIsHeldExactly_data();
    void writtenTextIsHeldExactly();
};

void FormTextsTest::writtenTextIsHeldExactly_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("number") << "22.8965517241379";
    QTest::newRow("accents and micro") << QStringLiteral("capacità 0,5 µH");
    QTest::newRow("blanks kept") << "  35 ";
    // Beyond the 32767 characters a Qt box keeps by default.
    QTest::newRow("long") << QString(100000, QLatin1Char('7'));
}

void FormTextsTest::writtenTextIsHeldExactly() {
    QFETCH(QString, text);

    const forms::test::TinyWindow window;
    QLineEdit& output = window.output();
    forms::writeText(output, text.toStdString());
    QCOMPARE(QString::fromStdString(forms::readText(output)), text);
    QCOMPARE(output.cursorPosition(), 0);

    // Typed texts are not cut short either.
    QLineEdit& input = window.input();
    input.clear();
    input.insert(text);
    QCOMPARE(QString::fromStdString(forms::readText(input)), text);
}

ELLITTICO_FORMS_TEST_MAIN(FormTextsTest)
#include "form_texts_test.moc"
