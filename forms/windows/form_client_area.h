// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/windows/form_controls.h"
#include "forms/windows/form_picture.h"
#include "forms/windows/form_table.h"

#include <QWidget>

#include <optional>
#include <span>

namespace forms {

// A window's client area built from its table: the button face behind everything, the window's
// background picture at its natural size in the top-left corner (never stretched, scaled or
// centred), the default font, and the rows stacked on it. Resizing the window moves and scales
// nothing.
class FormClientArea final : public QWidget {
public:
    FormClientArea(const WindowSettings& settings, std::span<const FormElement> rows,
                   const QString& cachePrefix, QWidget* parent = nullptr);

    // What the builder made of the rows, for the window to take by its keys.
    [[nodiscard]] const BuiltControls& builtControls() const { return m_controls; }
    [[nodiscard]] BuiltControls& builtControls() { return m_controls; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    BuiltControls m_controls;
    std::optional<FormPicture> m_picture;
};

} // namespace forms
