// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/windows/form_controls.h"
#include "forms/windows/form_window.h"

#include "calc/filter_calculation.h"
#include "ui/main_window_table.h"

#include <memory>

class QComboBox;
class QLineEdit;

namespace ui {

class CoilChartWindow;

// Form1: the response sketch and the schematic of the filter with the input and output boxes on
// them, the title panel with "Calcola", the legend, and the menu bar, all made from the table of
// ui/main_window_table.h, which gives each control its type here. The window keeps no data beside
// the texts of its boxes.
class MainWindow final : public forms::FormWindow {
    Q_OBJECT

public:
    // Made with the environment of the program's windows, which its Form2 shares.
    explicit MainWindow(const forms::WindowEnvironment& environment);
    ~MainWindow() override;

    // The program's title: Form1's caption.
    [[nodiscard]] static QString title();

private:
    void Command1_Click();
    void chiudi_Click();
    void info_Click();
    void bob_Click();

    const forms::WindowEnvironment m_environment;
    const forms::FormControls<form1::table> m_controls;
    QLineEdit& m_text1;
    QComboBox& m_combo1;
    QLineEdit& m_text12;
    calc::PerOutput<QLineEdit*> m_outputBoxes;
    // The program's one Form2, made at the first "Costruire bobine" and kept to the end.
    std::unique_ptr<CoilChartWindow> m_form2;
};

} // namespace ui
