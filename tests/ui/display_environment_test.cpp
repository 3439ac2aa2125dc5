// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/display_environment.h"
#include "forms/run_time/platform_choice.h"

#include "ui/run_time_errors.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QtTest>

#include <vector>

using namespace Qt::Literals::StringLiterals;

using forms::DisplaySetting;

namespace {

// Checks how the display settings are gathered from environment and arguments, which platform is
// requested from them, and the line the program prints when no display answers. Each of the three
// tests has its own data table. The first goes through the real process environment and a
// hand-made argv, the other two start from ready-made setting lists. init() and cleanup() walk
// this list before and after each row, so a variable that a test sets must be named here, or its
// value would leak into later rows.
const QList<const char*> variables{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                   "XDG_SESSION_TYPE"};

} // namespace

// Test tables store their cells by meta type, so addColumn and QFETCH need this list type to be
// known to the meta-type system.
Q_DECLARE_METATYPE(QList<DisplaySetting>)

namespace QTest {
// QCOMPARE calls this to print both lists when they differ, for example "DISPLAY=:97;
// WAYLAND_DISPLAY=". A setting with an empty value ends at its equals sign.
template <> char* toString(const QList<DisplaySetting>& settings) {
    QStringList texts;
    for (const DisplaySetting& setting : settings)
        texts << setting.name + QLatin1Char('=') + setting.value;
    // QCOMPARE releases the text with delete[], so it needs a copy of its own, made by qstrdup.
    return qstrdup(qPrintable(texts.join(QLatin1String("; "))));
}
} // namespace QTest

// What the program was told about where to show its windows, read from its environment and its
// arguments before there is an application object, and the line it stops with when that display
// answers nobody (the stop itself is checked on the real program by check_no_display.cmake).
class DisplayEnvironmentTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void settingsAreReadAsGiven_data();
    void settingsAreReadAsGiven();
    void platformToRequest_data();
    void platformToRequest();
    void lineNamesWhatWasTried_data();
    void lineNamesWhatWasTried();

private:
    // Saved values, in the order of the variables list; cleanup() pairs them by index.
    QList<QByteArray> m_saved;
    // Tells a variable that was set but empty from one that was not set, since qgetenv returns an
    // empty array for both.
    QList<bool> m_wasSet;
};

// Qt Test runs this before each row. It starts each row with all four variables unset, so the
// desktop the test is started from does not show up in the results.
void DisplayEnvironmentTest::init() {
    m_saved.clear();
    m_wasSet.clear();
    for (const char* name : variables) {
        m_wasSet << qEnvironmentVariableIsSet(name);
        m_saved << qgetenv(name);
        // Only after the flag and the value are saved; the other way round there would be nothing
        // left to restore.
        qunsetenv(name);
    }
}

// Runs after each row, also after a failed one, and puts the environment back, unsetting what had
// not been set.
void DisplayEnvironmentTest::cleanup() {
    for (qsizetype i = 0; i < variables.size(); ++i) {
        if (m_wasSet[i])
            qputenv(variables[i], m_saved[i]);
        else
            qunsetenv(variables[i]);
    }
}

// Each row expects DISPLAY and WAYLAND_DISPLAY first, with an empty value when unset; the platform
// and display choices follow only when they were given.
void DisplayEnvironmentTest::settingsAreReadAsGiven_data() {
    QTest::addColumn<QStringList>("environment"); // NAME=value; the rest unset
    QTest::addColumn<QStringList>("arguments");   // after the program's name
    QTest::addColumn<QList<DisplaySetting>>("settings");

    const DisplaySetting noDisplay{u"DISPLAY"_s, u""_s};
    const DisplaySetting noWayland{u"WAYLAND_DISPLAY"_s, u""_s};
    QTest::newRow("nothing") << QStringList{} << QStringList{}
                             << QList<DisplaySetting>{noDisplay, noWayland};
    // A variable that is set but empty counts as not given, so no QT_QPA_PLATFORM entry is
    // expected.
    QTest::newRow("empty platform") << QStringList{u"QT_QPA_PLATFORM="_s} << QStringList{}
                                    << QList<DisplaySetting>{noDisplay, noWayland};
    QTest::newRow("other arguments") << QStringList{} << QStringList{u"-reverse"_s, u"file"_s}
                                     << QList<DisplaySetting>{noDisplay, noWayland};
    // The option is the last argument and has no value after it, so it yields no setting.
    QTest::newRow("-platform without a value") << QStringList{} << QStringList{u"-platform"_s}
                                               << QList<DisplaySetting>{noDisplay, noWayland};
    QTest::newRow("X11") << QStringList{u"DISPLAY=:97"_s} << QStringList{}
                         << QList<DisplaySetting>{{u"DISPLAY"_s, u":97"_s}, noWayland};
    QTest::newRow("Wayland") << QStringList{u"WAYLAND_DISPLAY=wayland-9"_s} << QStringList{}
                             << QList<DisplaySetting>{noDisplay,
                                                      {u"WAYLAND_DISPLAY"_s, u"wayland-9"_s}};
    QTest::newRow("xcb by the environment")
        << QStringList{u"QT_QPA_PLATFORM=xcb"_s} << QStringList{}
        << QList<DisplaySetting>{noDisplay, noWayland, {u"QT_QPA_PLATFORM"_s, u"xcb"_s}};
    // The spelling with two dashes is reported under the name with one dash.
    QTest::newRow("--platform and -display")
        << QStringList{} << QStringList{u"--platform"_s, u"xcb"_s, u"-display"_s, u":5"_s}
        << QList<DisplaySetting>{
               noDisplay, noWayland, {u"-platform"_s, u"xcb"_s}, {u"-display"_s, u":5"_s}};
}

void DisplayEnvironmentTest::settingsAreReadAsGiven() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QList<DisplaySetting>, settings);

    for (const QString& setting : environment) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        // Guards the table itself: each entry needs a name before its equals sign. For
        // "QT_QPA_PLATFORM=" the sign is at 15 and the value, from 16 on, is empty.
        QVERIFY(equals > 0);
        qputenv(setting.left(equals).toLatin1().constData(), setting.mid(equals + 1).toUtf8());
    }
    // Owns the bytes that argv points into, so it must stay alive and unchanged until
    // displaySettings has returned. The first entry stands for the program's name.
    QList<QByteArray> texts{"ellittico"};
    for (const QString& argument : arguments)
        texts << argument.toUtf8();
    std::vector<const char*> argv;
    for (const QByteArray& text : texts)
        argv.push_back(text.constData());
    // As in main(), a null pointer closes argv but is not counted: "--platform xcb -display :5"
    // gives a count of 5 and six pointers.
    argv.push_back(nullptr);

    QCOMPARE(forms::displaySettings(static_cast<int>(texts.size()), argv.data()), settings);
}

// A Raspberry Pi OS desktop is a Wayland session with XWayland: both are named, and the windows
// go to XWayland, unless the user chose a platform.
void DisplayEnvironmentTest::platformToRequest_data() {
    // An empty platform in a row means that nothing is to be requested. "xcb" is expected when an
    // X11 display is named and no platform was chosen.
    QTest::addColumn<QList<DisplaySetting>>("settings");
    QTest::addColumn<QByteArray>("platform");

    const DisplaySetting noDisplay{u"DISPLAY"_s, u""_s};
    const DisplaySetting noWayland{u"WAYLAND_DISPLAY"_s, u""_s};
    const DisplaySetting display{u"DISPLAY"_s, u":0"_s};
    const DisplaySetting wayland{u"WAYLAND_DISPLAY"_s, u"wayland-1"_s};
    QTest::newRow("nothing named") << QList<DisplaySetting>{noDisplay, noWayland} << QByteArray();
    QTest::newRow("X11") << QList<DisplaySetting>{display, noWayland} << "xcb"_ba;
    QTest::newRow("Wayland with XWayland") << QList<DisplaySetting>{display, wayland} << "xcb"_ba;
    QTest::newRow("Wayland alone") << QList<DisplaySetting>{noDisplay, wayland} << QByteArray();
    // The argument names an X11 display by itself, although DISPLAY is empty.
    QTest::newRow("-display alone")
        << QList<DisplaySetting>{noDisplay, wayland, {u"-display"_s, u":5"_s}} << "xcb"_ba;
    QTest::newRow("Wayland chosen by the environment")
        << QList<DisplaySetting>{display, wayland, {u"QT_QPA_PLATFORM"_s, u"wayland"_s}}
        << QByteArray();
    QTest::newRow("offscreen chosen by -platform")
        << QList<DisplaySetting>{display, noWayland, {u"-platform"_s, u"offscreen"_s}}
        << QByteArray();
}

// The expectations in the table hold for preferX11 switched on, which is passed for each row.
void DisplayEnvironmentTest::platformToRequest() {
    QFETCH(QList<DisplaySetting>, settings);
    QFETCH(QByteArray, platform);
    QCOMPARE(forms::platformToRequest(settings, {.preferX11 = true}), platform);
}

// The text depends on what was named: nothing at all, something that could not be reached, or a
// Wayland display alone, which gets advice about XWayland instead of the general one.
void DisplayEnvironmentTest::lineNamesWhatWasTried_data() {
    QTest::addColumn<QList<DisplaySetting>>("settings");
    QTest::addColumn<QString>("line");

    const QString advice = QStringLiteral("avviare il programma da una sessione grafica, oppure "
                                          "impostare DISPLAY (per esempio DISPLAY=:0)");
    QTest::newRow("nothing named")
        << QList<DisplaySetting>{{u"DISPLAY"_s, u""_s}, {u"WAYLAND_DISPLAY"_s, u""_s}}
        << u"ellittico: nessuno schermo grafico a disposizione, DISPLAY e WAYLAND_DISPLAY non "_s
           u"sono impostate: "_s +
               advice;
    QTest::newRow("a display nobody answers")
        << QList<DisplaySetting>{{u"DISPLAY"_s, u":97"_s}, {u"WAYLAND_DISPLAY"_s, u""_s}}
        << u"ellittico: impossibile raggiungere lo schermo grafico (DISPLAY=:97, WAYLAND_DISPLAY "_s
           u"non impostata): "_s +
               advice;
    QTest::newRow("a Wayland session without XWayland")
        << QList<DisplaySetting>{{u"DISPLAY"_s, u""_s}, {u"WAYLAND_DISPLAY"_s, u"wayland-1"_s}}
        << u"ellittico: impossibile raggiungere lo schermo grafico (DISPLAY non impostata, "_s
           u"WAYLAND_DISPLAY=wayland-1): in una sessione Wayland il programma si mostra "_s
           u"attraverso XWayland: avviarlo dove XWayland è attivo, oppure impostare DISPLAY "_s
           u"(per esempio DISPLAY=:0)"_s;
    // Wayland is named and DISPLAY is not, yet the general advice is expected, because a platform
    // and a display were also given. Variables are written with an equals sign, arguments with a
    // space, as in "-display :5".
    QTest::newRow("a platform and a display argument")
        << QList<DisplaySetting>{{u"DISPLAY"_s, u""_s},
                                 {u"WAYLAND_DISPLAY"_s, u"wayland-9"_s},
                                 {u"QT_QPA_PLATFORM"_s, u"xcb"_s},
                                 {u"-display"_s, u":5"_s}}
        << u"ellittico: impossibile raggiungere lo schermo grafico (DISPLAY non impostata, "_s
           u"WAYLAND_DISPLAY=wayland-9, QT_QPA_PLATFORM=xcb, -display :5): "_s +
               advice;
}

// The whole line is compared, so a change to a single word or comma of the message must be made in
// the table too.
void DisplayEnvironmentTest::lineNamesWhatWasTried() {
    QFETCH(QList<DisplaySetting>, settings);
    QFETCH(QString, line);
    QCOMPARE(ui::noDisplayText(QStringLiteral("ellittico"), settings), line);
}

// No application object is created: the functions under test have to work before there is one, and
// the test itself needs no display.
QTEST_APPLESS_MAIN(DisplayEnvironmentTest)
#include "display_environment_test.moc"
