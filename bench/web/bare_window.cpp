// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser build's first frame is measured against: a plain Qt window of the kind Form1
// is, a main window with a menu bar and one line edit, on the same Qt and built the same way.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Chiudi"));
    window.setCentralWidget(new QLineEdit(QStringLiteral("50")));
    // In the browser show() fills the page with the window, as it does with Form1.
    window.show();
    return QApplication::exec();
}
