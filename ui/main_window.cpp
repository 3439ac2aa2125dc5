// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include "forms/run_time/form_message_box.h"
#include "forms/run_time/forms_application.h"
#include "forms/run_time/program_end.h"
#include "forms/windows/form_texts.h"
#include "forms/windows/regional_settings.h"

#include "calc/design_table.h"
#include "ui/coil_chart_window.h"
#include "ui/main_window_table.h"
#include "ui/run_time_errors.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <cstddef>

namespace ui {

namespace {

// Shown by "Info" in one line: the message box wraps it.
const char* const informationText =
    "Calcolo di in filtro passa basso che ha integrato due notch sulle frequenze armoniche "
    "indesiderate. Per far corrispondere il notch sulla frequenza da eliminare provare e cambiare "
    "il valore in DB a parità di frequenza. Il risultato saranno i valori delle capacità e delle "
    "induttanze necessarie alla realizzazione di tale filtro. Buon lavoro.";

using form1::Control;

// Which box shows which output, in the outputs' order.
constexpr calc::PerOutput<forms::TextBoxKey<form1::table>> outputBoxes{{
    Control::Text11, // Stopband
    Control::Text2,  // Notch1
    Control::Text3,  // Notch2
    Control::Text4,  // C1
    Control::Text5,  // C2
    Control::Text9,  // L2
    Control::Text10, // L4
    Control::Text6,  // C3
    Control::Text7,  // C4
    Control::Text8,  // C5
}};

// Resolves the fixed key list into the window's own boxes once, at construction, so that
// Command1_Click can index by output without knowing control names. Each slot keeps its position:
// slot 0 is Stopband and gets Text11, slot 1 is Notch1 and gets Text2. The pointers do not own the
// boxes, and none is null, since get() yields references.
calc::PerOutput<QLineEdit*> outputBoxesOf(const forms::FormControls<form1::table>& controls) {
    calc::PerOutput<QLineEdit*> boxes;
    for (std::size_t output = 0; output < boxes.values.size(); ++output)
        boxes.values[output] = &controls.get(outputBoxes.values[output]);
    return boxes;
}

// The entries keep the order of the design table. A picked entry later travels to the calculation
// as this text, not as a row index.
QStringList attenuationKeys() {
    QStringList keys;
    for (const calc::DesignRow& row : calc::designTable())
        keys << QString::fromStdString(row.attenuationText());
    return keys;
}

} // namespace

// m_controls must be initialised before the box references and m_outputBoxes, which are all taken
// from it; members are initialised in the order the class declares them, so that order must stay.
MainWindow::MainWindow(const forms::WindowEnvironment& environment)
    : forms::FormWindow(environment, form1::table.settings), m_environment(environment),
      m_controls(build<form1::table>()), m_text1(m_controls.get<Control::Text1>()),
      m_combo1(m_controls.get<Control::Combo1>()), m_text12(m_controls.get<Control::Text12>()),
      m_outputBoxes(outputBoxesOf(m_controls)) {
    forms::fillList(m_combo1, attenuationKeys());
    // The window is the connection's context object, so the connection goes when the window does.
    // The lambda takes no parameter and thereby drops the checked flag of clicked.
    connect(&m_controls.get<Control::Command1>(), &QPushButton::clicked, this,
            [this] { forms::runHandler([this] { Command1_Click(); }); });
    connect(&m_controls.get<Control::chiudi>(), &QAction::triggered, this,
            [this] { forms::runHandler([this] { chiudi_Click(); }); });
    connect(&m_controls.get<Control::info>(), &QAction::triggered, this,
            [this] { forms::runHandler([this] { info_Click(); }); });
    connect(&m_controls.get<Control::bob>(), &QAction::triggered, this,
            [this] { forms::runHandler([this] { bob_Click(); }); });
}

// Defined here, where CoilChartWindow is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete m_form2.
MainWindow::~MainWindow() = default;

QString MainWindow::title() {
    return QString::fromUtf8(form1::table.settings.caption);
}

// Passes the texts on unconverted, together with the regional decimal separator, so a malformed
// number comes back as result.failure.
void MainWindow::Command1_Click() {
    const calc::FilterInputs inputs{forms::readText(m_text1), forms::readText(m_combo1),
                                    forms::readText(m_text12)};
    const calc::FilterResult result =
        calc::calculateFilter(inputs, forms::regionalDecimalSeparator());
    // An output without a text leaves its box as it was. If only Stopband and Notch1 have texts,
    // Text11 and Text2 change and the other eight boxes keep their earlier contents.
    for (const calc::FilterOutput output : calc::filterOutputs) {
        if (const std::optional<std::string>& text = result.texts[output])
            forms::writeText(*m_outputBoxes[output], *text);
    }
    // A failed calculation is reported and the program goes on: ending it would lose the inputs
    // over a typo. What was written before the failure stays.
    if (result.failure != calc::CalculationFailure::None)
        forms::showError(this, title(), runTimeErrorText(result.failure));
}

void MainWindow::chiudi_Click() {
    forms::end();
}

void MainWindow::info_Click() {
    forms::showInformation(this, title(), QString::fromUtf8(informationText));
}

// Form2 is made once and then reused, so later clicks bring up the same object with whatever it
// holds.
void MainWindow::bob_Click() {
    if (!m_form2)
        m_form2 = std::make_unique<CoilChartWindow>(m_environment);
    m_form2->showModeless();
}

} // namespace ui
