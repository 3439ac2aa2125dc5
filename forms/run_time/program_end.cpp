// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/program_end.h"

#include <QApplication>
#include <QWidget>

#if defined(Q_OS_WASM)
#include <emscripten/val.h>
#include <string>
#endif

namespace forms {

void end(int exitCode) {
    // hide() sends no close event, so no window gets a say.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        window->hide();
#if defined(Q_OS_WASM)
    // In a browser exec() leaves at once and the main event loop it made is gone, so there is no
    // loop to exit (Qt would touch the gone one). The page outlives the program: told that it
    // has ended, it says so and offers to start it again.
    Q_UNUSED(exitCode);
    const emscripten::val ended =
        emscripten::val::global("CustomEvent").new_(std::string("programended"));
    emscripten::val::global("window").call<void>("dispatchEvent", ended);
#else
    QCoreApplication::exit(exitCode);
#endif
}

} // namespace forms
