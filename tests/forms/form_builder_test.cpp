// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/windows/form_builder.h"
#include "forms/windows/form_client_area.h"
#include "forms/windows/form_controls.h"
#include "forms/windows/form_table.h"
#include "forms_test_fixture.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace forms;

// The tiny window's controls, in an order of their own.
enum class Tiny { Start, First, Second, Deep, Count };

// Keys without Count are no window's keys.
enum class WithoutCount { Only };
// Both answers are checked, as a concept that accepted everything would pass this line alone.
static_assert(ControlKeys<Tiny>);
static_assert(!ControlKeys<WithoutCount>);

constexpr RgbColour red{255, 0, 0};
constexpr RgbColour blue{0, 0, 255};

// clang-format off
constexpr FormElement<Tiny> frameRows[]{
    // Places in a frame count from its corner. Holder lies 1200 twips down, 80 pixels at 15 twips
    // to the pixel, so this label covers rows 100 to 116 of the window and the line, 375 twips
    // into the frame, crosses it at row 105.
    LabelRow{"Inside", {150, 300, 900, 255}, "", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    // Above the label it overlaps.
    LineRow{"Mark", 150, 375, 1200, 375, red},
    {Tiny::Deep, ButtonRow{"Deep", {1050, 600, 300, 240}, "", 3}},
};

// A small window: an outline under a label that overlaps it, a line over the label, then three
// controls whose tab indices run against their order in the table, and a frame with a control.
constexpr FormElement<Tiny> tinyRows[]{
    // In pixels the square is 40 wide and high, the label covers columns 10 to 69 and rows 10 to
    // 39, and the line runs along row 20. The points in laterRowsLieAbove_data are chosen from
    // these numbers, so moving a row means moving them too.
    OutlineRow{"Square", {0, 0, 600, 600}, 1, red},
    LabelRow{"Over", {150, 150, 900, 450}, "", Qt::AlignLeft, SystemColour::ButtonText, defaultFormFont},
    LineRow{"Across", 0, 300, 1200, 300, blue},
    {Tiny::Second, TextBoxRow{"Second", {1500, 0, 600, 300}, "b", BoxLook::Input, Qt::AlignLeft, 2, "second"}},
    {Tiny::First, TextBoxRow{"First", {1500, 450, 600, 300}, "a", BoxLook::Output, Qt::AlignLeft, 1, "first"}},
    {Tiny::Start, ButtonRow{"Start", {1500, 900, 600, 300}, "go", 0}},
    {FrameRow{"Holder", {0, 1200, 1500, 900}, ""}, frameRows},
};

// Rows whose keys disagree with Tiny: a window's controls cannot be taken from them.
constexpr FormElement<Tiny> twiceTheSameKey[]{
    {Tiny::First, TextBoxRow{"One", {0, 0, 300, 300}, "", BoxLook::Input, Qt::AlignLeft, 0, nullptr}},
    {Tiny::First, TextBoxRow{"Two", {300, 0, 300, 300}, "", BoxLook::Input, Qt::AlignLeft, 1, nullptr}},
    {Tiny::Second, TextBoxRow{"Three", {600, 0, 300, 300}, "", BoxLook::Input, Qt::AlignLeft, 2, nullptr}},
    {Tiny::Start, ButtonRow{"Go", {0, 300, 300, 300}, "", 3}},
    {Tiny::Deep, ButtonRow{"Deep", {300, 300, 300, 300}, "", 4}},
};
// Second has no row here, while the other keys have one each.
constexpr FormElement<Tiny> keyMissing[]{
    {Tiny::First, TextBoxRow{"One", {0, 0, 300, 300}, "", BoxLook::Input, Qt::AlignLeft, 0, nullptr}},
    {Tiny::Start, ButtonRow{"Go", {0, 300, 300, 300}, "", 2}},
    {Tiny::Deep, ButtonRow{"Deep", {300, 300, 300, 300}, "", 3}},
};
// The frame's own rows count as much as any: Deep is carried twice.
constexpr FormElement<Tiny> twiceThroughAFrame[]{
    {Tiny::Second, TextBoxRow{"Second", {1500, 0, 600, 300}, "b", BoxLook::Input, Qt::AlignLeft, 2, "second"}},
    {Tiny::First, TextBoxRow{"First", {1500, 450, 600, 300}, "a", BoxLook::Output, Qt::AlignLeft, 1, "first"}},
    {Tiny::Start, ButtonRow{"Start", {1500, 900, 600, 300}, "go", 0}},
    {Tiny::Deep, ButtonRow{"Deep", {0, 300, 300, 300}, "", 4}},
    {FrameRow{"Holder", {0, 1200, 1500, 900}, ""}, frameRows},
};
// The last field names the menu an item belongs to, null for one at the top level. No row is
// called "nowhere".
constexpr MenuElement<Tiny> itemWithoutItsMenu[]{
    MenuRow{"item", "Item", MenuKind::Command, "nowhere"},
};
// The menu exists but comes after its item; a parent has to be listed first.
constexpr MenuElement<Tiny> itemBeforeItsMenu[]{
    MenuRow{"item", "Item", MenuKind::Command, "menu"},
    MenuRow{"menu", "Menu", MenuKind::DropDown, nullptr},
};
// The parent exists and comes first, but it is a command, which cannot hold items.
constexpr MenuElement<Tiny> itemInACommand[]{
    MenuRow{"command", "Command", MenuKind::Command, nullptr},
    MenuRow{"item", "Item", MenuKind::Command, "command"},
};
// clang-format on

constexpr WindowSettings tinySettings{"Tiny", "tiny", {0, 0, 2400, 2400}, ""};
// A constant at namespace scope, so that it can serve both as the template argument of
// FormControls and in the static_asserts below.
constexpr FormTable<Tiny> tinyTable{tinySettings, tinyRows};

// Each key's kind is its row's.
static_assert(kindOf(tinyTable, Tiny::Start) == ControlKind::Button);
static_assert(kindOf(tinyTable, Tiny::First) == ControlKind::TextBox);
// Deep is only in frameRows, so this also shows that the search goes into frames.
static_assert(kindOf(tinyTable, Tiny::Deep) == ControlKind::Button);
static_assert(agreesWithKeys(tinyTable));
// All four keys are present in these rows, so it is the repeat of First that must be refused.
static_assert(!agreesWithKeys(FormTable<Tiny>{tinySettings, twiceTheSameKey}));
static_assert(!agreesWithKeys(FormTable<Tiny>{tinySettings, keyMissing}));
static_assert(!agreesWithKeys(FormTable<Tiny>{tinySettings, twiceThroughAFrame}));
// The rows are tinyRows, which pass without a menu, so the refusal here and in the next two can
// come only from the menu.
static_assert(!agreesWithKeys(FormTable<Tiny>{tinySettings, tinyRows, itemWithoutItsMenu}));
static_assert(!agreesWithKeys(FormTable<Tiny>{tinySettings, tinyRows, itemBeforeItsMenu}));
static_assert(!agreesWithKeys(FormTable<Tiny>{tinySettings, tinyRows, itemInACommand}));

// A menu item is a control of its own kind, and its key counts as a row's.
enum class WithMenu { Open, Count };
// clang-format off
constexpr MenuElement<WithMenu> openMenu[]{
    MenuRow{"file", "File", MenuKind::DropDown, nullptr},
    {WithMenu::Open, MenuRow{"open", "Open", MenuKind::Command, "file"}},
};
// Both items have a valid place, "again" being at the top level, so only the key carried twice is
// wrong.
constexpr MenuElement<WithMenu> openTwice[]{
    MenuRow{"file", "File", MenuKind::DropDown, nullptr},
    {WithMenu::Open, MenuRow{"open", "Open", MenuKind::Command, "file"}},
    {WithMenu::Open, MenuRow{"again", "Again", MenuKind::Command, nullptr}},
};
// clang-format on
static_assert(kindOf(FormTable<WithMenu>{tinySettings, {}, openMenu}, WithMenu::Open) ==
              ControlKind::MenuItem);
// With no rows at all, the menu alone accounts for the one key.
static_assert(agreesWithKeys(FormTable<WithMenu>{tinySettings, {}, openMenu}));
static_assert(!agreesWithKeys(FormTable<WithMenu>{tinySettings, {}, openTwice}));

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
    void keysReachTheirControls();
    void lengthsRoundToTheNearestPixel_data();
    void lengthsRoundToTheNearestPixel();

private:
    std::unique_ptr<FormClientArea> m_area;
    // Needs an area to be built on, so it stays empty until init has made one. Declared after
    // m_area, it is also destroyed before it.
    std::optional<FormControls<tinyTable>> m_controls;
};

void FormBuilderTest::init() {
    m_area = std::make_unique<FormClientArea>(tinyTable.settings,
                                              forms::test::testWindows().cachePrefix);
    m_controls.emplace(*m_area);
    m_area->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
}

void FormBuilderTest::cleanup() {
    // The controls go before the area they were built on; the other way round they could refer to
    // widgets already deleted.
    m_controls.reset();
    m_area.reset();
}

void FormBuilderTest::laterRowsLieAbove_data() {
    const QColor face = QApplication::palette().color(QPalette::Button);
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QColor>("colour");

    // 600 twips make 40 pixels, so column 39 is the square's right edge; row 5 is above the label,
    // which starts at row 10.
    QTest::newRow("the outline where nothing lies on it")
        << QPoint(39, 5) << QColor(red.red, red.green, red.blue);
    QTest::newRow("the label over the outline") << QPoint(39, 15) << face;
    QTest::newRow("the line over the label")
        << QPoint(30, 20) << QColor(blue.red, blue.green, blue.blue);
    // Column 5 lies left of the label, which starts at column 10, and clear of the square's edge,
    // so only the line can colour it.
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
    // The places are in logical pixels and the grabbed image in device pixels: at a ratio of 2,
    // (39, 5) is read at (78, 10).
    const QPoint device(int(place.x() * ratio), int(place.y() * ratio));
    QCOMPARE(shown.pixelColor(device), colour);
}

void FormBuilderTest::widgetsStackInTableOrder() {
    QStringList named;
    // Qt keeps children() in stacking order, the last on top, since raising or lowering a widget
    // moves it within this list. Only direct children are in it, so Inside and Deep, which belong
    // to the frame, do not appear.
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
    QCOMPARE(m_area->findChild<QLabel*>(QStringLiteral("Inside"))->parentWidget()->objectName(),
             QStringLiteral("Holder"));
}

void FormBuilderTest::tabOrderFollowsTheTabIndices() {
    // Key clicks below go to the focus widget, and there is one only in an active window. The wait
    // then confirms that the focus begins at Start, whose tab index is 0.
    QApplication::setActiveWindow(m_area.get());
    auto* start = m_area->findChild<QPushButton*>(QStringLiteral("Start"));
    QVERIFY(start);
    QTRY_COMPARE(QApplication::focusWidget(), start);
    QStringList visited;
    // Three steps visit the other controls by index, First 1, Second 2 and Deep 3 inside the
    // frame, and the fourth wraps round to Start. The table lists Second before First, so a tab
    // order taken from the table would fail.
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        visited << focus->objectName();
    }
    QCOMPARE(visited, (QStringList{u"First"_s, u"Second"_s, u"Deep"_s, u"Start"_s}));
}

void FormBuilderTest::keysReachTheirControls() {
    const FormControls<tinyTable>& controls = *m_controls;
    QCOMPARE(controls.get<Tiny::Second>().objectName(), QStringLiteral("Second"));
    QCOMPARE(controls.get<Tiny::First>().objectName(), QStringLiteral("First"));
    QCOMPARE(controls.get<Tiny::Start>().objectName(), QStringLiteral("Start"));
    // The accessible name comes from the last field of the row, not from its name: "first" against
    // "First".
    QCOMPARE(controls.get<Tiny::First>().accessibleName(), QStringLiteral("first"));
    // A frame's control is reached as any other.
    QCOMPARE(controls.get<Tiny::Deep>().objectName(), QStringLiteral("Deep"));
    QCOMPARE(controls.get<Tiny::Deep>().parentWidget()->objectName(), QStringLiteral("Holder"));
}

namespace {

// The window asks for none of its rows by a key.
enum class NoKeys { Count };

// Each label placed and sized by the same length, named after it; a line down at 1000 twips.
// clang-format off
constexpr FormElement<NoKeys> roundingRows[]{
    // The name is also how lengthsRoundToTheNearestPixel finds a label, so it must match the text
    // in the data rows.
    LabelRow{.name = "7", .place = {7, 7, 7, 7}, .caption = "", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "8", .place = {8, 8, 8, 8}, .caption = "", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "15", .place = {15, 15, 15, 15}, .caption = "", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "1000", .place = {1000, 1000, 1000, 1000}, .caption = "", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "1005", .place = {1005, 1005, 1005, 1005}, .caption = "", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "1012", .place = {1012, 1012, 1012, 1012}, .caption = "", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LabelRow{.name = "1013", .place = {1013, 1013, 1013, 1013}, .caption = "", .alignment = Qt::AlignLeft, .textColour = SystemColour::ButtonText, .font = defaultFormFont},
    LineRow{.name = "Down", .x1 = 1000, .y1 = 0, .x2 = 1000, .y2 = 600, .colour = red},
};
// clang-format on

constexpr FormTable<NoKeys> roundingTable{.settings = {.name = "Rounding",
                                                       .caption = "rounding",
                                                       .client = {0, 0, 2400, 2400},
                                                       .icon = ""},
                                          .rows = roundingRows};

} // namespace

void FormBuilderTest::lengthsRoundToTheNearestPixel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("pixels");

    // At 15 twips to the pixel, 7 twips are 0.47 of a pixel and give 0. This label has no size at
    // all, but it can still be found by name and its geometry read.
    QTest::newRow("7 twips, under half a pixel") << "7" << 0;
    QTest::newRow("8 twips, over half a pixel") << "8" << 1;
    QTest::newRow("15 twips, one pixel") << "15" << 1;
    // 1000 / 15 is 66.67, which cutting off the fraction would make 66.
    QTest::newRow("1000 twips, two thirds past 66 pixels") << "1000" << 67;
    QTest::newRow("1005 twips, 67 pixels") << "1005" << 67;
    // 1012 / 15 is 67.47 and 1013 / 15 is 67.53: one twip apart, they fall on either side of the
    // half.
    QTest::newRow("1012 twips, under half past 67") << "1012" << 67;
    QTest::newRow("1013 twips, over half past 67") << "1013" << 68;
}

// A length between two pixels takes the nearer one, wherever it lies: in a widget's place and
// size, and in a drawn line.
void FormBuilderTest::lengthsRoundToTheNearestPixel() {
    QFETCH(QString, label);
    QFETCH(int, pixels);

    // Made from roundingTable for this test alone; the area init built plays no part. Declared
    // before the controls, it outlives them.
    FormClientArea area(roundingTable.settings, forms::test::testWindows().cachePrefix);
    const FormControls<roundingTable> controls(area);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    const auto* placed = area.findChild<const QLabel*>(label);
    QVERIFY(placed);
    // The four lengths are equal in twips, so x, y, width and height must all round alike.
    QCOMPARE(placed->geometry(), QRect(pixels, pixels, pixels, pixels));

    const QImage shown = area.grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    // Aims at the middle of a logical pixel, so that a fractional ratio still lands inside it: at
    // 1.5, column 67 is read at int(101.25), or 101. Row 5 is well within the line, which is 40
    // pixels long.
    const auto device = [ratio](int x) { return QPoint(int((x + 0.5) * ratio), int(5.5 * ratio)); };
    const QColor lineColour(red.red, red.green, red.blue);
    // Column 67 must be the line and column 66 must not, so a line placed by cutting off the
    // fraction, or one spreading to the left, would fail.
    QCOMPARE(shown.pixelColor(device(67)), lineColour);
    QVERIFY(shown.pixelColor(device(66)) != lineColour);
}

ELLITTICO_FORMS_TEST_MAIN(FormBuilderTest)
#include "form_builder_test.moc"
