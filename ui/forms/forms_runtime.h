#pragma once

// The forms layer of ellittico, library ellittico_forms: a thin layer over Qt Widgets that gives
// the windows what a forms run time gives its forms, and knows nothing of the calculation.
//   - a window as data: form_table.h (settings, element rows, menu rows), built into widgets by
//     form_builder.h inside a form_client_area.h; form_window.h for a window with no controls;
//   - what the tables name: twips.h, form_colour.h (fixed and scheme colours), form_font.h,
//     form_picture.h, drawing_layer.h (the drawn rows), form_frame.h; the controls' own keys in
//     form_text_box.h and form_button.h;
//   - the run time's operations, here: click delivery, reading and writing a text, message boxes
//     (form_message_box.h), modeless showing, ending, unhandled failures; forms_application.h is
//     the application object, form_accessibility.h what a screen reader is offered, and
//     display_environment.h what is checked before there is an application object.

#include <QAbstractButton>
#include <QAction>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

class QComboBox;
class QLineEdit;
class QWidget;

namespace ui::forms {

// Click delivery: the handler runs on the user-interface thread with no arguments; the next event
// waits until it returns.
template <typename Window>
void onClick(QAbstractButton& button, Window* window, void (Window::*handler)()) {
    QObject::connect(&button, &QAbstractButton::clicked, window, handler);
}

template <typename Window> void onChoose(QAction& item, Window* window, void (Window::*handler)()) {
    QObject::connect(&item, &QAction::triggered, window, handler);
}

// The exact text the control holds, as typed or as last written; for the combo box the text of its
// text field, typed or picked from the list.
[[nodiscard]] std::string readText(const QLineEdit& box);
[[nodiscard]] std::string readText(const QComboBox& box);

// The box holds and shows exactly this text from then on, from its first character.
void writeText(QLineEdit& box, std::string_view text);

// Gives the combo box its list; the text field keeps the text it holds.
void fillList(QComboBox& box, const QStringList& items);

// The decimal separator of the user's regional settings, which the keypad's decimal key types too.
[[nodiscard]] QString regionalDecimalPoint();
[[nodiscard]] std::string regionalDecimalSeparator();

// Message boxes are modal to the whole program and carry the program's title: nothing else takes
// input while one is up. On the desktops they return when the user has closed them. A browser
// cannot wait inside a handler, so there they return at once and the box stays up on its own;
// what follows the closing goes into afterClosing, which runs once the box is closed, on every
// platform alike.
void showInformation(QWidget* owner, const QString& text);
void showError(QWidget* owner, const QString& text, std::function<void()> afterClosing = {});

// Shows a window without owner or modality and returns at once. A window that is not loaded (never
// shown, or closed since) comes up with its stored place and size; an open one comes back from
// minimised, if it is, and becomes the active window.
void showModeless(QWidget& window, const QRect& storedGeometry);

// Ends the program at once: every window goes away without a close event, and the event loop
// returns the code.
void end(int exitCode = EXIT_SUCCESS);

// A failure no handler caught: reported in an error box, then the program ends.
void reportUnhandledFailure(const QString& description);

} // namespace ui::forms
