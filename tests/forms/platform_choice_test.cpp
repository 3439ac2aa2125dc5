// SPDX-License-Identifier: GPL-3.0-or-later
// The platform the start asks for where the program carries its faces: Windows' own font engine
// would draw them otherwise than every other build, so there the program asks for FreeType,
// unless the user named another platform; elsewhere whether the faces are carried is not asked
// at all, since the first look into the resources costs the start.
#include "forms/run_time/platform_choice.h"
#include "forms_test_fixture.h"

#include <QByteArray>
#include <QList>

using namespace Qt::Literals::StringLiterals;

using forms::DisplaySetting;

class PlatformChoiceTest final : public QObject {
    Q_OBJECT

private slots:
    void carriedFacesTakeFreeTypeOnWindows_data();
    void carriedFacesTakeFreeTypeOnWindows();
};

void PlatformChoiceTest::carriedFacesTakeFreeTypeOnWindows_data() {
    QTest::addColumn<QList<DisplaySetting>>("settings");
    QTest::addColumn<bool>("carried");
    QTest::addColumn<QByteArray>("platform");

#if defined(Q_OS_WIN)
    const QByteArray freeType = "windows:fontengine=freetype"_ba;
#else
    const QByteArray freeType;
#endif
    QTest::newRow("faces carried") << QList<DisplaySetting>{} << true << freeType;
    QTest::newRow("none carried") << QList<DisplaySetting>{} << false << QByteArray();
    QTest::newRow("windows named")
        << QList<DisplaySetting>{{u"QT_QPA_PLATFORM"_s, u"windows"_s}} << true << freeType;
    QTest::newRow("another platform named")
        << QList<DisplaySetting>{{u"QT_QPA_PLATFORM"_s, u"offscreen"_s}} << true << QByteArray();
}

void PlatformChoiceTest::carriedFacesTakeFreeTypeOnWindows() {
    QFETCH(QList<DisplaySetting>, settings);
    QFETCH(bool, carried);
    QFETCH(QByteArray, platform);
    int asked = 0;
    const auto carriedFaces = [&] {
        ++asked;
        return carried;
    };
    QCOMPARE(forms::platformToRequest(settings, {.carriedFaces = carriedFaces}), platform);
#if !defined(Q_OS_WIN)
    QCOMPARE(asked, 0);
#endif
}

ELLITTICO_FORMS_TEST_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
