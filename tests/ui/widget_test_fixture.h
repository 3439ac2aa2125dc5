// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every window test shares: the forms tests' application start, box answerer and guard
// (forms_test_fixture.h), here with the program's own start as app/main.cpp makes it; and the
// finders and helpers of the windows.

#include "forms/run_time/form_message_box.h"
#include "forms_test_fixture.h"
#include "localised_text.h"

#include "ui/main_window.h"
#include "ui/program_identity.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace ui::test {

using forms::test::child;
using forms::test::childNames;
using forms::test::enterText;
using forms::test::expectedBoxProperty;
using forms::test::interfaceOf;
using forms::test::ModalBoxAnswerer;
using forms::test::pasteText;
using forms::test::runPostedEvents;
using forms::test::runProgram;
using forms::test::SchemeInForce;
using forms::test::SeenBox;
using forms::test::UnexpectedBoxGuard;

// The program's own start, on the given platform.
[[nodiscard]] inline forms::ApplicationStart programStartOn(const char* platform) {
    forms::ApplicationStart start = programStart();
    start.platform = platform;
    return start;
}

// What the program's windows are made with, as its start makes them.
[[nodiscard]] inline forms::WindowEnvironment programWindows() {
    return forms::windowEnvironment(programStart());
}

// The output boxes, in the order the calculation writes them (by calc::FilterOutput).
inline const QStringList outputBoxNames{u"Text11"_s, u"Text2"_s, u"Text3"_s,  u"Text4"_s,
                                        u"Text5"_s,  u"Text9"_s, u"Text10"_s, u"Text6"_s,
                                        u"Text7"_s,  u"Text8"_s};

// Form1 as the program opens it, shown and active; null if it never became active.
[[nodiscard]] inline std::unique_ptr<MainWindow> openMainWindow() {
    auto window = std::make_unique<MainWindow>(programWindows());
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

// The program's Form2 windows, open or closed.
[[nodiscard]] inline QList<QWidget*> chartWindows() {
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Form2"))
            found << window;
    }
    return found;
}

[[nodiscard]] inline QWidget* chartWindow() {
    const QList<QWidget*> found = chartWindows();
    return found.size() == 1 ? found.front() : nullptr;
}

[[nodiscard]] inline QLineEdit& box(const QWidget& window, const QString& name) {
    return child<QLineEdit>(window, name);
}

[[nodiscard]] inline QComboBox& combo1(const QWidget& window) {
    return child<QComboBox>(window, QStringLiteral("Combo1"));
}

[[nodiscard]] inline QPushButton& calcola(const QWidget& window) {
    return child<QPushButton>(window, QStringLiteral("Command1"));
}

// An item of the window's menu bar, on the bar or in one of its menus, by its name.
[[nodiscard]] inline QAction& menuItem(const QWidget& window, const char* name) {
    const auto* bar = window.findChild<const QMenuBar*>();
    auto* found = bar ? bar->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qFatal("no menu item %s", name);
    return *found;
}

// "Costruire bobine": the chart window it shows, null unless there is exactly one.
[[nodiscard]] inline QWidget* openChart(const QWidget& window) {
    menuItem(window, "bob").trigger();
    return chartWindow();
}

// The texts of the calculation rows are written with a point; the locale's separator replaces it.
[[nodiscard]] inline QString localised(const QString& text) {
    return QString::fromStdString(
        test_cases::localised(text.toStdString(), QLocale::system().decimalPoint().toStdString()));
}

// An error or an information box over the window, titled as the program titles its boxes; it
// returns once the box is closed.
inline void showBoxOver(QWidget& window, bool error, const QString& text) {
    const QString title = QStringLiteral("Calcolo filtri a funzione ellittica");
    if (error)
        forms::showError(&window, title, text);
    else
        forms::showInformation(&window, title, text);
}

} // namespace ui::test

// The window tests: the program's own start on the offscreen platform.
#define ELLITTICO_UI_TEST_MAIN(TestObject) ELLITTICO_UI_TEST_MAIN_ON(TestObject, "offscreen")

// The same on another platform, for what only a display server shows.
#define ELLITTICO_UI_TEST_MAIN_ON(TestObject, platformName)                                        \
    ELLITTICO_TEST_MAIN_FROM(TestObject, ui::test::programStartOn(platformName))
