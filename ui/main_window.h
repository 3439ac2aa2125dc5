#pragma once

#include <QMainWindow>

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;

namespace ui {

class CoilChartWindow;

// Form1: the response sketch and the schematic of the filter with the input and output boxes on
// them, the title panel with "Calcola", the legend, and the menu bar. Its elements are the tables
// of ui/main_window_layout.h; the window keeps no data beside the texts of its boxes.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The program's title: Form1's caption.
    [[nodiscard]] static QString title();

protected:
    void changeEvent(QEvent* event) override;

private:
    void createClientArea();
    void createMenuBar();
    void placeWindow();
    void applyActiveBorderColour();

    void Command1_Click();
    void chiudi_Click();
    void info_Click();
    void bob_Click();

    QLineEdit* m_text1 = nullptr;
    QComboBox* m_combo1 = nullptr;
    QLineEdit* m_text12 = nullptr;
    std::array<QLineEdit*, 10> m_outputBoxes{}; // by calc::FilterOutput
    std::vector<QLineEdit*> m_activeBorderBoxes;
    // The program's one Form2, made at the first "Costruire bobine" and kept to the end.
    std::unique_ptr<CoilChartWindow> m_form2;
};

} // namespace ui
