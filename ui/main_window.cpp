#include "ui/main_window.h"

#include "calc/design_table.h"
#include "ui/coil_chart_window.h"
#include "ui/forms/form_builder.h"
#include "ui/forms/form_client_area.h"
#include "ui/forms/forms_runtime.h"
#include "ui/forms/twips.h"
#include "ui/main_window_table.h"
#include "ui/run_time_errors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>

namespace ui {

namespace {

// Shown by "Info" in one line: the message box wraps it.
const char* const informationText =
    "Calcolo di in filtro passa basso che ha integrato due notch sulle frequenze armoniche "
    "indesiderate. Per far corrispondere il notch sulla frequenza da eliminare provare e cambiare "
    "il valore in DB a parità di frequenza. Il risultato saranno i valori delle capacità e delle "
    "induttanze necessarie alla realizzazione di tale filtro. Buon lavoro.";

QStringList attenuationKeys() {
    QStringList keys;
    for (const calc::DesignRow& row : calc::designTable())
        keys << QString::fromStdString(row.attenuationText());
    return keys;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      m_clientArea(*new forms::FormClientArea(form1::settings(), form1::elements(), this)),
      m_text1(m_clientArea.controls().textBox(form1::cutoffBox)),
      m_combo1(m_clientArea.controls().combo(form1::attenuationCombo)),
      m_text12(m_clientArea.controls().textBox(form1::impedanceBox)) {
    // The icon is the application's, which the program identity gives it.
    setObjectName(QString::fromLatin1(form1::settings().name));
    setWindowTitle(title());
    setCentralWidget(&m_clientArea);

    forms::FormControls& controls = m_clientArea.controls();
    for (std::size_t i = 0; i < calc::filterOutputCount; ++i)
        m_outputBoxes[i] = &controls.textBox(form1::outputBox(static_cast<calc::FilterOutput>(i)));
    forms::fillList(m_combo1, attenuationKeys());
    forms::onClick(controls.button(form1::calcolaButton), this, &MainWindow::Command1_Click);

    forms::FormBuilder::buildMenuBar(*menuBar(), form1::menuBar(), controls);
    forms::onChoose(controls.menuItem(form1::chiudiItem), this, &MainWindow::chiudi_Click);
    forms::onChoose(controls.menuItem(form1::infoItem), this, &MainWindow::info_Click);
    forms::onChoose(controls.menuItem(form1::bobItem), this, &MainWindow::bob_Click);
    placeWindow();
}

MainWindow::~MainWindow() = default;

QString MainWindow::title() {
    return QString::fromUtf8(form1::settings().caption);
}

void MainWindow::placeWindow() {
    // The place and size are the client area's; the menu bar sits above it.
    const int barHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    QRect client = forms::twipsToPixels(form1::settings().client);
    client.setTop(client.top() - barHeight);
    setGeometry(client);
}

void MainWindow::Command1_Click() {
    const calc::FilterInputs inputs{forms::readText(m_text1), forms::readText(m_combo1),
                                    forms::readText(m_text12)};
    const calc::FilterResult result =
        calc::calculateFilter(inputs, forms::regionalDecimalSeparator());
    result.forEachPresentText([this](calc::FilterOutput output, const std::string& text) {
        forms::writeText(*m_outputBoxes[static_cast<std::size_t>(output)], text);
    });
    // A failed calculation is reported and the program goes on: ending it would lose the inputs
    // over a typo. What was written before the failure stays.
    if (result.failure != calc::CalculationFailure::None)
        forms::showError(this, runTimeErrorText(result.failure));
}

void MainWindow::chiudi_Click() {
    forms::end();
}

void MainWindow::info_Click() {
    forms::showInformation(this, QString::fromUtf8(informationText));
}

void MainWindow::bob_Click() {
    if (!m_form2)
        m_form2 = std::make_unique<CoilChartWindow>();
    forms::showModeless(*m_form2, m_form2->storedGeometry());
}

} // namespace ui
