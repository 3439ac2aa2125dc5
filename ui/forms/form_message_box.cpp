#include "ui/forms/form_message_box.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace ui::forms {

namespace {

// Beside the title: the window icon, three buttons and the margins, each about a line of the
// title's font wide.
constexpr int titleBarAllowanceLines = 6;

} // namespace

FormMessageBox::FormMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                               QWidget* owner)
    : QMessageBox(icon, title, text, QMessageBox::Ok, owner) {
    setWindowModality(Qt::ApplicationModal);
    // Keys go to the focused button first, and to the box when no button takes them.
    installEventFilter(this);
    for (QAbstractButton* answer : buttons())
        answer->installEventFilter(this);
}

bool FormMessageBox::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) &&
        static_cast<const QKeyEvent*>(event)->isAutoRepeat())
        return true;
    return QMessageBox::eventFilter(watched, event);
}

int FormMessageBox::titleBarWidth() const {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(windowTitle()) + titleBarAllowanceLines * metrics.height();
}

bool FormMessageBox::event(QEvent* event) {
    const bool handled = QMessageBox::event(event);
    // Qt fixes the size again for the text on every layout request.
    if (event->type() == QEvent::LayoutRequest)
        widenForTitle();
    return handled;
}

void FormMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    widenForTitle();
}

void FormMessageBox::widenForTitle() {
    // Qt sizes a box only once it shows.
    if (!isVisible())
        return;
    int wanted = titleBarWidth();
    if (const QScreen* where = screen())
        wanted = std::min(wanted, where->availableGeometry().width());
    if (width() >= wanted)
        return;
    // Wrapped text takes fewer lines in a wider box.
    const QLayout* lines = layout();
    const int height =
        lines && lines->hasHeightForWidth() ? lines->totalHeightForWidth(wanted) : this->height();
    setFixedSize(wanted, height);
}

void showInformation(QWidget* owner, const QString& title, const QString& text) {
    FormMessageBox box(QMessageBox::Information, title, text, owner);
    box.exec();
}

void showError(QWidget* owner, const QString& title, const QString& text) {
    FormMessageBox box(QMessageBox::Critical, title, text, owner);
    box.exec();
}

} // namespace ui::forms
