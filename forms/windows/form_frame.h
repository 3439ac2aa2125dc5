// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

namespace forms {

// A captioned frame drawn as the forms draw one: an etched rectangle on the button face with the
// caption set into its top border. Qt's own group box tints its inside and puts the caption above
// the border, which would leave the opaque labels inside as patches.
class FormFrame final : public QGroupBox {
public:
    explicit FormFrame(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace forms
