// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include <array>

namespace forms {

namespace {

// Loads the catalogue of Qt's own texts and installs it on the application, trying the built-in
// folder first and Qt's translations folder second.
constexpr char catalogue[] = "qtbase_it";
// Where the build carries the catalogue (qt_translations.cmake).
constexpr char carriedFolder[] = ":/qt_translations";

} // namespace

bool installQtTranslations() {
    // The application owns the translator, which must outlive this call: installTranslator keeps a
    // pointer to it without taking ownership.
    auto* translator = new QTranslator(QCoreApplication::instance());
    const std::array folders{QString::fromLatin1(carriedFolder),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders) {
        if (translator->load(QString::fromLatin1(catalogue), folder))
            return QCoreApplication::installTranslator(translator);
    }
    delete translator;
    return false;
}

} // namespace forms
