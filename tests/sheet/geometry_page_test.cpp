// The Geometry page: the quick picks, the shape and its labels, the ranges of
// the dimensions and the conversion when the length unit changes, outside
// or inside measures and the water below the top.

#include <QComboBox>
#include <QTest>

#include "PagesTest.h"
#include "SampleTanks.h"
#include "core/Units.h"
#include "platform/FieldReader.h"

namespace {

using CaseTable::PrintTo;

class GeometryTest : public PagesTest {
protected:
    void AddQuickPick(int shape, const char *name, double length, double width, double height, double wall)
    {
        QuickPick pick;
        ASSERT_TRUE(pick.set(shape, name, length, width, height, wall));
        AppendQuickPick(pick);
    }
    QComboBox *QuickPickBox() const { return Find<QComboBox>(1, "quickPick"); }
};

TEST_F(GeometryTest, EmptyCatalogueListsOnlyQuickPickWithNothingChosen)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    ASSERT_EQ(QuickPickBox()->count(), 1);
    EXPECT_EQ(QuickPickBox()->itemText(0).toStdString(), "Quick Pick");
    EXPECT_EQ(QuickPickBox()->currentIndex(), -1);
    emit QuickPickBox()->activated(0);
    EXPECT_FALSE(host.document().isModified());
}

TEST_F(GeometryTest, QuickPickFillsTheRecordAndShowsItInTheDisplayUnit)
{
    AddQuickPick(0, "Twenty", 0.6, 0.3, 0.4, 0.005);
    AddQuickPick(2, "Round", 0.5, 0.25, 0.6, 0.01);
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    EXPECT_EQ(QuickPickBox()->count(), 3);
    EXPECT_EQ(QuickPickBox()->currentIndex(), 0);

    emit QuickPickBox()->activated(0);
    EXPECT_FALSE(host.document().isModified()) << "choosing \"Quick Pick\" changes nothing";

    emit QuickPickBox()->activated(2);
    EXPECT_EQ(codeOf(host.document().tank().shape), 2);
    EXPECT_EQ(host.document().tank().length, 0.5);
    EXPECT_EQ(host.document().tank().width, 0.25);
    EXPECT_EQ(host.document().tank().height, 0.6);
    EXPECT_EQ(host.document().tank().wallThickness, 0.01);
    EXPECT_TRUE(host.document().isModified());
    EXPECT_EQ(Str(1, "editLength"), "19.6850393701");
    EXPECT_TRUE(Checked(1, "radioCircular"));
    EXPECT_EQ(Str(1, "labelFirst"), "Diam&eter:");
    EXPECT_FALSE(Find<QLineEdit>(1, "editWidth")->isEnabled());
    EXPECT_EQ(QuickPickBox()->currentIndex(), 0);
}

// With the list closed, the arrow keys walk the catalogue without taking
// anything; Enter takes the entry shown, as a click in the open list does.
TEST_F(GeometryTest, QuickPickArrowsWalkTheClosedListAndEnterTakesTheEntry)
{
    AddQuickPick(0, "Twenty", 0.6, 0.3, 0.4, 0.005);
    AddQuickPick(0, "Thirty", 0.75, 0.3, 0.45, 0.006);
    AddQuickPick(2, "Round", 0.5, 0.25, 0.6, 0.01);
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    QComboBox *list = QuickPickBox();
    list->setFocus(Qt::TabFocusReason);
    const Tank before = host.document().tank();
    for (int step = 1; step <= 3; ++step) {
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->currentIndex(), step);
    }
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->currentText(), QStringLiteral("Thirty"));
    EXPECT_EQ(host.document().tank(), before) << "walking takes nothing";
    EXPECT_FALSE(host.document().isModified());

    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(host.document().tank().length, 0.75);
    EXPECT_EQ(host.document().tank().height, 0.45);
    EXPECT_TRUE(host.document().isModified());
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_TRUE(desktop.messages.empty());
}

struct ShapeCase {
    const char *name;
    const char *button;
    std::string first, second, hint;
    bool widthEnabled;
};

class GeometryShapeTest : public GeometryTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(GeometryShapeTest, ShapeSetsLabelsHintAndWidthButKeepsTheWidth)
{
    const ShapeCase &c = GetParam();
    EditTank([&](Tank &tank) {
        tank.width = 0.3;
        tank.shape = Shape{1};
    });
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    Click(1, c.button);
    EXPECT_EQ(Str(1, "labelFirst"), c.first);
    EXPECT_EQ(Str(1, "labelSecond"), c.second);
    EXPECT_EQ(Hint(1), c.hint);
    EXPECT_EQ(Find<QLineEdit>(1, "editWidth")->isEnabled(), c.widthEnabled);
    sheet->commitPages();
    EXPECT_NEAR(host.document().tank().width, 0.3, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, GeometryShapeTest,
    ::testing::Values(ShapeCase{"Rectangular", "radioRectangular", "L&ength:", "Wi&dth:", RectangularHint,
                                true},
                      ShapeCase{"Hexagonal", "radioHexagonal", "Diam&eter:", "Unused:", HexagonalHint, false},
                      ShapeCase{"Circular", "radioCircular", "Diam&eter:", "Unused:", CircularHint, false}),
    CaseTable::Name());

TEST_F(GeometryTest, ShapeClickMarksModifiedOnlyForANewShape)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    Click(1, "radioRectangular");
    EXPECT_FALSE(host.document().isModified());
    Click(1, "radioHexagonal");
    EXPECT_TRUE(host.document().isModified());
    EXPECT_EQ(codeOf(host.document().tank().shape), 1) << "the click wrote the record";
}

TEST_F(GeometryTest, ShapeClickKeepsTypedDimensions)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    Type(1, "editLength", QStringLiteral("36"));
    Click(1, "radioHexagonal");
    EXPECT_EQ(Str(1, "editLength"), "36");
    EXPECT_EQ(Str(1, "labelFirst"), "Diam&eter:");
}

TEST_F(GeometryTest, ShapeClickWithAnUnreadableFieldIsRefused)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    Type(1, "editLength", QStringLiteral("36"));
    Type(1, "editWall", QStringLiteral("0"));
    host.document().setModified(false);
    Click(1, "radioCircular");
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number between 0.0001 and 10000."});
    EXPECT_TRUE(Checked(1, "radioRectangular"));
    EXPECT_FALSE(Checked(1, "radioCircular"));
    EXPECT_EQ(Str(1, "labelFirst"), "L&ength:");
    EXPECT_EQ(Str(1, "editWall"), "0") << "the text stays for the user to correct";
    EXPECT_EQ(Str(1, "editLength"), "36");
    EXPECT_FALSE(host.document().isModified());
}

// A circular tank's width is out of sight in its disabled edit, yet it is
// read; once it is out of range only the Rectangular button can bring it
// back into reach, so that click is not refused.
TEST_F(GeometryTest, ShapeClickRevealsAnUnreachableWidthInsteadOfRefusing)
{
    setUnits(Meters, Fahrenheit);
    EditTank([&](Tank &tank) {
        tank.shape = Shape{2};
        tank.width = 10.5;
    });
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    setUnits(Millimeters, Fahrenheit);
    ASSERT_FALSE(sheet->setActivePage(2));

    Click(1, "radioRectangular");
    EXPECT_EQ(desktop.MessageTexts(), QStringList(2, "Please enter a number between 0 and 10000."));
    EXPECT_TRUE(Checked(1, "radioRectangular"));
    auto *width = Find<QLineEdit>(1, "editWidth");
    EXPECT_TRUE(width->isEnabled());
    EXPECT_EQ(width->text().toStdString(), "10500");
    EXPECT_EQ(width->selectedText(), width->text());
    Type(1, "editWidth", QStringLiteral("300"));
    EXPECT_TRUE(sheet->setActivePage(2));
}

struct RangeCase {
    const char *name;
    const char *edit;
    const char *text;
    const char *message; // empty: the page may be left
};

class GeometryRangeTest : public GeometryTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(GeometryRangeTest, LeavingTestsTheRange)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    Type(1, GetParam().edit, QString::fromLatin1(GetParam().text));
    const bool left = sheet->setActivePage(2);
    const std::string message = GetParam().message;
    EXPECT_EQ(left, message.empty());
    EXPECT_EQ(desktop.MessageTexts().join(QLatin1Char('|')).toStdString(), message);
}

INSTANTIATE_TEST_SUITE_P(Fields, GeometryRangeTest,
                         ::testing::Values(RangeCase{"WallOfZeroFails", "editWall", "0",
                                                     "Please enter a number between 0.0001 and 10000."},
                                           RangeCase{"WallAtItsMinimumPasses", "editWall", "0.0001", ""},
                                           RangeCase{"HeightOfZeroPasses", "editHeight", "0", ""},
                                           RangeCase{"LengthAboveMaximumFails", "editLength", "10000.5",
                                                     "Please enter a number between 0 and 10000."},
                                           RangeCase{"NegativeWidthFails", "editWidth", "-1",
                                                     "Please enter a number between 0 and 10000."}),
                         CaseTable::Name());

TEST_F(GeometryTest, UnitChangeConvertsShownValuesAndRelabels)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    Type(1, "editLength", QStringLiteral("36"));
    EXPECT_EQ(Str(1, "labelLengthUnit"), "in");
    host.document().setModified(false);
    setUnits(Centimeters, Fahrenheit);
    EXPECT_EQ(Str(1, "editLength"), "91.4399999999012");
    for (const char *label : {"labelLengthUnit", "labelWidthUnit", "labelHeightUnit", "labelWallUnit"})
        EXPECT_EQ(Str(1, label), "cm") << label;
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(host.document().isModified());
}

// A page never shown reads nothing on a unit change; once shown, it shows
// the record in the new unit.
TEST_F(GeometryTest, UnitChangeOnAPageNeverShownOnlyRelabelsIt)
{
    EditTank([&](Tank &tank) { tank.length = 0.9144; });
    MakeSheet();
    setUnits(Centimeters, Fahrenheit);
    EXPECT_TRUE(Str(1, "editLength").empty());
    EXPECT_EQ(Str(1, "labelWallUnit"), "cm");
    EXPECT_EQ(host.document().tank().length, 0.9144);
    ASSERT_TRUE(sheet->setActivePage(1));
    EXPECT_EQ(Str(1, "editLength"), "91.44");
}

TEST_F(GeometryTest, ValueOutOfRangeAfterAUnitChangeFailsTheNextRead)
{
    setUnits(Meters, Fahrenheit);
    EditTank([&](Tank &tank) { tank.length = 10.5; });
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    setUnits(Millimeters, Fahrenheit);
    EXPECT_EQ(Str(1, "editLength"), "10500");
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(sheet->setActivePage(2));
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number between 0 and 10000."});
}

const Choices Hexagonal{0, 0, 1, 0};

const HintCase HintCases[] = {
    {"Hint200RectangularClickedOnAHexagonalTank", Hexagonal, 1, "radioRectangular", RectangularHint},
    {"Hint201HexagonalClicked", {}, 1, "radioHexagonal", HexagonalHint},
    {"Hint202CircularClicked", {}, 1, "radioCircular", CircularHint},
};

INSTANTIATE_TEST_SUITE_P(Pages, HintTest, ::testing::ValuesIn(HintCases), CaseTable::Name());

// No rows for the choice table: ShapeClickMarksModifiedOnlyForANewShape covers the shape buttons.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ChoiceModifiedTest);

INSTANTIATE_TEST_SUITE_P(
    Pages, TabOrderTest,
    ::testing::Values(TabOrderCase{"Geometry", 1, nullptr,
                                   "quickPick radioRectangular measuredFrom editLength editWidth editHeight "
                                   "editWall editGap btnNext btnPrev"},
                      TabOrderCase{"GeometryCircularSkipsTheWidth", 1, "radioCircular",
                                   "quickPick radioCircular measuredFrom editLength editHeight editWall "
                                   "editGap btnNext btnPrev"}),
    CaseTable::Name());

} // namespace
namespace {

// Outside measures, worked by hand from the walls: a rectangular tank is
// L + 2T by W + 2T by H + T, a circular one D + 2T across, a hexagonal one
// D + 4T / sqrt(3) from corner to corner, each H + T high.
struct OutsideCase {
    const char *name;
    Tank tank;
    int lengthUnit;
    const char *length, *width, *height; // outside, as the page shows them
    const char *inside;                  // the line under them
};

class OutsideEntryTest : public GeometryTest, public ::testing::WithParamInterface<OutsideCase> {
protected:
    void ChooseEntry(int index)
    {
        auto *box = Find<QComboBox>(1, "measuredFrom");
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

TEST_P(OutsideEntryTest, TheSameTankEitherWay)
{
    const OutsideCase &c = GetParam();
    setUnits(c.lengthUnit, Fahrenheit);
    EditTank([&](Tank &tank) { tank = c.tank; });
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    EXPECT_FALSE(Find<QLabel>(1, "labelInside")->isVisible());

    ChooseEntry(1);
    EXPECT_EQ(host.document().tank().entry, MeasureEntry::Outside);
    EXPECT_TRUE(host.document().isModified());
    EXPECT_EQ(Str(1, "editLength"), c.length);
    EXPECT_EQ(Str(1, "editHeight"), c.height);
    if (c.tank.shape == Shape::Rectangular) {
        EXPECT_EQ(Str(1, "editWidth"), c.width);
    }
    EXPECT_EQ(Str(1, "labelInside"), c.inside);
    // Left as shown, the measures read back as the very record.
    ASSERT_TRUE(sheet->commitPages());
    Tank expected = c.tank;
    expected.entry = MeasureEntry::Outside;
    EXPECT_EQ(host.document().tank(), expected);

    // Typed in from scratch, they give the same record to the micrometre
    // the tank file keeps.
    EditTank([](Tank &tank) { tank.length = tank.width = tank.height = 0.0; });
    sheet->page(1)->showValues();
    Type(1, "editLength", QLatin1String(c.length));
    Type(1, "editWidth", QLatin1String(c.width));
    Type(1, "editHeight", QLatin1String(c.height));
    ASSERT_TRUE(sheet->commitPages());
    EXPECT_NEAR(host.document().tank().length, c.tank.length, 1e-9);
    EXPECT_NEAR(host.document().tank().width, c.tank.width, 1e-9);
    EXPECT_NEAR(host.document().tank().height, c.tank.height, 1e-9);

    // Back to inside: the same tank, shown the other way.
    ChooseEntry(0);
    EXPECT_EQ(host.document().tank().entry, MeasureEntry::Inside);
    EXPECT_EQ(Str(1, "editHeight"),
              FieldReader::formatNumber(Units::lengthFromMeters(host.document().tank().height, c.lengthUnit))
                  .toStdString());
    EXPECT_TRUE(desktop.messages.empty());
}

const OutsideCase OutsideCases[] = {
    {"RectangularInInches", Samples::Rectangular(), Inches, "48.787401574804", "13.787401574804",
     "21.393700787402", "Inside: 48.00 \u00D7 13.00 \u00D7 21.00 in"},
    {"HexagonalInCentimetres", Samples::Hexagonal(), Centimeters, "63.8929393674833", "", "77.47",
     "Inside: 60.96 \u00D7 76.20 cm"},
    {"CircularInMillimetres", Samples::CircularBrackish(), Millimeters, "616", "", "508",
     "Inside: 600.00 \u00D7 500.00 mm"},
};

INSTANTIATE_TEST_SUITE_P(Tanks, OutsideEntryTest, ::testing::ValuesIn(OutsideCases), CaseTable::Name());

// 47 x 12 x 20.55 in outside around walls of 0.3 in: 46.40 x 11.40 x 20.25
// inside. Thicker walls keep the outside and take from the inside.
TEST_F(GeometryTest, OutsideMeasuresKeepTheirPlaceWhenTheWallChanges)
{
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    auto *box = Find<QComboBox>(1, "measuredFrom");
    box->setCurrentIndex(1);
    emit box->activated(1);
    Type(1, "editLength", QStringLiteral("47"));
    Type(1, "editWidth", QStringLiteral("12"));
    Type(1, "editHeight", QStringLiteral("20.55"));
    Type(1, "editWall", QStringLiteral("0.3"));
    EXPECT_EQ(Str(1, "labelInside"), "Inside: 46.40 \u00D7 11.40 \u00D7 20.25 in");
    ASSERT_TRUE(sheet->commitPages());
    EXPECT_NEAR(host.document().tank().length, 46.4 * Samples::Inch, 1e-12);
    EXPECT_NEAR(host.document().tank().height, 20.25 * Samples::Inch, 1e-12);

    Type(1, "editWall", QStringLiteral("0.5"));
    ASSERT_TRUE(sheet->commitPages());
    EXPECT_EQ(Str(1, "editLength"), "47");
    EXPECT_NEAR(host.document().tank().length, 46.0 * Samples::Inch, 1e-12);
    EXPECT_NEAR(host.document().tank().width, 11.0 * Samples::Inch, 1e-12);
    EXPECT_NEAR(host.document().tank().height, 20.05 * Samples::Inch, 1e-12);

    // Walls that take it all: refused, with a message of its own.
    Type(1, "editWidth", QStringLiteral("1"));
    desktop.answers.push_back(Desktop::Answer::Ok);
    EXPECT_FALSE(sheet->commitPages());
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"These outside measures leave nothing inside the walls."});
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(1, "editWidth"));
    EXPECT_NEAR(host.document().tank().width, 11.0 * Samples::Inch, 1e-12) << "the record as it was";
}

// 0.6 x 0.3 x 0.4 m inside 5 mm walls: 610 x 310 x 405 mm outside.
TEST_F(GeometryTest, AQuickPickShowsItsSizesTheWayChosen)
{
    AddQuickPick(0, "Twenty", 0.6, 0.3, 0.4, 0.005);
    setUnits(Millimeters, Fahrenheit);
    EditTank([](Tank &tank) { tank.entry = MeasureEntry::Outside; });
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    emit QuickPickBox()->activated(1);
    EXPECT_EQ(Str(1, "editLength"), "610");
    EXPECT_EQ(Str(1, "editWidth"), "310");
    EXPECT_EQ(Str(1, "editHeight"), "405");
    EXPECT_EQ(host.document().tank().length, 0.6);
}

// How far below the top the water stands: 0 by default, at least 0 and less
// than the height.
TEST_F(GeometryTest, WaterBelowTheTop)
{
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    EXPECT_EQ(Str(1, "editGap"), "0");
    ASSERT_TRUE(sheet->commitPages()) << "a new tank, 0 high, takes a gap of 0";
    Type(1, "editHeight", QStringLiteral("21"));
    const struct {
        const char *typed;
        const char *message; // empty: taken
    } rows[] = {
        {"21", "The water must stand less than the height below the top."},
        {"-0.5", "Please enter a number between 0 and 10000."},
        {"x", "Please enter a number."},
        {"1", ""},
    };
    for (const auto &row : rows) {
        desktop.messages.clear();
        Type(1, "editGap", QLatin1String(row.typed));
        if (*row.message)
            desktop.answers.push_back(Desktop::Answer::Ok);
        EXPECT_EQ(sheet->commitPages(), !*row.message) << row.typed;
        EXPECT_EQ(desktop.MessageTexts().join(QString()).toStdString(), row.message) << row.typed;
        if (*row.message) {
            EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(1, "editGap")) << row.typed;
        }
    }
    EXPECT_NEAR(host.document().tank().waterGap, Samples::Inch, 1e-15);
}

} // namespace
