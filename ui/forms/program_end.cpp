#include "ui/forms/program_end.h"

#include <QApplication>
#include <QWidget>

namespace ui::forms {

void end(int exitCode) {
    // hide() sends no close event, so no window gets a say.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        window->hide();
    QCoreApplication::exit(exitCode);
}

} // namespace ui::forms
