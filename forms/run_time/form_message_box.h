// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

#include <functional>

namespace forms {

// A message box of the forms: one OK button, modal to the whole program, and never narrower than
// a title bar needs to show its whole title, so far as its screen allows; widened or not, it stays
// on that screen, frame and all. Like a command button, it answers the first press of
// a held key and not its repeats: a key still held from the press that opened the box would
// otherwise close it before it could be read. Qt sizes a box for its text, with room for a title
// only slightly wider than the title's own text, so the window manager would cut the title short.
class FormMessageBox final : public QMessageBox {
public:
    FormMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                   QWidget* owner);

    // The width a title bar needs for the whole title: its text in the title bar's font, bold as
    // most window managers draw it, beside the window icon and the buttons.
    [[nodiscard]] int titleBarWidth() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void widenForTitle();
    void keepOn(const QRect& area);
};

// The message boxes of the run time, modal to the whole program and titled with the program's
// title: nothing else takes input while one is up. On the desktops they return when the user has
// closed them. A browser cannot wait inside a handler, so there they return at once and the box
// stays up on its own; what follows the closing goes into afterClosing, which runs once the box is
// closed, on every platform alike.
void showInformation(QWidget* owner, const QString& title, const QString& text);
void showError(QWidget* owner, const QString& title, const QString& text,
               std::function<void()> afterClosing = {});

} // namespace forms
