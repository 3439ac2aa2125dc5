// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_fixture.h"

#include "ui/forms/form_builder.h"
#include "ui/forms/form_client_area.h"
#include "ui/forms/form_table.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cstddef>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace ui::forms;

// The tiny window's controls, in an order of their own.
enum class Tiny { Start, First, Second, count };

// Tells the table check which kind of row each key belongs to. A ButtonRow that carries Second
// therefore contradicts it, as in wrongKind.
constexpr ControlKind controlKind(Tiny key) {
    return key == Tiny::Start ? ControlKind::Button : ControlKind::TextBox;
}

constexpr ControlKey key(Tiny control) {
    return keyOf(control);
}

// The two colours let a single pixel tell which row was drawn there: red for the outline and the
// frame's line, blue for the line across the label.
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
    TextBoxRow{"Second", {1500, 0, 600, 300}, "b", BoxLook::Input, Qt::AlignLeft, 2, "second", key(Tiny::Second)},
    TextBoxRow{"First", {1500, 450, 600, 300}, "a", BoxLook::Output, Qt::AlignLeft, 1, "first", key(Tiny::First)},
    ButtonRow{"Start", {1500, 900, 600, 300}, "go", 0, key(Tiny::Start)},
    FrameRow{"Holder", {0, 1200, 1500, 900}, "", frameRows},
};

// Tables whose keys disagree with Tiny: each is refused at compile time.
constexpr std::array<FormElement, 3> twiceTheSameKey{
    TextBoxRow{"One", {0, 0, 300, 300}, "", BoxLook::Input, Qt::AlignLeft, 0, nullptr, key(Tiny::First)},
    TextBoxRow{"Two", {300, 0, 300, 300}, "", BoxLook::Input, Qt::AlignLeft, 1, nullptr, key(Tiny::First)},
    ButtonRow{"Go", {0, 300, 300, 300}, "", 2, key(Tiny::Start)},
};
// No row carries Second.
constexpr std::array<FormElement, 2> keyMissing{
    TextBoxRow{"One", {0, 0, 300, 300}, "", BoxLook::Input, Qt::AlignLeft, 0, nullptr, key(Tiny::First)},
    ButtonRow{"Go", {0, 300, 300, 300}, "", 2, key(Tiny::Start)},
};
// The button carries Second, which controlKind declares a text box. That also leaves Start without
// a row.
constexpr std::array<FormElement, 3> wrongKind{
    TextBoxRow{"One", {0, 0, 300, 300}, "", BoxLook::Input, Qt::AlignLeft, 0, nullptr, key(Tiny::First)},
    TextBoxRow{"Two", {300, 0, 300, 300}, "", BoxLook::Input, Qt::AlignLeft, 1, nullptr, key(Tiny::Second)},
    ButtonRow{"Go", {0, 300, 300, 300}, "", 2, key(Tiny::Second)},
};
// Tiny::count lies one past the last real key, so it names no control.
constexpr std::array<FormElement, 2> keyBeyondTheEnum{
    TextBoxRow{"One", {0, 0, 300, 300}, "", BoxLook::Input, Qt::AlignLeft, 0, nullptr, key(Tiny::count)},
    ButtonRow{"Go", {0, 300, 300, 300}, "", 2, key(Tiny::Start)},
};
// The item names "nowhere" as its menu, and no row of that name exists.
constexpr std::array<MenuRow, 1> itemWithoutItsMenu{
    MenuRow{"item", "Item", MenuKind::Command, "nowhere"},
};
// clang-format on

constexpr WindowSettings tinySettings{"Tiny", "tiny", {0, 0, 2400, 2400}, ":/main_window_icon.png"};

// Works because count is the last enumerator: its value, 3, is the number of keys before it.
constexpr std::size_t tinyKeys = static_cast<std::size_t>(Tiny::count);
// The one table that has to pass. The empty second argument stands for a window without menu rows.
static_assert(rowsAgreeWithKeys<Tiny, tinyKeys>(tinyTable, {}));
static_assert(!rowsAgreeWithKeys<Tiny, tinyKeys>(twiceTheSameKey, {}));
static_assert(!rowsAgreeWithKeys<Tiny, tinyKeys>(keyMissing, {}));
static_assert(!rowsAgreeWithKeys<Tiny, tinyKeys>(wrongKind, {}));
static_assert(!rowsAgreeWithKeys<Tiny, tinyKeys>(keyBeyondTheEnum, {}));
// tinyTable passed above, so the menu row alone causes this refusal.
static_assert(!rowsAgreeWithKeys<Tiny, tinyKeys>(tinyTable, itemWithoutItsMenu));

} // namespace

// Builds real windows from the constant tables and checks them from outside: by the pixels they
// show, the order of their child widgets, the way the focus moves and the controls found by key.
// Twips become pixels at 15 to 1, which gives the places and sizes expected below.
class FormBuilderTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void laterRowsLieAbove_data();
    void laterRowsLieAbove();
    void widgetsStackInTableOrder();
    void tabOrderFollowsTheTabIndices();
    void keysReachTheirControls();
    void lengthsRoundToTheNearestPixel_data();
    void lengthsRoundToTheNearestPixel();

private:
    // A new area for each data row, made by init and destroyed by cleanup.
    std::unique_ptr<FormClientArea> m_area;
};

void FormBuilderTest::init() {
    m_area = std::make_unique<FormClientArea>(tinySettings, tinyTable);
    m_area->show();
    // The pixel and focus tests need a window that is really on the screen, so each row waits for
    // it.
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
}

void FormBuilderTest::cleanup() {
    m_area.reset();
}

void FormBuilderTest::laterRowsLieAbove_data() {
    // The labels are expected to fill their area with the button face, which is how one hides the
    // outline beneath it.
    const QColor face = QApplication::palette().color(QPalette::Button);
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QColor>("colour");

    // The outline is 40 pixels wide, so its right edge is column 39. The label starts at 150 / 15
    // = 10 pixels down: at y = 5 the edge is free, at y = 15 it is covered.
    QTest::newRow("the outline where nothing lies on it")
        << QPoint(39, 5) << QColor(red.red, red.green, red.blue);
    QTest::newRow("the label over the outline") << QPoint(39, 15) << face;
    QTest::newRow("the line over the label")
        << QPoint(30, 20) << QColor(blue.red, blue.green, blue.blue);
    // The label also starts 10 pixels from the left, so x = 5 is outside it.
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
    // The grabbed image is counted in device pixels. At a ratio of 2 the place (39, 5) is read at
    // (78, 10).
    const QPoint device(int(place.x() * ratio), int(place.y() * ratio));
    QCOMPARE(shown.pixelColor(device), colour);
}

void FormBuilderTest::widgetsStackInTableOrder() {
    QStringList named;
    // Qt keeps child widgets in stacking order, the lowest first, so the order of the names shows
    // which widget lies above which. Only direct children are listed, which leaves out "Inside".
    for (const QObject* child : m_area->children()) {
        if (const auto* widget = qobject_cast<const QWidget*>(child);
            widget && !widget->objectName().isEmpty())
            named << widget->objectName();
    }
    // The drawn rows made no widgets of their own.
    QCOMPARE(named, (QStringList{u"Over"_s, u"Second"_s, u"First"_s, u"Start"_s, u"Holder"_s}));
    QVERIFY(!m_area->findChild<QWidget*>(QStringLiteral("Square")));
    QVERIFY(!m_area->findChild<QWidget*>(QStringLiteral("Across")));
    QVERIFY(m_area->findChild<QLabel*>(QStringLiteral("Inside")));
    // A frame's rows become children of the frame's own widget, which is why their places count
    // from its corner.
    QCOMPARE(m_area->findChild<QLabel*>(QStringLiteral("Inside"))->parentWidget()->objectName(),
             QStringLiteral("Holder"));
}

void FormBuilderTest::tabOrderFollowsTheTabIndices() {
    // The application has a focus widget only while one of its windows is active.
    QApplication::setActiveWindow(m_area.get());
    auto* start = m_area->findChild<QPushButton*>(QStringLiteral("Start"));
    QVERIFY(start);
    // Start has tab index 0 and takes the focus first, though its row comes after both text boxes.
    // Activation may arrive late, hence the retrying comparison.
    QTRY_COMPARE(QApplication::focusWidget(), start);
    QStringList visited;
    // Three steps go once round: index 1, index 2, then back to 0. Following the table instead
    // would visit Second before First.
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        visited << focus->objectName();
    }
    QCOMPARE(visited, (QStringList{u"First"_s, u"Second"_s, u"Start"_s}));
}

// The lookup goes by key, not by position: Second has the first row of the table but is the last
// key of Tiny.
void FormBuilderTest::keysReachTheirControls() {
    const FormControls& controls = m_area->controls();
    QCOMPARE(controls.get<Tiny::Second>().objectName(), QStringLiteral("Second"));
    QCOMPARE(controls.get<Tiny::First>().objectName(), QStringLiteral("First"));
    QCOMPARE(controls.get<Tiny::Start>().objectName(), QStringLiteral("Start"));
    // The accessible name is a separate field of the row, told apart here by its small letter.
    QCOMPARE(controls.get<Tiny::First>().accessibleName(), QStringLiteral("first"));
}

namespace {

// Each label placed and sized by the same length, named after it; a line down at 1000 twips.
// clang-format off
constexpr std::array<FormElement, 8> roundingTable{
    LabelRow{"7", {7, 7, 7, 7}, "", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LabelRow{"8", {8, 8, 8, 8}, "", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LabelRow{"15", {15, 15, 15, 15}, "", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LabelRow{"1000", {1000, 1000, 1000, 1000}, "", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LabelRow{"1005", {1005, 1005, 1005, 1005}, "", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LabelRow{"1012", {1012, 1012, 1012, 1012}, "", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LabelRow{"1013", {1013, 1013, 1013, 1013}, "", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LineRow{"Down", 1000, 0, 1000, 600, red},
};
// clang-format on

constexpr WindowSettings roundingSettings{
    "Rounding", "rounding", {0, 0, 2400, 2400}, ":/main_window_icon.png"};

} // namespace

// The column "label" is both the text of the length and the object name of the label that uses it.
// At 15 twips to a pixel, 1012 / 15 = 67.47 gives 67 and 1013 / 15 = 67.53 gives 68.
void FormBuilderTest::lengthsRoundToTheNearestPixel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("pixels");

    QTest::newRow("7 twips, under half a pixel") << "7" << 0;
    QTest::newRow("8 twips, over half a pixel") << "8" << 1;
    QTest::newRow("15 twips, one pixel") << "15" << 1;
    QTest::newRow("1000 twips, two thirds past 66 pixels") << "1000" << 67;
    QTest::newRow("1005 twips, 67 pixels") << "1005" << 67;
    QTest::newRow("1012 twips, under half past 67") << "1012" << 67;
    QTest::newRow("1013 twips, over half past 67") << "1013" << 68;
}

// A length between two pixels takes the nearer one, wherever it lies: in a widget's place and
// size, and in a drawn line.
void FormBuilderTest::lengthsRoundToTheNearestPixel() {
    QFETCH(QString, label);
    QFETCH(int, pixels);

    // This test needs the rounding table, so it builds its own area beside the one made by init.
    FormClientArea area(roundingSettings, roundingTable);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // Place and size come from the same length, so one rectangle checks all four roundings. For 7
    // twips it is empty and lies at the corner.
    QCOMPARE(ui::test::child<QLabel>(area, label).geometry(),
             QRect(pixels, pixels, pixels, pixels));

    const QImage shown = area.grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    // Aims at the middle of a logical pixel in the sixth row, above the labels of about 1000 twips
    // and below the tiny ones. At a ratio of 2, x = 67 becomes device pixel (135, 11).
    const auto device = [ratio](int x) { return QPoint(int((x + 0.5) * ratio), int(5.5 * ratio)); };
    const QColor lineColour(red.red, red.green, red.blue);
    // The line stands at 1000 / 15 = 66.67 pixels. Rounded it falls in column 67; cut off it would
    // fall in 66, which the next check rules out.
    QCOMPARE(shown.pixelColor(device(67)), lineColour);
    QVERIFY(shown.pixelColor(device(66)) != lineColour);
}

ELLITTICO_UI_TEST_MAIN(FormBuilderTest)
#include "form_builder_test.moc"
