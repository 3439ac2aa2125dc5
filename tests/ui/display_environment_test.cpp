#include "ui/forms/display_environment.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QtTest>

#include <vector>

namespace {

const QList<const char*> variables{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                   "XDG_SESSION_TYPE"};

} // namespace

// Whether the program goes on to make its windows or stops with a line of its own, by the
// environment and the arguments it starts with. Needs no application object: the question comes
// before there is one.
class DisplayEnvironmentTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void displayIsNamed_data();
    void displayIsNamed();
    void messageSaysWhatIsMissingAndWhatToDo();

private:
    QList<QByteArray> m_saved;
    QList<bool> m_wasSet;
};

void DisplayEnvironmentTest::init() {
    m_saved.clear();
    m_wasSet.clear();
    for (const char* name : variables) {
        m_wasSet << qEnvironmentVariableIsSet(name);
        m_saved << qgetenv(name);
        qunsetenv(name);
    }
}

void DisplayEnvironmentTest::cleanup() {
    for (qsizetype i = 0; i < variables.size(); ++i) {
        if (m_wasSet[i])
            qputenv(variables[i], m_saved[i]);
        else
            qunsetenv(variables[i]);
    }
}

void DisplayEnvironmentTest::displayIsNamed_data() {
    QTest::addColumn<QStringList>("environment"); // NAME=value; the rest unset
    QTest::addColumn<QStringList>("arguments");   // after the program's name
    QTest::addColumn<bool>("named");

    QTest::newRow("nothing") << QStringList{} << QStringList{} << false;
    QTest::newRow("empty DISPLAY") << QStringList{"DISPLAY="} << QStringList{} << false;
    QTest::newRow("empty platform") << QStringList{"QT_QPA_PLATFORM="} << QStringList{} << false;
    QTest::newRow("a terminal session")
        << QStringList{"XDG_SESSION_TYPE=tty"} << QStringList{} << false;
    QTest::newRow("other arguments") << QStringList{} << QStringList{"-reverse", "file"} << false;
    QTest::newRow("-platform without a value")
        << QStringList{} << QStringList{"-platform"} << false;
    QTest::newRow("X11") << QStringList{"DISPLAY=:0"} << QStringList{} << true;
    QTest::newRow("Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QStringList{} << true;
    QTest::newRow("Wayland session")
        << QStringList{"XDG_SESSION_TYPE=wayland"} << QStringList{} << true;
    QTest::newRow("offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{} << true;
    QTest::newRow("xcb by the environment")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{} << true;
    QTest::newRow("-platform") << QStringList{} << QStringList{"-platform", "offscreen"} << true;
    QTest::newRow("--platform") << QStringList{} << QStringList{"--platform", "wayland"} << true;
    QTest::newRow("-display") << QStringList{} << QStringList{"-display", ":1"} << true;
}

void DisplayEnvironmentTest::displayIsNamed() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(bool, named);

    for (const QString& setting : environment) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        QVERIFY(equals > 0);
        qputenv(setting.left(equals).toLatin1().constData(), setting.mid(equals + 1).toUtf8());
    }
    QList<QByteArray> texts{"ellittico"};
    for (const QString& argument : arguments)
        texts << argument.toUtf8();
    std::vector<const char*> argv;
    for (const QByteArray& text : texts)
        argv.push_back(text.constData());
    argv.push_back(nullptr);

    QCOMPARE(ui::forms::displayIsNamed(static_cast<int>(texts.size()), argv.data()), named);
}

void DisplayEnvironmentTest::messageSaysWhatIsMissingAndWhatToDo() {
    const QString message = ui::forms::noDisplayMessage(QStringLiteral("ellittico"));
    QVERIFY(message.startsWith(QLatin1String("ellittico: ")));
    QVERIFY(!message.contains(QLatin1Char('\n')));
    for (const char* part : {"DISPLAY", "WAYLAND_DISPLAY", "sessione grafica", "impostare"})
        QVERIFY2(message.contains(QLatin1String(part)), part);
}

QTEST_APPLESS_MAIN(DisplayEnvironmentTest)
#include "display_environment_test.moc"
