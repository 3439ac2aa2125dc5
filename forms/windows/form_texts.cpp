// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_texts.h"

#include <QComboBox>
#include <QLineEdit>

namespace forms {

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

} // namespace forms
