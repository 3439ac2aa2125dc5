// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of the user's regional settings, in a run with a point and in one with a
// comma (LC_ALL, which the Windows runs turn into their prefix's regional settings).
#include "forms/windows/regional_settings.h"
#include "forms_test_fixture.h"

class RegionalSettingsTest final : public QObject {
    Q_OBJECT

private slots:
    void separatorIsTheUsers();
};

void RegionalSettingsTest::separatorIsTheUsers() {
    // The run's separator, as its locale gives it (the fixture has checked that it does).
    const QString expected = qEnvironmentVariable("ELLITTICO_TEST_DECIMAL");
    if (expected.isEmpty())
        QSKIP("a run of no separator of its own");

    QCOMPARE(forms::regionalDecimalPoint(), expected);
    QCOMPARE(forms::regionalDecimalSeparator(), expected.toStdString());
}

ELLITTICO_FORMS_TEST_MAIN(RegionalSettingsTest)
#include "regional_settings_test.moc"
