// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>
#include <Qt>

#include <functional>
#include <optional>

class QWidget;

// Where the run time differs between the desktops and a browser's page: desktop_host.cpp here,
// and in the browser build forms/browser/browser_host.cpp in its place.
namespace forms::host {

// What the application object adds to itself on this platform, once it stands.
void install();

// What is done once the program has shown its first windows, before the event loop runs.
void beforeEventLoop();

// Whether a window may be drawn at a device pixel ratio below 1 (painting_below_one.h).
[[nodiscard]] bool mayPaintBelowOne();

// The flags of every top-level window (WindowEnvironment::topLevelFlags).
[[nodiscard]] std::optional<Qt::WindowFlags> topLevelFlags();

// Shows a box of the forms, modal to the whole program; afterClosing runs once it is closed. A
// desktop returns once it is closed; a browser cannot wait inside a handler and returns at once.
void showModalBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* owner,
                  std::function<void()> afterClosing);

// Ends the event loop with the code, where the program owns one; the windows are hidden already.
void endEventLoop(int exitCode);

} // namespace forms::host
