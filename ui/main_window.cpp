#include "ui/main_window.h"

#include "calc/design_table.h"
#include "calc/filter_calculation.h"
#include "ui/coil_chart_window.h"
#include "ui/drawing_surface.h"
#include "ui/form_fonts.h"
#include "ui/form_frame.h"
#include "ui/form_pictures.h"
#include "ui/forms_runtime.h"
#include "ui/main_window_layout.h"
#include "ui/stretched_picture.h"
#include "ui/system_colours.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <utility>

namespace ui {

namespace {

// Shown by "Info", as written, in one line: the message box wraps it.
const char* const informationText =
    "Calcolo di in filtro passa basso che ha integrato due notch sulle frequenze armoniche "
    "indesiderate. Per far corrispondere il notch sulla frequenza da eliminare provare e cambiare "
    "il valore in DB a parità di frequenza. Il risultato saranno i valori delle capacità e delle "
    "induttanze necessarie alla realizzazione di tale filtro. Buon lavoro.";

void addLabel(QWidget& parent, const layout::LabelRow& row)
{
    auto* label = new QLabel(QString::fromUtf8(row.caption), &parent);
    label->setObjectName(QString::fromLatin1(row.name));
    label->setGeometry(twipsToPixels(row.place));
    // Plain text: no access keys, no markup. Wrapped between words and cut off at the bottom.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(row.alignment | Qt::AlignTop);
    label->setFont(toQFont(row.font));
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Button);
    const auto* named = std::get_if<SystemColour>(&row.textColour);
    if (const auto role = named ? paletteRole(*named) : std::nullopt) {
        label->setForegroundRole(*role);
    } else {
        // Set explicitly: on the button-face background Qt would pick button text.
        label->setForegroundRole(QPalette::WindowText);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, resolveColour(row.textColour, colours));
        label->setPalette(colours);
    }
}

void addPicture(QWidget& parent, const layout::PictureRow& row)
{
    auto* picture = new StretchedPicture(QString::fromLatin1(row.resource), &parent);
    picture->setObjectName(QString::fromLatin1(row.name));
    picture->setGeometry(twipsToPixels(row.place));
}

QLineEdit* makeTextBox(const layout::ControlRow& row, QWidget& parent)
{
    auto* box = new QLineEdit(QString::fromUtf8(row.text), &parent);
    box->setMaxLength(std::numeric_limits<int>::max()); // Qt's default stops at 32767
    box->setAlignment(row.alignment | Qt::AlignVCenter);
    if (row.kind != layout::ControlKind::InputBox)
        box->setFrame(false);
    if (row.kind == layout::ControlKind::BoldOutputBox)
        box->setFont(toQFont(boldFormFont));
    return box;
}

QComboBox* makeCombo(const layout::ControlRow& row, QWidget& parent)
{
    auto* combo = new QComboBox(&parent);
    combo->setEditable(true);
    // The field holds exactly what was typed: Enter adds nothing to the list, and nothing is
    // completed inline ("4" would otherwise become "40").
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    for (const calc::DesignRow& designRow : calc::designTable())
        combo->addItem(QString::fromStdString(designRow.attenuationText()));
    combo->setEditText(QString::fromUtf8(row.text));
    combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    return combo;
}

QPushButton* makeButton(const layout::ControlRow& row, QWidget& parent)
{
    auto* button = new QPushButton(QString::fromUtf8(row.text), &parent);
    // The window has no default button: Enter in a box must not press it.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QWidget* makeControl(const layout::ControlRow& row, QWidget& parent)
{
    QWidget* control = nullptr;
    switch (row.kind) {
    case layout::ControlKind::InputBox:
    case layout::ControlKind::OutputBox:
    case layout::ControlKind::BoldOutputBox:
        control = makeTextBox(row, parent);
        break;
    case layout::ControlKind::EditableCombo:
        control = makeCombo(row, parent);
        break;
    case layout::ControlKind::PushButton:
        control = makeButton(row, parent);
        break;
    }
    control->setObjectName(QString::fromLatin1(row.name));
    control->setGeometry(twipsToPixels(row.place));
    if (row.accessibleName)
        control->setAccessibleName(QString::fromUtf8(row.accessibleName));
    return control;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    const WindowSettings& settings = layout::form1Settings();
    setObjectName(QString::fromLatin1(settings.name));
    setWindowTitle(title());
    setWindowIcon(loadIcon(QString::fromLatin1(settings.icon)));
    createClientArea();
    createMenuBar();
    placeWindow();
}

MainWindow::~MainWindow() = default;

QString MainWindow::title()
{
    return QString::fromUtf8(layout::form1Settings().caption);
}

void MainWindow::createClientArea()
{
    // Children stack in the order they are made, so the drawing order is the order below.
    auto* clientArea = new DrawingSurface(layout::backgroundDrawing(), this);
    clientArea->setAutoFillBackground(true);
    clientArea->setBackgroundRole(QPalette::Button);
    clientArea->setFont(toQFont(defaultFormFont));
    setCentralWidget(clientArea);

    for (const layout::LabelRow& row : layout::labelsBelowPictures())
        addLabel(*clientArea, row);
    for (const layout::PictureRow& row : layout::schematicPictures())
        addPicture(*clientArea, row);

    auto* overlay = new DrawingSurface(layout::drawingAbovePictures(), clientArea);
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setGeometry(QRect(QPoint(0, 0), clientRect(layout::form1Settings()).size()));

    for (const layout::LabelRow& row : layout::labelsAboveDrawing())
        addLabel(*clientArea, row);

    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const layout::ControlRow& row : layout::controls()) {
        QWidget* control = makeControl(row, *clientArea);
        tabStops.emplace_back(row.tabIndex, control);
        if (row.kind == layout::ControlKind::OutputBox || row.kind == layout::ControlKind::BoldOutputBox)
            m_activeBorderBoxes.push_back(static_cast<QLineEdit*>(control));
    }

    const layout::FrameRow& frameRow = layout::frame1();
    auto* frame = new FormFrame(QString::fromUtf8(frameRow.caption), clientArea);
    frame->setObjectName(QString::fromLatin1(frameRow.name));
    frame->setGeometry(twipsToPixels(frameRow.place));
    for (const layout::LabelRow& row : layout::frameLabels())
        addLabel(*frame, row);
    for (const layout::PictureRow& row : layout::framePictures())
        addPicture(*frame, row);

    std::ranges::sort(tabStops, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    tabStops.front().second->setFocus();

    m_text1 = clientArea->findChild<QLineEdit*>(QStringLiteral("Text1"));
    m_combo1 = clientArea->findChild<QComboBox*>(QStringLiteral("Combo1"));
    m_text12 = clientArea->findChild<QLineEdit*>(QStringLiteral("Text12"));
    for (const layout::OutputTarget& target : layout::outputTargets()) {
        m_outputBoxes[static_cast<std::size_t>(target.output)] =
            clientArea->findChild<QLineEdit*>(QString::fromLatin1(target.box));
    }
    forms::onClick(*clientArea->findChild<QPushButton*>(QStringLiteral("Command1")), this,
                   &MainWindow::Command1_Click);

    applyActiveBorderColour();
}

void MainWindow::createMenuBar()
{
    for (const layout::MenuRow& row : layout::menuBar()) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        if (row.kind == layout::MenuKind::DropDown) {
            QMenu* menu = menuBar()->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            continue;
        }
        QAction* item = row.menu
            ? menuBar()->findChild<QMenu*>(QString::fromLatin1(row.menu))->addAction(caption)
            : menuBar()->addAction(caption);
        item->setObjectName(name);
    }
    forms::onChoose(*menuBar()->findChild<QAction*>(QStringLiteral("chiudi")), this,
                    &MainWindow::chiudi_Click);
    forms::onChoose(*menuBar()->findChild<QAction*>(QStringLiteral("info")), this,
                    &MainWindow::info_Click);
    forms::onChoose(*menuBar()->findChild<QAction*>(QStringLiteral("bob")), this,
                    &MainWindow::bob_Click);
}

void MainWindow::placeWindow()
{
    // The place and size are the client area's; the menu bar sits above it.
    const int barHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    QRect client = clientRect(layout::form1Settings());
    client.setTop(client.top() - barHeight);
    setGeometry(client);
}

void MainWindow::changeEvent(QEvent* event)
{
    // The active border has no palette role, so it follows a change of scheme from here.
    if (event->type() == QEvent::PaletteChange)
        applyActiveBorderColour();
    QMainWindow::changeEvent(event);
}

void MainWindow::applyActiveBorderColour()
{
    const QColor band = systemColour(SystemColour::ActiveBorder, palette());
    for (QLineEdit* box : m_activeBorderBoxes) {
        QPalette colours = box->palette();
        colours.setColor(QPalette::Base, band);
        box->setPalette(colours);
    }
}

void MainWindow::Command1_Click()
{
    const calc::FilterInputs inputs{forms::readText(*m_text1), forms::readText(*m_combo1),
                                    forms::readText(*m_text12)};
    const calc::FilterResult result = calc::calculateFilter(inputs, forms::regionalDecimalSeparator());
    result.forEachPresentText([this](calc::FilterOutput output, const std::string& text) {
        forms::writeText(*m_outputBoxes[static_cast<std::size_t>(output)], text);
    });
    // A failed calculation is reported and the program goes on: ending it would lose the inputs
    // over a typo. What was written before the failure stays.
    if (result.failure != calc::CalculationFailure::None)
        forms::showError(this, forms::runTimeErrorText(result.failure));
}

void MainWindow::chiudi_Click()
{
    forms::end();
}

void MainWindow::info_Click()
{
    forms::showInformation(this, QString::fromUtf8(informationText));
}

void MainWindow::bob_Click()
{
    if (!m_form2)
        m_form2 = std::make_unique<CoilChartWindow>();
    forms::showModeless(*m_form2, CoilChartWindow::storedGeometry());
}

} // namespace ui
