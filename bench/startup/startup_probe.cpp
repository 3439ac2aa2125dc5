// One start of a window for the start-up benchmark: "form1" starts as the program does, "bare" a
// plain Qt window of the same kind. Prints one line once the window has painted its first frame.

#include "ui/forms/forms_application.h"
#include "ui/main_window.h"
#include "ui/program_identity.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Signals the first paint of a window, then lets the loop end once the frame is out.
class FirstPaintWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

int runForm1(int argc, char** argv) {
    ui::forms::FormsApplication application(argc, argv);
    ui::setProgramIdentity();

    ui::MainWindow form1;
    FirstPaintWatch watch;
    form1.installEventFilter(&watch);
    form1.show();
    return ui::forms::FormsApplication::exec();
}

int runBare(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Chiudi"));
    window.menuBar()->addAction(QStringLiteral("Info"));
    window.menuBar()->addAction(QStringLiteral("Costruire bobine"));
    window.setCentralWidget(new QLineEdit(QStringLiteral("50")));
    window.resize(684, 553);
    FirstPaintWatch watch;
    window.installEventFilter(&watch);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || (std::strcmp(argv[1], "form1") != 0 && std::strcmp(argv[1], "bare") != 0)) {
        std::fprintf(stderr, "usage: %s form1|bare\n", argv[0]);
        return 2;
    }
    return std::strcmp(argv[1], "form1") == 0 ? runForm1(argc, argv) : runBare(argc, argv);
}
