// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <string>
#include <string_view>

class QComboBox;
class QLineEdit;

namespace forms {

// The exact text the control holds, as typed or as last written; for the combo box the text of its
// text field, typed or picked from the list.
[[nodiscard]] std::string readText(const QLineEdit& box);
[[nodiscard]] std::string readText(const QComboBox& box);

// The box holds and shows exactly this text from then on, from its first character.
void writeText(QLineEdit& box, std::string_view text);

// Gives the combo box its list; the text field keeps the text it holds.
void fillList(QComboBox& box, const QStringList& items);

} // namespace forms
