// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/program_end.h"

#include "forms/run_time/platform_host.h"

#include <QApplication>
#include <QWidget>

namespace forms {

void end(int exitCode) {
    // hide() sends no close event, so no window gets a say.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        window->hide();
    host::endEventLoop(exitCode);
}

} // namespace forms
