// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/regional_settings.h"

#include <QLocale>

namespace forms {

QString regionalDecimalPoint() {
    return QLocale::system().decimalPoint();
}

std::string regionalDecimalSeparator() {
    // The result is UTF-8, so a separator outside ASCII takes several bytes: U+066B takes two.
    return regionalDecimalPoint().toStdString();
}

} // namespace forms
