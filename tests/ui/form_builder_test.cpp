#include "widget_test_fixture.h"

#include "ui/forms/form_builder.h"
#include "ui/forms/form_client_area.h"
#include "ui/forms/form_table.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <stdexcept>

namespace {

using namespace ui::forms;

constexpr RgbColour red{255, 0, 0};
constexpr RgbColour blue{0, 0, 255};

// clang-format off
constexpr std::array<FormElement, 2> frameRows{
    LabelRow{"Inside", {150, 300, 900, 255}, "", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    // Above the label it overlaps.
    LineRow{"Mark", 150, 375, 1200, 375, red},
};

// A small window: an outline under a label that overlaps it, a line over the label, then three
// controls whose tab indices run against their order in the table, and a frame.
constexpr std::array<FormElement, 7> tinyTable{
    OutlineRow{"Square", {0, 0, 600, 600}, 1, red},
    LabelRow{"Over", {150, 150, 900, 450}, "", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LineRow{"Across", 0, 300, 1200, 300, blue},
    TextBoxRow{"Second", {1500, 0, 600, 300}, "b", BoxLook::Input, Qt::AlignLeft, 2, "second", 0},
    TextBoxRow{"First", {1500, 450, 600, 300}, "a", BoxLook::Output, Qt::AlignLeft, 1, "first", 1},
    ButtonRow{"Start", {1500, 900, 600, 300}, "go", 0, 0},
    FrameRow{"Holder", {0, 1200, 1500, 900}, "", frameRows},
};

constexpr std::array<FormElement, 2> twiceTheSameHandle{
    TextBoxRow{"One", {0, 0, 300, 300}, "", BoxLook::Input, Qt::AlignLeft, 0, nullptr, 4},
    TextBoxRow{"Two", {300, 0, 300, 300}, "", BoxLook::Input, Qt::AlignLeft, 1, nullptr, 4},
};
// clang-format on

constexpr WindowSettings tinySettings{"Tiny", "tiny", {0, 0, 2400, 2400}, ":/main_window_icon.png"};

} // namespace

class FormBuilderTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void laterRowsLieAbove_data();
    void laterRowsLieAbove();
    void widgetsStackInTableOrder();
    void tabOrderFollowsTheTabIndices();
    void handlesReachTheirControls();
    void aWrongHandleFailsAtOnce();

private:
    std::unique_ptr<FormClientArea> m_area;
};

void FormBuilderTest::init() {
    m_area = std::make_unique<FormClientArea>(tinySettings, tinyTable);
    m_area->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
}

void FormBuilderTest::cleanup() {
    m_area.reset();
}

void FormBuilderTest::laterRowsLieAbove_data() {
    const QColor face = QApplication::palette().color(QPalette::Button);
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("the outline where nothing lies on it")
        << QPoint(39, 5) << QColor(red.red, red.green, red.blue);
    QTest::newRow("the label over the outline") << QPoint(39, 15) << face;
    QTest::newRow("the line over the label")
        << QPoint(30, 20) << QColor(blue.red, blue.green, blue.blue);
    QTest::newRow("the line under no label")
        << QPoint(5, 20) << QColor(blue.red, blue.green, blue.blue);
    // The frame's rows are placed from its corner, 80 pixels down.
    QTest::newRow("in the frame, the line over its label")
        << QPoint(40, 105) << QColor(red.red, red.green, red.blue);
}

void FormBuilderTest::laterRowsLieAbove() {
    QFETCH(QPoint, place);
    QFETCH(QColor, colour);
    const QImage shown = m_area->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const QPoint device(int(place.x() * ratio), int(place.y() * ratio));
    QCOMPARE(shown.pixelColor(device), colour);
}

void FormBuilderTest::widgetsStackInTableOrder() {
    QStringList named;
    for (const QObject* child : m_area->children()) {
        if (const auto* widget = qobject_cast<const QWidget*>(child);
            widget && !widget->objectName().isEmpty())
            named << widget->objectName();
    }
    // The drawn rows made no widgets of their own.
    QCOMPARE(named, (QStringList{"Over", "Second", "First", "Start", "Holder"}));
    QVERIFY(!m_area->findChild<QWidget*>(QStringLiteral("Square")));
    QVERIFY(!m_area->findChild<QWidget*>(QStringLiteral("Across")));
    QVERIFY(m_area->findChild<QLabel*>(QStringLiteral("Inside")));
    QCOMPARE(m_area->findChild<QLabel*>(QStringLiteral("Inside"))->parentWidget()->objectName(),
             QStringLiteral("Holder"));
}

void FormBuilderTest::tabOrderFollowsTheTabIndices() {
    QApplication::setActiveWindow(m_area.get());
    auto* start = m_area->findChild<QPushButton*>(QStringLiteral("Start"));
    QVERIFY(start);
    QTRY_COMPARE(QApplication::focusWidget(), start);
    QStringList visited;
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        visited << focus->objectName();
    }
    QCOMPARE(visited, (QStringList{"First", "Second", "Start"}));
}

void FormBuilderTest::handlesReachTheirControls() {
    const FormControls& controls = m_area->controls();
    QCOMPARE(controls.textBox(0).objectName(), QStringLiteral("Second"));
    QCOMPARE(controls.textBox(1).objectName(), QStringLiteral("First"));
    QCOMPARE(controls.button(0).objectName(), QStringLiteral("Start"));
    QCOMPARE(controls.textBox(1).accessibleName(), QStringLiteral("first"));
}

void FormBuilderTest::aWrongHandleFailsAtOnce() {
    const FormControls& controls = m_area->controls();
    QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)controls.textBox(2));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)controls.combo(0));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)controls.button(-1));
    QWidget holder;
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             (void)FormBuilder::build(holder, twiceTheSameHandle));
}

ELLITTICO_UI_TEST_MAIN(FormBuilderTest)
#include "form_builder_test.moc"
