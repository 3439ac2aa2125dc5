// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_identity.h"

#include "ui/main_window.h"
#include "ui/main_window_table.h"
#include "ui/program_facts.h"
#include "ui/run_time_errors.h"

namespace ui {

forms::ApplicationStart programStart() {
    // No display name: Qt would append it to every caption, Form2's "induttori" too.
    return {.name = QString::fromLatin1(programName),
            .version = QString::fromLatin1(programVersion),
            .desktopFileName = QString::fromLatin1(programAppId),
            .title = MainWindow::title(),
            .iconResource = QString::fromLatin1(form1::table.settings.icon),
            .failureTexts = unhandledFailureTexts(),
            .cachePrefix = QString::fromLatin1(programName),
            .qtLanguage = QString::fromLatin1(programLanguage),
            .noDisplayLine = &noDisplayText,
            // Only X11 lets the program place Form2 beside Form1 and bring an open one to the
            // front: in a Wayland session the windows go to its XWayland.
            .preferX11 = true};
}

} // namespace ui
