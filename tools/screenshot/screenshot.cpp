// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's windows offscreen into PNG files, the pictures of the README.
//   ellittico_screenshot [--cutoff TEXT] [--attenuation TEXT] [--impedance TEXT] [--calculate]
//                        DIRECTORY
// writes DIRECTORY/form1.png (the main window, with the inputs given typed in and after "Calcola"
// with --calculate) and DIRECTORY/form2.png (the coil chart window, as "Costruire bobine" opens
// it). The browser test compares the web build's windows with these.
// QT_SCALE_FACTOR=2 gives the pictures of a high-DPI screen.

#include "forms/run_time/application_start.h"

#include "ui/main_window.h"
#include "ui/program_identity.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdio>

namespace {

// Grabbing renders the widget into a pixmap through its own painting, so no screen is needed, and
// the image format follows from the file name's suffix. The path goes to standard output only once
// the file is written; a failure goes to standard error and comes back as false, which main turns
// into exit code 1.
bool save(QWidget& window, const QDir& directory, const QString& fileName) {
    const QString path = directory.filePath(fileName);
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "ellittico_screenshot: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    forms::ApplicationStart start = ui::programStart();
    // Set before the application starts, because Qt chooses its platform plugin while the
    // application object is being constructed.
    start.platform = "offscreen";
    const auto application = forms::startApplication(argc, argv, start);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders the windows of ellittico into PNG files."));
    parser.addHelpOption();
    const QCommandLineOption calculate(
        QStringLiteral("calculate"),
        QStringLiteral("Press \"Calcola\" with the default inputs first."));
    parser.addOption(calculate);
    const QCommandLineOption cutoff(QStringLiteral("cutoff"),
                                    QStringLiteral("The cut-off frequency's text."),
                                    QStringLiteral("text"));
    const QCommandLineOption attenuation(QStringLiteral("attenuation"),
                                         QStringLiteral("The attenuation's text."),
                                         QStringLiteral("text"));
    const QCommandLineOption impedance(QStringLiteral("impedance"),
                                       QStringLiteral("The impedance's text."),
                                       QStringLiteral("text"));
    parser.addOptions({cutoff, attenuation, impedance});
    parser.addPositionalArgument(QStringLiteral("directory"),
                                 QStringLiteral("Where the pictures go."));
    // Ends the program itself on --help, an unknown option or an option lacking its value.
    parser.process(*application);
    // showHelp exits with code 2 and does not return, so exactly one argument is left for front()
    // below.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QDir directory(parser.positionalArguments().front());
    // Creates the directory itself along with any missing parents; one that already exists counts
    // as success.
    if (!directory.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "ellittico_screenshot: cannot make %s\n",
                     qPrintable(directory.path()));
        return 1;
    }

    // Declared after the application, so the window is destroyed before it.
    ui::MainWindow form1(application->windowEnvironment());
    form1.show();
    // Testing isSet rather than the value lets --cutoff "" empty the field, while leaving the
    // option out keeps the window's own text. The controls are found by type and object name, so
    // renaming one means changing it here too.
    if (parser.isSet(cutoff))
        form1.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(parser.value(cutoff));
    if (parser.isSet(attenuation))
        form1.findChild<QComboBox*>(QStringLiteral("Combo1"))
            ->setEditText(parser.value(attenuation));
    if (parser.isSet(impedance))
        form1.findChild<QLineEdit*>(QStringLiteral("Text12"))->setText(parser.value(impedance));
    // click() runs the connected slots before it returns, so it has to follow the inputs for the
    // calculation to use them.
    if (parser.isSet(calculate))
        form1.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // Handles events still queued by the changes above before the picture is taken.
    forms::FormsApplication::processEvents();
    if (!save(form1, directory, QStringLiteral("form1.png")))
        return 1;

    form1.findChild<QAction*>(QStringLiteral("bob"))->trigger();
    forms::FormsApplication::processEvents();
    // The list also holds the main window and hidden windows, hence the test of both name and
    // visibility. The first match decides the exit code.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Form2") && window->isVisible())
            return save(*window, directory, QStringLiteral("form2.png")) ? 0 : 1;
    }
    // Reached only if no visible Form2 turned up; form1.png has already been written by then.
    std::fprintf(stderr, "ellittico_screenshot: \"Costruire bobine\" opened no window\n");
    return 1;
}
