// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of the user's regional settings, as the run is started in one locale or
// another (LC_ALL, which the Windows runs turn into their prefix's regional settings).
#include "forms/regional_settings.h"
#include "forms_test_fixture.h"

#include <string>

class RegionalSettingsTest final : public QObject {
    Q_OBJECT

private slots:
    void separatorIsTheUsers();
};

void RegionalSettingsTest::separatorIsTheUsers() {
    const QByteArray locale = qgetenv("LC_ALL");
    QString expected;
    if (locale == "C")
        expected = QStringLiteral(".");
    else if (locale == "it_IT.UTF-8")
        expected = QStringLiteral(",");
    else
        QSKIP("started in a locale this test knows no separator of");

    QCOMPARE(forms::regionalDecimalPoint(), expected);
    QCOMPARE(forms::regionalDecimalSeparator(), expected.toStdString());
}

ELLITTICO_FORMS_TEST_MAIN(RegionalSettingsTest)
#include "regional_settings_test.moc"
