#pragma once

#include "calc/filter_calculation.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QComboBox;
class QLineEdit;

namespace ui {

namespace forms {
class FormClientArea;
}

class CoilChartWindow;

// Form1: the response sketch and the schematic of the filter with the input and output boxes on
// them, the title panel with "Calcola", the legend, and the menu bar, all made from the table of
// ui/main_window_table.h. The window keeps no data beside the texts of its boxes.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The program's title: Form1's caption.
    [[nodiscard]] static QString title();

private:
    void placeWindow();

    void Command1_Click();
    void chiudi_Click();
    void info_Click();
    void bob_Click();

    forms::FormClientArea& m_clientArea;
    QLineEdit& m_text1;
    QComboBox& m_combo1;
    QLineEdit& m_text12;
    std::array<QLineEdit*, calc::filterOutputCount> m_outputBoxes{}; // by calc::FilterOutput
    // The program's one Form2, made at the first "Costruire bobine" and kept to the end.
    std::unique_ptr<CoilChartWindow> m_form2;
};

} // namespace ui
