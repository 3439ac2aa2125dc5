#pragma once

// The forms layer of ellittico: a thin layer over Qt Widgets that gives the windows the operations
// they were designed on (start, click delivery, reading and writing a text, modeless showing,
// message boxes, ending, the closing rules, unhandled failures), and what the windows share:
// twips (ui/twips.h), the named colours of the user's scheme (ui/system_colours.h), the fonts
// (ui/form_fonts.h) and the pictures (ui/form_pictures.h). The windows themselves are
// ui/main_window.h (Form1) and ui/coil_chart_window.h (Form2); the application object is
// ui/forms_application.h.

#include "calc/calculation_failure.h"

#include <QAbstractButton>
#include <QAction>
#include <QObject>
#include <QRect>
#include <QString>

#include <cstdlib>
#include <string>
#include <string_view>

class QComboBox;
class QLineEdit;
class QWidget;

namespace ui::forms {

// Click delivery: the handler runs on the user-interface thread with no arguments; the next event
// waits until it returns.
template <typename Window>
void onClick(QAbstractButton& button, Window* window, void (Window::*handler)())
{
    QObject::connect(&button, &QAbstractButton::clicked, window, handler);
}

template <typename Window>
void onChoose(QAction& item, Window* window, void (Window::*handler)())
{
    QObject::connect(&item, &QAction::triggered, window, handler);
}

// The exact text the control holds, as typed or as last written; for the combo box the text of its
// text field, typed or picked from the list.
[[nodiscard]] std::string readText(const QLineEdit& box);
[[nodiscard]] std::string readText(const QComboBox& box);

// The box holds and shows exactly this text from then on, from its first character.
void writeText(QLineEdit& box, std::string_view text);

// The decimal separator of the user's regional settings.
[[nodiscard]] std::string regionalDecimalSeparator();

// The text a failure of the calculation is reported with.
[[nodiscard]] QString runTimeErrorText(calc::CalculationFailure failure);

// Message boxes are modal to the whole program and carry the program's title; they return when
// the user has closed them.
void showInformation(QWidget* owner, const QString& text);
void showError(QWidget* owner, const QString& text);

// Shows a window without owner or modality and returns at once. A window that is not loaded (never
// shown, or closed since) comes up with its stored place and size; an open one becomes the active
// window.
void showModeless(QWidget& window, const QRect& storedGeometry);

// Ends the program at once: every window goes away without a close event, and the event loop
// returns the code.
void end(int exitCode = EXIT_SUCCESS);

// A failure no handler caught: reported in an error box, then the program ends.
void reportUnhandledFailure(const QString& description);

} // namespace ui::forms
