// SPDX-License-Identifier: GPL-3.0-or-later
// One start of a window for the start-up benchmarks: "form1" starts as the program does, "bare" a
// plain Qt window of the same kind, and "floor" the bare window drawing every text of Form1 in
// Form1's faces, which no start of Form1 can do without. Prints one line once the window has
// painted its first frame, then quits; with --stay it goes on running until it is killed, so that
// a benchmark watching from outside sees the window and reads the process's peak memory. "texts"
// reads Form1's texts from a built Form1 for the floor, once, when the probe is built.

#include "form1_texts.h"
#include "forms/run_time/application_start.h"
#include "forms/windows/twips.h"

#include "ui/main_window.h"
#include "ui/main_window_table.h"
#include "ui/program_identity.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace {

// Signals the first paint of a window, then, unless told to stay, lets the loop end once the frame
// is out.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(bool stay) : m_stay(stay) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [stay = m_stay] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                if (!stay)
                    QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const bool m_stay;
    bool m_seen = false;
};

int runForm1(int argc, char** argv, bool stay) {
    const auto application = forms::startApplication(argc, argv, ui::programStart());

    ui::MainWindow form1(application->windowEnvironment());
    FirstPaintWatch watch(stay);
    form1.installEventFilter(&watch);
    form1.show();
    return forms::FormsApplication::exec();
}

void addBareMenus(QMainWindow& window) {
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Chiudi"));
    window.menuBar()->addAction(QStringLiteral("Info"));
    window.menuBar()->addAction(QStringLiteral("Costruire bobine"));
}

// The bare window and the floor alike: a plain Qt window of Form1's size with Form1's menus,
// around the given central widget, made once the application exists.
int runPlain(int argc, char** argv, bool stay, QWidget* (*makeCentral)()) {
    QApplication application(argc, argv);
    QMainWindow window;
    addBareMenus(window);
    window.setCentralWidget(makeCentral());
    window.resize(684, 553);
    FirstPaintWatch watch(stay);
    window.installEventFilter(&watch);
    window.show();
    return QApplication::exec();
}

QWidget* makeBare() {
    return new QLineEdit(QStringLiteral("50"));
}

QRect cutoffBoxPlace() {
    for (const auto& element : ui::form1::table.rows) {
        const auto* box = std::get_if<forms::TextBoxRow>(&element.row());
        if (box && element.key() == ui::form1::Control::Text1)
            return forms::twipsToPixels(box->place);
    }
    std::fputs("Form1 has no cut-off box\n", stderr);
    std::exit(1);
}

// Written when the probe is built, beside it, by its "texts" start.
QString textsPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/form1_texts.data");
}

QWidget* makeFloor() {
    std::optional<std::vector<PlacedText>> texts = readTexts(textsPath());
    if (!texts) {
        std::fprintf(stderr, "cannot read %s: build the probe again\n", qPrintable(textsPath()));
        std::exit(1);
    }
    auto* const floor = new Form1Texts(std::move(*texts));
    // The bare window's line edit, where Form1 has its first box.
    auto* const box = new QLineEdit(QStringLiteral("50"), floor);
    box->setGeometry(cutoffBoxPlace());
    return floor;
}

// Reads Form1's texts from Form1 built as the program builds it, into the file the floor draws
// them from.
int writeForm1Texts(int argc, char** argv) {
    forms::ApplicationStart start = ui::programStart();
    start.platform = "offscreen";
    const auto application = forms::startApplication(argc, argv, start);
    const ui::MainWindow form1(application->windowEnvironment());
    if (!writeTexts(textsOf(*form1.centralWidget()), textsPath())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(textsPath()));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "texts") == 0)
        return writeForm1Texts(argc, argv);
    const bool stay = argc == 3 && std::strcmp(argv[2], "--stay") == 0;
    if (argc < 2 || argc > 3 || (argc == 3 && !stay)) {
        std::fprintf(stderr, "usage: %s form1|bare|floor [--stay] | texts\n", argv[0]);
        return 2;
    }
    if (std::strcmp(argv[1], "form1") == 0)
        return runForm1(argc, argv, stay);
    if (std::strcmp(argv[1], "bare") == 0)
        return runPlain(argc, argv, stay, makeBare);
    if (std::strcmp(argv[1], "floor") == 0)
        return runPlain(argc, argv, stay, makeFloor);
    std::fprintf(stderr, "usage: %s form1|bare|floor [--stay] | texts\n", argv[0]);
    return 2;
}
