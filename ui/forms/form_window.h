#pragma once

#include "ui/forms/form_picture.h"
#include "ui/forms/form_table.h"

#include <QRect>
#include <QWidget>

#include <optional>

namespace ui::forms {

// A top-level window of the forms that holds no controls: its settings, and the background
// picture at its natural size in the top-left corner on the button face, never stretched, scaled
// or centred. It has no owner, so it stays when another window is minimised or closed.
class FormWindow : public QWidget {
public:
    explicit FormWindow(const WindowSettings& settings);

    // Where and how large the window loads, each time it loads.
    [[nodiscard]] QRect storedGeometry() const { return m_storedGeometry; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_storedGeometry;
    std::optional<FormPicture> m_picture;
};

} // namespace ui::forms
