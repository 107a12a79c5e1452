#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>

#include "CaseTable.h"
#include "PagesFixture.h"

namespace {

using CaseTable::PrintTo;

// The choices of a tank that the tests vary; the rest is the new tank.
struct Choices {
    // The numbers are the codes kept in the record. Water is 0 fresh, 1 brackish, 2 salt; material
    // 0 glass, 1 acrylic; shape 0 rectangular, 1 hexagonal, 2 circular. Among the substrates 0 is
    // large rock, 3 sand and 4 crushed coral.
    int water = 0, material = 0, shape = 0, substrate = 0;
};

class PagesTest : public PagesFixture {
public:
    void Choose(const Choices &choices)
    {
        EditTank([&](Tank &tank) {
            tank.m_waterType = choices.water;
            tank.m_material = choices.material;
            tank.m_shape = choices.shape;
            tank.m_substrate = choices.substrate;
        });
    }
    bool Checked(int page, const char *button) const
    {
        return Find<QAbstractButton>(page, button)->isChecked();
    }
    std::string Str(int page, const char *name) const { return text(page, name).toStdString(); }
};

// Type and material

TEST_F(PagesTest, TypePageHintFollowsTheOrderOfCalls)
{
    // The page is first shown when the sheet is made, from its initial
    // values; the load that follows leaves the material's hint.
    sheet = std::make_unique<TankSheet>(host);
    EXPECT_EQ(Hint(0), FreshHint) << "after the first show";
    sheet->loadAllPages();
    EXPECT_EQ(Hint(0), GlassHint) << "after the new tank is loaded";

    EditTank([&](Tank &tank) {
        tank.m_waterType = 2;
        tank.m_material = 1;
    });
    sheet->loadAllPages();
    EXPECT_EQ(Hint(0), AcrylicHint) << "after a load";
    EXPECT_TRUE(Checked(0, "radioSaltwater"));
    EXPECT_TRUE(Checked(0, "radioAcrylic"));

    sheet->commitPages();
    EXPECT_EQ(Hint(0), SaltHint) << "after a commit";

    Click(0, "radioBrackish");
    EXPECT_EQ(Hint(0), BrackishHint) << "after a click";
}

TEST_F(PagesTest, TypePageClickChangesTheRecordOnlyWhenCommitted)
{
    MakeSheet();
    Click(0, "radioFreshwater");
    EXPECT_FALSE(host.document().isModified()) << "the record already says fresh water";
    EXPECT_EQ(Hint(0), FreshHint);

    Click(0, "radioBrackish");
    EXPECT_TRUE(host.document().isModified());
    EXPECT_EQ(Hint(0), BrackishHint);
    EXPECT_EQ(host.document().tank().m_waterType, 0);
    sheet->commitPages();
    EXPECT_EQ(host.document().tank().m_waterType, 1);
}

TEST_F(PagesTest, TypePageLoadsUnsetCodesWithNoButtonChecked)
{
    MakeSheet();
    Click(0, "radioAcrylic");
    EditTank([&](Tank &tank) {
        tank.m_waterType = -1;
        tank.m_material = -1;
    });
    sheet->loadAllPages();
    for (const char *button :
         {"radioFreshwater", "radioBrackish", "radioSaltwater", "radioGlass", "radioAcrylic"})
        EXPECT_FALSE(Checked(0, button)) << button;
    EXPECT_EQ(Hint(0), AcrylicHint) << "the hint stays as it was";
    sheet->commitPages();
    EXPECT_EQ(host.document().tank().m_waterType, -1);
    EXPECT_EQ(host.document().tank().m_material, -1);
}

// Geometry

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
    EXPECT_EQ(host.document().tank().m_shape, 2);
    EXPECT_EQ(host.document().tank().m_length, 0.5);
    EXPECT_EQ(host.document().tank().m_width, 0.25);
    EXPECT_EQ(host.document().tank().m_height, 0.6);
    EXPECT_EQ(host.document().tank().m_wallThickness, 0.01);
    EXPECT_TRUE(host.document().isModified());
    EXPECT_EQ(Str(1, "editLength"), "19.6850393701");
    EXPECT_TRUE(Checked(1, "radioCircular"));
    EXPECT_EQ(Str(1, "labelFirst"), "Diam&eter:");
    EXPECT_FALSE(Find<QLineEdit>(1, "editWidth")->isEnabled());
    EXPECT_EQ(QuickPickBox()->currentIndex(), 0);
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
        tank.m_width = 0.3;
        tank.m_shape = 1;
    });
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    Click(1, c.button);
    EXPECT_EQ(Str(1, "labelFirst"), c.first);
    EXPECT_EQ(Str(1, "labelSecond"), c.second);
    EXPECT_EQ(Hint(1), c.hint);
    EXPECT_EQ(Find<QLineEdit>(1, "editWidth")->isEnabled(), c.widthEnabled);
    sheet->commitPages();
    EXPECT_NEAR(host.document().tank().m_width, 0.3, 1e-12);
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
    EXPECT_EQ(host.document().tank().m_shape, 0) << "a click does not write the record";
}

// The typed 36 is neither committed nor in the record when the shape changes. The click has to
// take in the fields before it redraws them, or the typed length would be lost.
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
    // In metres 10.5 lies within 0 to 10000, but after the change to millimetres the same width is
    // 10500 and no longer does.
    setUnits(Meters, Fahrenheit);
    EditTank([&](Tank &tank) {
        tank.m_shape = 2;
        tank.m_width = 10.5;
    });
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    setUnits(Millimeters, Fahrenheit);
    // This refusal raises the first of the two messages expected below; the click raises the
    // second.
    ASSERT_FALSE(sheet->setActivePage(2));

    Click(1, "radioRectangular");
    EXPECT_EQ(desktop.MessageTexts(), QStringList(2, "Please enter a number between 0 and 10000."));
    EXPECT_TRUE(Checked(1, "radioRectangular"));
    auto *width = Find<QLineEdit>(1, "editWidth");
    EXPECT_TRUE(width->isEnabled());
    EXPECT_EQ(width->text().toStdString(), "10500");
    // The whole text is selected, so that typing replaces it. With 300 in its place the page can
    // be left.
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

// The empty message stands for success, so one column gives both expected results. Joining the
// messages with a bar makes a second, unwanted message fail the comparison too.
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

// The wall alone has a minimum above zero, so 0 fails there and passes for the height. Limits
// apply to the number as shown, here in inches.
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

// The page took 0.9144 m when it was loaded and must go on from there. Reading the record again
// would show 500 instead of 91.44.
TEST_F(GeometryTest, UnitChangeOnAPageNeverShownConvertsOnlyItsHeldValues)
{
    EditTank([&](Tank &tank) { tank.m_length = 0.9144; });
    MakeSheet();
    EditTank([&](Tank &tank) { tank.m_length = 5.0; }); // the page must not reload from the record
    setUnits(Centimeters, Fahrenheit);
    // The edits stay empty until the page is first shown; until then the values live in the page's
    // members alone.
    EXPECT_TRUE(Str(1, "editLength").empty());
    ASSERT_TRUE(sheet->setActivePage(1));
    EXPECT_EQ(Str(1, "editLength"), "91.44");
    EXPECT_EQ(Str(1, "labelWallUnit"), "cm");
}

// 10.5 m becomes 10500 mm, above the limit of 10000. The units change shows it without a message,
// and the refusal comes when the user tries to leave the page.
TEST_F(GeometryTest, ValueOutOfRangeAfterAUnitChangeFailsTheNextRead)
{
    setUnits(Meters, Fahrenheit);
    EditTank([&](Tank &tank) { tank.m_length = 10.5; });
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(1));
    setUnits(Millimeters, Fahrenheit);
    EXPECT_EQ(Str(1, "editLength"), "10500");
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(sheet->setActivePage(2));
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number between 0 and 10000."});
}

// Substrate

TEST_F(PagesTest, SubstrateHintFollowsClicksAndTheDepthField)
{
    MakeSheet();
    // The hint for the depth depends on a focus event, so the sheet has to be on screen for this
    // test.
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    EXPECT_EQ(Hint(2), LargeRockHint) << "after the first show";
    Click(2, "radioSand");
    EXPECT_EQ(Hint(2), SandHint);
    Find<QLineEdit>(2, "editDepth")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Hint(2), DepthHint);
    // Sand is already checked, so this click changes no choice, but it must still replace the
    // depth hint.
    Click(2, "radioSand");
    EXPECT_EQ(Hint(2), SandHint);
}

// A load fills in the new substrate and depth (0.05 m is 5 cm) but leaves the hint of the last
// click. The type page differs: there a load changes the hint.
TEST_F(PagesTest, SubstrateLoadSwitchesValuesButKeepsTheHint)
{
    setUnits(Centimeters, Fahrenheit);
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    Click(2, "radioSand");
    EditTank([&](Tank &tank) {
        tank.m_substrate = 4;
        tank.m_substrateDepth = 0.05;
    });
    sheet->loadAllPages();
    EXPECT_TRUE(Checked(2, "radioCrushedCoral"));
    EXPECT_EQ(Str(2, "editDepth"), "5");
    EXPECT_EQ(Hint(2), SandHint);
}

// Entering the depth field reads it first. Text that does not read is reported and then replaced
// by the held depth, whereas a refused substrate click leaves the bad text in place.
TEST_F(PagesTest, SubstrateDepthFocusWithBadTextShowsTheHeldDepth)
{
    EditTank([&](Tank &tank) { tank.m_substrateDepth = 0.0762; });
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    // Taken from the page and not written as "3": with the inch factor used here 0.0762 m comes
    // out a little above 3.
    const std::string held = Str(2, "editDepth");
    auto *depth = Find<QLineEdit>(2, "editDepth");
    depth->setText(QStringLiteral("three"));
    depth->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number."});
    EXPECT_EQ(Str(2, "editDepth"), held);
    EXPECT_EQ(Hint(2), DepthHint);
}

// A readable depth survives the click. With -1 the click is refused, so sand stays checked with
// its hint and the text is left for correction.
TEST_F(PagesTest, SubstrateClickKeepsTypedDepthOrIsRefused)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    Type(2, "editDepth", QStringLiteral("2.5"));
    Click(2, "radioSand");
    EXPECT_EQ(Str(2, "editDepth"), "2.5");

    Type(2, "editDepth", QStringLiteral("-1"));
    Click(2, "radioCrushedCoral");
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number between 0 and 10000."});
    EXPECT_TRUE(Checked(2, "radioSand"));
    EXPECT_EQ(Str(2, "editDepth"), "-1");
    EXPECT_EQ(Hint(2), SandHint);
}

TEST_F(PagesTest, SubstrateDepthRange)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    for (const char *good : {"0", "10000"}) {
        Type(2, "editDepth", QString::fromLatin1(good));
        EXPECT_TRUE(sheet->setActivePage(3)) << good;
        // A good depth lets the sheet move on, so the test returns before the next text. The bad
        // depths below keep it on this page, and no return is needed.
        ASSERT_TRUE(sheet->setActivePage(2));
    }
    for (const char *bad : {"-0.5", "10001"}) {
        Type(2, "editDepth", QString::fromLatin1(bad));
        EXPECT_FALSE(sheet->setActivePage(3)) << bad;
    }
    EXPECT_EQ(desktop.messages.size(), 2u);
}

// Page 2 has been shown and then left. Its fields must be converted while it is hidden: 3 inches
// become 76.2 mm, within the tolerance that the inch factor needs.
TEST_F(PagesTest, SubstrateUnitChangeConvertsAShownPageEvenWhenInactive)
{
    EditTank([&](Tank &tank) { tank.m_substrateDepth = 0.0254 * 3; });
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    ASSERT_TRUE(sheet->setActivePage(0));
    setUnits(Millimeters, Fahrenheit);
    EXPECT_EQ(Str(2, "labelDepthUnit"), "mm");
    EXPECT_NEAR(text(2, "editDepth").toDouble(), 76.2, 1e-9);
}

// Temperature

struct NewTankCase {
    const char *name;
    int unit;
    std::string air, water, label;
};

class TemperatureNewTankTest : public PagesTest, public ::testing::WithParamInterface<NewTankCase> {};

// The new tank has 21 and 25 degrees Celsius in the record: 21 x 1.8 + 32 is 69.8 and 25 x 1.8 +
// 32 is 77.
TEST_P(TemperatureNewTankTest, ShowsTheNewTankInTheUnitChosen)
{
    setUnits(Inches, GetParam().unit);
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(3));
    EXPECT_EQ(Str(3, "editAir"), GetParam().air);
    EXPECT_EQ(Str(3, "editWater"), GetParam().water);
    // The label is turned into Latin-1, where the degree sign is the single byte B0, to match the
    // expected strings.
    EXPECT_EQ(Find<QLabel>(3, "labelAirUnit")->text().toLatin1().toStdString(), GetParam().label);
    EXPECT_EQ(Find<QLabel>(3, "labelWaterUnit")->text().toLatin1().toStdString(), GetParam().label);
    EXPECT_EQ(Hint(3), "") << "no field has had the focus";
}

// The degree sign and the letter are separate literals because F and C are hexadecimal digits;
// written together, they would be taken into the escape.
INSTANTIATE_TEST_SUITE_P(Units, TemperatureNewTankTest,
                         ::testing::Values(NewTankCase{"Fahrenheit", Fahrenheit, "69.8", "77",
                                                       "\xB0"
                                                       "F"},
                                           NewTankCase{"Celsius", Celsius, "21", "25",
                                                       "\xB0"
                                                       "C"}),
                         CaseTable::Name());

struct TemperatureRangeCase {
    const char *name;
    int unit;
    const char *air, *water;
    const char *message; // empty: the page may be left
};

class TemperatureRangeTest : public PagesTest, public ::testing::WithParamInterface<TemperatureRangeCase> {};

// Both fields are typed before the sheet tries to move to page 4, so a row can test one range
// while the other value is good, or show which failure is reported first.
TEST_P(TemperatureRangeTest, RangesFollowTheUnitShown)
{
    const TemperatureRangeCase &c = GetParam();
    setUnits(Inches, c.unit);
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(3));
    Type(3, "editAir", QString::fromLatin1(c.air));
    Type(3, "editWater", QString::fromLatin1(c.water));
    const std::string message = c.message;
    EXPECT_EQ(sheet->setActivePage(4), message.empty());
    EXPECT_EQ(desktop.MessageTexts().join(QLatin1Char('|')).toStdString(), message);
}

// The Celsius limits are whole numbers of their own and not exact conversions: 100 degrees
// Fahrenheit is about 37.8, and the limit for water is 38.
INSTANTIATE_TEST_SUITE_P(
    Ranges, TemperatureRangeTest,
    ::testing::Values(TemperatureRangeCase{"FahrenheitAirAboveMaximum", Fahrenheit, "121", "77",
                                           "Please enter a number between 0 and 120."},
                      TemperatureRangeCase{"FahrenheitAirAtMaximum", Fahrenheit, "120", "77", ""},
                      TemperatureRangeCase{"FahrenheitAirAtMinimum", Fahrenheit, "0", "77", ""},
                      TemperatureRangeCase{"FahrenheitWaterBelowMinimum", Fahrenheit, "70", "31",
                                           "Please enter a number between 32 and 100."},
                      TemperatureRangeCase{"CelsiusWaterAboveMaximum", Celsius, "21", "38.5",
                                           "Please enter a number between 0 and 38."},
                      TemperatureRangeCase{"CelsiusAirBelowMinimum", Celsius, "-18.5", "25",
                                           "Please enter a number between -18 and 49."},
                      TemperatureRangeCase{"CelsiusAtBothMinimums", Celsius, "-18", "0", ""},
                      // The air range fails first; the water range is not tested.
                      TemperatureRangeCase{"BothOutOfRangeShowsOnlyTheAir", Fahrenheit, "-1", "101",
                                           "Please enter a number between 0 and 120."}),
    CaseTable::Name());

// The second half changes the unit with a typed value that was not yet read: (72 - 32) / 1.8 gives
// 22.2222222222222.
TEST_F(PagesTest, TemperatureUnitChangeConvertsWithoutMessages)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(3));
    setUnits(Inches, Celsius);
    EXPECT_EQ(Str(3, "editAir"), "21");
    EXPECT_EQ(Str(3, "editWater"), "25");
    EXPECT_TRUE(desktop.messages.empty());

    setUnits(Inches, Fahrenheit);
    Type(3, "editAir", QStringLiteral("72"));
    setUnits(Inches, Celsius);
    EXPECT_EQ(Str(3, "editAir"), "22.2222222222222");
}

// The read has to come before the switch of unit. 90 fits the Fahrenheit range of 32 to 100 but
// would fail against the Celsius maximum of 38. Converted, it is 58 / 1.8, or about 32.2.
TEST_F(PagesTest, TemperatureUnitChangeReadsWithTheRangesOfThePreviousUnit)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(3));
    Type(3, "editWater", QStringLiteral("90")); // fine in Fahrenheit, far too hot in Celsius
    setUnits(Inches, Celsius);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_NEAR(text(3, "editWater").toDouble(), 32.2222222222222, 1e-12);
}

TEST_F(PagesTest, TemperatureBadAirStopsTheReadBeforeTheWater)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(3));
    Type(3, "editAir", QStringLiteral("warm"));
    Type(3, "editWater", QStringLiteral("50"));
    sheet->commitPages();
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number."});
    EXPECT_DOUBLE_EQ(host.document().tank().m_airTemp, 21.0);
    EXPECT_DOUBLE_EQ(host.document().tank().m_waterTemp, 25.0);
}

TEST_F(PagesTest, TemperatureAirOutOfRangeStillHoldsBothValues)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(3));
    Type(3, "editAir", QStringLiteral("212"));
    Type(3, "editWater", QStringLiteral("50"));
    sheet->commitPages();
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number between 0 and 120."});
    EXPECT_DOUBLE_EQ(host.document().tank().m_airTemp, 100.0);
    EXPECT_DOUBLE_EQ(host.document().tank().m_waterTemp, 10.0);
}

// Moving from one field to the other reads both and writes them back, which is why " 70.50 " turns
// into "70.5" on leaving. The sheet is on screen so that the focus and the Tab key work.
TEST_F(PagesTest, TemperatureFocusChangesTheHintAndRewritesTheFields)
{
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(3));
    auto *air = Find<QLineEdit>(3, "editAir");
    air->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Hint(3), AirHint);
    Type(3, "editAir", QStringLiteral(" 70.50 "));
    QTest::keyClick(air, Qt::Key_Tab);
    EXPECT_TRUE(Find<QLineEdit>(3, "editWater")->hasFocus());
    EXPECT_EQ(Hint(3), WaterHint);
    EXPECT_EQ(Str(3, "editAir"), "70.5");
}

// Every hint, whole, with the user's step that brings it up. The tank is
// chosen so that the hint is not already on show before the step.

struct HintCase {
    const char *name;
    Choices tank;
    int page;
    const char *control; // clicked: a button, or a field, which so gets the focus
    // A reference to the shared hint text, not a copy, so the string has to outlive the table.
    const std::string &text;
};

class HintTest : public PagesTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, ShowsTheWholeText)
{
    const HintCase &c = GetParam();
    Choose(c.tank);
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(c.page));
    // Without this precondition a step that did nothing would pass, because the expected hint
    // would be there from the start.
    ASSERT_NE(Hint(c.page), c.text) << "already on show before the step";
    Click(c.page, c.control);
    EXPECT_EQ(Hint(c.page), c.text);
}

// The four values are water, material, shape and substrate, in the order in which Choices declares
// them.
const Choices Hexagonal{0, 0, 1, 0}, Salt{2, 0, 0, 0}, AcrylicTank{0, 1, 0, 0}, Coral{0, 0, 0, 4};

// Empty braces mean the new tank. The rows for the first button of a group start from a tank with
// another choice in that group, so that the click is a real change.
const HintCase HintCases[] = {
    {"Hint200RectangularClickedOnAHexagonalTank", Hexagonal, 1, "radioRectangular", RectangularHint},
    {"Hint201HexagonalClicked", {}, 1, "radioHexagonal", HexagonalHint},
    {"Hint202CircularClicked", {}, 1, "radioCircular", CircularHint},
    {"Hint203GlassClickedOnAnAcrylicTank", AcrylicTank, 0, "radioGlass", GlassHint},
    {"Hint204AcrylicClicked", {}, 0, "radioAcrylic", AcrylicHint},
    {"Hint205FreshwaterClickedOnASaltTank", Salt, 0, "radioFreshwater", FreshHint},
    {"Hint206BrackishClicked", {}, 0, "radioBrackish", BrackishHint},
    {"Hint207SaltwaterClicked", {}, 0, "radioSaltwater", SaltHint},
    {"Hint208LargeRockClickedOnACoralTank", Coral, 2, "radioLargeRock", LargeRockHint},
    {"Hint209MediumRockClicked", {}, 2, "radioMediumRock", MediumRockHint},
    {"Hint210SmallRockClicked", {}, 2, "radioSmallRock", SmallRockHint},
    {"Hint211SandClicked", {}, 2, "radioSand", SandHint},
    {"Hint212CrushedCoralClicked", {}, 2, "radioCrushedCoral", CoralHint},
    {"Hint213DepthFieldFocused", {}, 2, "editDepth", DepthHint},
    {"Hint214AirFieldFocused", {}, 3, "editAir", AirHint},
    {"Hint215WaterFieldFocused", {}, 3, "editWater", WaterHint},
};

INSTANTIATE_TEST_SUITE_P(Pages, HintTest, ::testing::ValuesIn(HintCases), CaseTable::Name());

// A choice marks the tank modified when it differs from the record, not
// from the page's last choice: the record changes only on a commit. Where
// an earlier click comes first, the flag is cleared after it so that only
// the second click counts.

struct ChoiceCase {
    const char *name;
    Choices tank;
    int page;
    const char *earlier; // nullptr: none
    const char *button;
    bool modified;
};

class ChoiceModifiedTest : public PagesTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceModifiedTest, MarksModifiedOnlyForAChoiceTheRecordDoesNotHold)
{
    const ChoiceCase &c = GetParam();
    Choose(c.tank);
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(c.page));
    const Tank record = host.document().tank();
    if (c.earlier) {
        Click(c.page, c.earlier);
        ASSERT_TRUE(host.document().isModified()) << "the earlier click chose something new";
        host.document().setModified(false);
    }
    Click(c.page, c.button);
    EXPECT_TRUE(Checked(c.page, c.button));
    EXPECT_EQ(host.document().isModified(), c.modified);
    EXPECT_EQ(host.document().tank(), record) << "a click does not write the record";
}

const Choices Sand{0, 0, 0, 3};

// The rows named "BackToTheRecordedChoice" and "ChosenAgain" tell the two possible rules apart.
// Brackish then fresh returns to the record's 0, so the flag stays clear. Brackish twice repeats
// the page's own choice but still differs from the record, so the flag is set.
const ChoiceCase ChoiceCases[] = {
    {"WaterAsRecorded", {}, 0, nullptr, "radioFreshwater", false},
    {"WaterOtherThanRecorded", {}, 0, nullptr, "radioSaltwater", true},
    {"WaterBackToTheRecordedChoice", {}, 0, "radioBrackish", "radioFreshwater", false},
    {"WaterChosenAgainButNotYetRecorded", {}, 0, "radioBrackish", "radioBrackish", true},
    {"MaterialAsRecorded", AcrylicTank, 0, nullptr, "radioAcrylic", false},
    {"MaterialOtherThanRecorded", AcrylicTank, 0, nullptr, "radioGlass", true},
    {"MaterialBackToTheRecordedChoice", AcrylicTank, 0, "radioGlass", "radioAcrylic", false},
    {"MaterialChosenAgainButNotYetRecorded", {}, 0, "radioAcrylic", "radioAcrylic", true},
    {"SubstrateAsRecorded", Sand, 2, nullptr, "radioSand", false},
    {"SubstrateOtherThanRecorded", Sand, 2, nullptr, "radioCrushedCoral", true},
    {"SubstrateBackToTheRecordedChoice", Sand, 2, "radioSmallRock", "radioSand", false},
    {"SubstrateChosenAgainButNotYetRecorded", Sand, 2, "radioMediumRock", "radioMediumRock", true},
};

INSTANTIATE_TEST_SUITE_P(Clicks, ChoiceModifiedTest, ::testing::ValuesIn(ChoiceCases), CaseTable::Name());

// A units change reads the Substrate page before converting: a depth typed
// but not yet read is taken in and converted; text that does not read gives
// way to the held depth, converted; a number out of range is held and
// converted all the same. Inches to centimetres: x 0.02539999999997257 x 100.

struct TypedDepthCase {
    const char *name;
    const char *typed;
    const char *message; // empty: none
    const char *shown;
    double committed; // metres, in the record after a commit
};

class SubstrateTypedDepthTest : public PagesTest, public ::testing::WithParamInterface<TypedDepthCase> {};

TEST_P(SubstrateTypedDepthTest, UnitChangeReadsTheTypedDepthFirst)
{
    const TypedDepthCase &c = GetParam();
    EditTank([&](Tank &tank) { tank.m_substrateDepth = 0.0508; }); // 2 inches
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(2));
    Type(2, "editDepth", QString::fromLatin1(c.typed));

    setUnits(Centimeters, Fahrenheit);

    EXPECT_EQ(desktop.MessageTexts().join(QLatin1Char('|')).toStdString(), c.message);
    EXPECT_EQ(Str(2, "editDepth"), c.shown);
    EXPECT_EQ(Str(2, "labelDepthUnit"), "cm");
    EXPECT_DOUBLE_EQ(host.document().tank().m_substrateDepth, 0.0508)
        << "a units change does not write the record";
    desktop.messages.clear();
    sheet->commitPages();
    EXPECT_NEAR(host.document().tank().m_substrateDepth, c.committed, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Texts, SubstrateTypedDepthTest,
                         ::testing::Values(TypedDepthCase{"NumberIsReadThenConverted", "3", "",
                                                          "7.61999999999177", 0.0762},
                                           TypedDepthCase{"UnreadableTextGivesWayToTheHeldDepth", "3x",
                                                          "Please enter a number.", "5.08", 0.0508},
                                           TypedDepthCase{"OutOfRangeNumberIsHeldAndConverted", "-1",
                                                          "Please enter a number between 0 and 10000.",
                                                          "-2.53999999999726", -0.0254}),
                         CaseTable::Name());

// Tab walks each page's controls in dialog order, then comes back to the
// tabs: one stop for each radio group, disabled controls skipped.

struct TabOrderCase {
    const char *name;
    int page;
    const char *clicked; // nullptr: none; a click gives its button the focus
    const char *stops;
};

class TabOrderTest : public PagesTest, public ::testing::WithParamInterface<TabOrderCase> {};

// The walk starts on the tab bar and notes the object name of each widget that Tab reaches until
// the tabs have the focus again. No messages may appear, though passing through the fields can
// make a page read them.
TEST_P(TabOrderTest, TabWalksTheControlsInDialogOrder)
{
    const TabOrderCase &c = GetParam();
    MakeSheet();
    showSheet();
    ASSERT_TRUE(sheet->setActivePage(c.page));
    if (c.clicked)
        Click(c.page, c.clicked);
    auto *tabs = sheet->findChild<QTabBar *>();
    tabs->setFocus(Qt::OtherFocusReason);
    QStringList stops;
    // The limit ends the loop if the focus never comes back to the tabs. The longest walk expected
    // has eight stops, so 20 leaves room to spare.
    for (int step = 0; step < 20; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        if (focus == tabs || !focus)
            break;
        stops << focus->objectName();
    }
    EXPECT_EQ(stops.join(QLatin1Char(' ')).toStdString(), c.stops);
    EXPECT_EQ(QApplication::focusWidget(), tabs) << "the walk comes back to the tabs";
    EXPECT_EQ(sheet->activeIndex(), c.page);
    EXPECT_TRUE(desktop.messages.empty());
}

// A radio group is entered at its checked button, so clicking sand changes the stop from
// radioLargeRock to radioSand. For a circular tank editWidth is disabled and drops out of the
// walk. The first page has no stop for a previous button.
INSTANTIATE_TEST_SUITE_P(
    Pages, TabOrderTest,
    ::testing::Values(TabOrderCase{"TypeAndMaterial", 0, nullptr, "radioFreshwater radioGlass buttonNext"},
                      TabOrderCase{"Geometry", 1, nullptr,
                                   "quickPick radioRectangular editLength editWidth editHeight editWall "
                                   "buttonNext buttonPrev"},
                      TabOrderCase{"GeometryCircularSkipsTheWidth", 1, "radioCircular",
                                   "quickPick radioCircular editLength editHeight editWall buttonNext "
                                   "buttonPrev"},
                      TabOrderCase{"Substrate", 2, nullptr, "radioLargeRock editDepth buttonNext buttonPrev"},
                      TabOrderCase{"SubstrateStopsAtTheButtonChosen", 2, "radioSand",
                                   "radioSand editDepth buttonNext buttonPrev"},
                      TabOrderCase{"Temperature", 3, nullptr, "editAir editWater buttonNext buttonPrev"},
                      TabOrderCase{"Results", 4, nullptr, "btnCalculate btnPrev editResults btnPrint"}),
    CaseTable::Name());

} // namespace
