// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/windows/form_colour.h"
#include "forms/windows/form_picture.h"
#include "forms/windows/form_table.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace forms {

// A window's client area: the button face behind everything, the window's background picture at
// its natural size in the top-left corner (never stretched, scaled or centred), the default font,
// and the rows its table's controls stack on it (form_controls.h). Resizing the window moves and
// scales nothing.
class FormClientArea final : public QWidget {
public:
    // cachePrefix begins the keys of its pictures in Qt's caches.
    FormClientArea(const WindowSettings& settings, QString cachePrefix, QWidget* parent = nullptr);

    [[nodiscard]] const QString& cachePrefix() const { return m_cachePrefix; }

    // A control whose background is a scheme colour Qt has no palette role for: set now, and
    // again on a change of scheme.
    void addSchemeBackground(QWidget* control, SystemColour colour);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applySchemeColour(QWidget& control, SystemColour colour) const;

    std::vector<std::pair<QWidget*, SystemColour>> m_schemeBackgrounds;
    std::optional<FormPicture> m_picture;
    QString m_cachePrefix;
};

} // namespace forms
