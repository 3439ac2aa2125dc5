// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/form_message_box.h"
#include "forms/run_time/platform_host.h"

#include <QCoreApplication>

namespace forms::host {

// Serves the forms layer on a desktop, where no setup is needed, windows get no flags from the
// host and a modal box blocks its caller.
void install() {}

void beforeEventLoop() {}

bool mayPaintBelowOne() {
    return true;
}

std::optional<Qt::WindowFlags> topLevelFlags() {
    return std::nullopt;
}

void showModalBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* owner,
                  std::function<void()> afterClosing) {
    FormMessageBox box(icon, title, text, owner);
    // Returns only once the box is closed, so afterClosing, which may be empty, runs before
    // showModalBox returns.
    box.exec();
    if (afterClosing)
        afterClosing();
}

void endEventLoop(int exitCode) {
    QCoreApplication::exit(exitCode);
}

} // namespace forms::host
