// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>

namespace forms {

// Tries the catalogue, qtbase_de for "de", in the program's resources first and then in Qt's own
// folder, and installs the first that loads.
bool installQtTranslations(const QString& language) {
    // Installing does not pass ownership to Qt, so the application object is the parent.
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString catalogue = QLatin1String("qtbase_") + language;
    const std::array folders{QStringLiteral(":/qt_translations"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders) {
        if (translator->load(catalogue, folder))
            return QCoreApplication::installTranslator(translator);
    }
    delete translator;
    return false;
}

} // namespace forms
