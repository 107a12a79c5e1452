// The Temperature page: the air and water temperatures in the unit chosen,
// their ranges, their hints and the conversion when the unit changes.

#include "PagesTest.h"

namespace {

using CaseTable::PrintTo;

struct NewTankCase {
    const char *name;
    int unit;
    std::string air, water, label;
};

class TemperatureNewTankTest : public PagesTest, public ::testing::WithParamInterface<NewTankCase> {};

TEST_P(TemperatureNewTankTest, ShowsTheNewTankInTheUnitChosen)
{
    setUnits(Inches, GetParam().unit);
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(3));
    EXPECT_EQ(Str(3, "editAir"), GetParam().air);
    EXPECT_EQ(Str(3, "editWater"), GetParam().water);
    EXPECT_EQ(Find<QLabel>(3, "labelAirUnit")->text().toLatin1().toStdString(), GetParam().label);
    EXPECT_EQ(Find<QLabel>(3, "labelWaterUnit")->text().toLatin1().toStdString(), GetParam().label);
    EXPECT_EQ(Hint(3), "") << "no field has had the focus";
}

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
    EXPECT_DOUBLE_EQ(host.document().tank().airTemp, 21.0);
    EXPECT_DOUBLE_EQ(host.document().tank().waterTemp, 25.0);
}

TEST_F(PagesTest, TemperatureAirOutOfRangeStillHoldsBothValues)
{
    MakeSheet();
    ASSERT_TRUE(sheet->setActivePage(3));
    Type(3, "editAir", QStringLiteral("212"));
    Type(3, "editWater", QStringLiteral("50"));
    sheet->commitPages();
    EXPECT_EQ(desktop.MessageTexts(), QStringList{"Please enter a number between 0 and 120."});
    EXPECT_DOUBLE_EQ(host.document().tank().airTemp, 100.0);
    EXPECT_DOUBLE_EQ(host.document().tank().waterTemp, 10.0);
}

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

const HintCase HintCases[] = {
    {"Hint214AirFieldFocused", {}, 3, "editAir", AirHint},
    {"Hint215WaterFieldFocused", {}, 3, "editWater", WaterHint},
};

INSTANTIATE_TEST_SUITE_P(Pages, HintTest, ::testing::ValuesIn(HintCases), CaseTable::Name());

// The page holds no buttons to choose from.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ChoiceModifiedTest);

INSTANTIATE_TEST_SUITE_P(Pages, TabOrderTest,
                         ::testing::Values(TabOrderCase{"Temperature", 3, nullptr,
                                                        "editAir editWater btnNext btnPrev"}),
                         CaseTable::Name());

} // namespace
