#include "ui/forms/forms_runtime.h"

#include "ui/forms/form_message_box.h"
#include "ui/forms/forms_application.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <utility>

#if defined(Q_OS_WASM)
#include <emscripten/val.h>
#endif

namespace ui::forms {

namespace {

void showMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                    std::function<void()> afterClosing) {
#if defined(Q_OS_WASM)
    // No nested event loop: the box lives on its own, modal all the same, until it is closed.
    auto* box = new FormMessageBox(icon, FormsApplication::programTitle(), text, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // No window manager keeps the keyboard with the box: a click on a window it blocks would take
    // the keyboard away, and Enter would no longer close it...
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, box, [box](QWindow* focus) {
        if (box->isVisible() && focus != box->windowHandle())
            box->activateWindow();
    });
    // ... nor gives it back to the window below once the box is closed.
    QObject::connect(box, &QDialog::finished, box,
                     [below = QPointer<QWidget>(owner), then = std::move(afterClosing)] {
                         if (below)
                             below->window()->activateWindow();
                         if (then)
                             then();
                     });
    // show() would fill the page with it.
    box->setVisible(true);
#else
    FormMessageBox box(icon, FormsApplication::programTitle(), text, owner);
    box.exec();
    if (afterClosing)
        afterClosing();
#endif
}

} // namespace

std::string readText(const QLineEdit& box) {
    return box.text().toStdString();
}

std::string readText(const QComboBox& box) {
    return box.currentText().toStdString();
}

void writeText(QLineEdit& box, std::string_view text) {
    box.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // A number longer than its box shows its leading digits, not its tail.
    box.setCursorPosition(0);
}

void fillList(QComboBox& box, const QStringList& items) {
    // Adding the first item to an empty list would put it into the text field.
    const QString text = box.currentText();
    box.addItems(items);
    box.setEditText(text);
}

QString regionalDecimalPoint() {
    return QLocale::system().decimalPoint();
}

std::string regionalDecimalSeparator() {
    return regionalDecimalPoint().toStdString();
}

void showInformation(QWidget* owner, const QString& text) {
    showMessageBox(owner, QMessageBox::Information, text, {});
}

void showError(QWidget* owner, const QString& text, std::function<void()> afterClosing) {
    showMessageBox(owner, QMessageBox::Critical, text, std::move(afterClosing));
}

void showModeless(QWidget& window, const QRect& storedGeometry) {
    // A minimised window is still open (isVisible() stays true); only a closed one reloads.
    if (!window.isVisible()) {
        window.setWindowState(Qt::WindowNoState);
        window.setGeometry(storedGeometry);
        // Not show(), which fills the page with the window where the platform is a browser.
        window.setVisible(true);
    } else if (window.isMinimized()) {
        // Back as it was before it was minimised, maximised or not; raising alone leaves it iconic.
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
    window.raise();
    window.activateWindow();
}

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

void reportUnhandledFailure(const QString& description) {
    showError(QApplication::activeWindow(), description, [] { end(EXIT_FAILURE); });
}

} // namespace ui::forms
