// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/run_time/display_environment.h"
#include "forms/run_time/forms_application.h"

#include <QList>
#include <QString>

#include <memory>

namespace forms {

// What the program tells the forms layer of itself to start: its name and version, the name of
// its desktop entry, the title its failure boxes carry, its icon, what those boxes say, the
// prefix of its cache keys, the language of Qt's own texts and the line it stops with where it
// reaches no display server. Empty texts are left unset.
struct ApplicationStart {
    QString name{};
    QString version{};
    QString desktopFileName{};
    QString title{};
    QString iconResource{};
    FailureTexts failureTexts{};
    // What the keys of the forms' entries in Qt's shared caches begin with.
    QString cachePrefix{};
    // The language of Qt's own texts whatever the user's locale (its catalogue qtbase_<language>).
    QString qtLanguage{};
    QString (*noDisplayLine)(const QString& program,
                             const QList<DisplaySetting>& settings) = nullptr;
    // The platform the windows are shown on whatever the user says, for tests and tools; null
    // leaves the choice to the user and to Qt.
    const char* platform = nullptr;
    // X11 wherever an X server is named and the user chose no platform (PlatformRequest).
    bool preferX11 = false;
};

// Makes the application object, in the one order in which the program, its tests and its tools
// start: the platform and the carried faces' engine chosen, the stop where no display server
// answers, the application object with the faces, substitutes and screen reader's view of the
// forms, then what the program says of itself.
[[nodiscard]] std::unique_ptr<FormsApplication> startApplication(int& argc, char** argv,
                                                                 const ApplicationStart& start);

// What the windows of a program so started are made with (FormsApplication::windowEnvironment).
[[nodiscard]] WindowEnvironment windowEnvironment(const ApplicationStart& start);

} // namespace forms
