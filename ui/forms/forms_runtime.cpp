#include "ui/forms/forms_runtime.h"

#include "ui/forms/form_message_box.h"
#include "ui/forms/forms_application.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QWidget>

namespace ui::forms {

namespace {

void showMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& text) {
    FormMessageBox box(icon, FormsApplication::programTitle(), text, owner);
    box.exec();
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
    showMessageBox(owner, QMessageBox::Information, text);
}

void showError(QWidget* owner, const QString& text) {
    showMessageBox(owner, QMessageBox::Critical, text);
}

void end(int exitCode) {
    // hide() sends no close event, so no window gets a say.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        window->hide();
    QCoreApplication::exit(exitCode);
}

void reportUnhandledFailure(const QString& description) {
    showError(QApplication::activeWindow(), description);
    end(EXIT_FAILURE);
}

} // namespace ui::forms
