// Water changes, worked by hand on the tanks of SampleTanks.h: the
// rectangular sample holds 48 x 13 x 19 in^3 of water above its medium
// rock and 35 % of 48 x 13 x 2 in^3 in the rock's pores, 12292.8 in^3 in
// all.

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "SampleTanks.h"
#include "core/TankCalc.h"
#include "core/Units.h"
#include "core/WaterChange.h"

namespace {

using CaseTable::PrintTo;

constexpr double Inch = Samples::Inch;
constexpr double SquareInch = Inch * Inch;
constexpr double CubicInch = Inch * Inch * Inch;

TEST(WaterChange, TenPercentOfTheRectangularSample)
{
    const Tank tank = Samples::Rectangular();
    const double netVolume = calculateTank(tank).waterVolume;
    const WaterChange::Plan plan = WaterChange::plan(tank, netVolume, 10.0, UnitCode::Inches);
    EXPECT_NEAR(plan.volume / CubicInch, 1229.28, 1e-9);
    EXPECT_NEAR(plan.levelDrop / Inch, 1229.28 / 624.0, 1e-12);
    EXPECT_NEAR(plan.volumePerLevel, 624.0 * SquareInch * 0.0254, 1e-15);
    EXPECT_NEAR(plan.remainingPercent, 90.0, 1e-12);
    EXPECT_EQ(plan.changesToHalve, std::optional<long long>(7));
    EXPECT_NEAR(plan.aboveSubstratePercent, 100.0 * 11856.0 / 12292.8, 1e-10);
    EXPECT_FALSE(plan.beyondSubstrate);
}

// With the water 1 in below the top it stands 20 in deep: 624 x 18 in^3
// above the gravel of 624 x (18 + 0.35 x 2) in^3, and 10 % of that drops
// the level 1.87 in.
TEST(WaterChange, WaterBelowTheTopStandsLower)
{
    Tank tank = Samples::Rectangular();
    tank.waterGap = Inch;
    const double netVolume = calculateTank(tank).waterVolume;
    EXPECT_NEAR(netVolume / CubicInch, 624.0 * 18.7, 1e-8);
    const WaterChange::Plan plan = WaterChange::plan(tank, netVolume, 10.0, UnitCode::Inches);
    EXPECT_NEAR(plan.aboveSubstratePercent, 100.0 * 18.0 / 18.7, 1e-10);
    EXPECT_NEAR(plan.levelDrop / Inch, 1.87, 1e-12);
    EXPECT_TRUE(WaterChange::plan(tank, netVolume, 96.3, UnitCode::Inches).beyondSubstrate);
}

TEST(WaterChange, VolumePerCentimetreInMetricUnits)
{
    const Tank tank = Samples::Rectangular();
    const double netVolume = calculateTank(tank).waterVolume;
    for (int unit : {UnitCode::Centimeters, UnitCode::Meters, UnitCode::Millimeters}) {
        SCOPED_TRACE(unit);
        EXPECT_NEAR(WaterChange::plan(tank, netVolume, 10.0, unit).volumePerLevel, 624.0 * SquareInch * 0.01,
                    1e-15);
    }
}

TEST(WaterChange, LevelStepIsAnInchForFeetAndInches)
{
    for (int unit : {UnitCode::Feet, UnitCode::Inches}) {
        SCOPED_TRACE(unit);
        EXPECT_EQ(WaterChange::levelStep(unit).metres, 0.0254);
        EXPECT_EQ(WaterChange::levelStep(unit).lengthUnit, UnitCode::Inches);
    }
    for (int unit : {UnitCode::Centimeters, UnitCode::Meters, UnitCode::Millimeters}) {
        SCOPED_TRACE(unit);
        EXPECT_EQ(WaterChange::levelStep(unit).metres, 0.01);
        EXPECT_EQ(WaterChange::levelStep(unit).lengthUnit, UnitCode::Centimeters);
    }
}

// 11856 / 12292.8 is 96.4467 % of the water.
TEST(WaterChange, MoreThanTheWaterAboveTheSubstrate)
{
    const Tank tank = Samples::Rectangular();
    const double netVolume = calculateTank(tank).waterVolume;
    EXPECT_FALSE(WaterChange::plan(tank, netVolume, 96.44, UnitCode::Inches).beyondSubstrate);
    EXPECT_TRUE(WaterChange::plan(tank, netVolume, 96.45, UnitCode::Inches).beyondSubstrate);
    EXPECT_TRUE(WaterChange::plan(tank, netVolume, 100.0, UnitCode::Inches).beyondSubstrate);
}

// Without substrate all the water stands above it, however the report's
// arithmetic rounded the volume.
TEST(WaterChange, AllTheWaterOfATankWithoutSubstrate)
{
    Tank hexagon{.shape = Shape::Hexagonal,
                 .waterType = WaterType::Salt,
                 .material = Material::Glass,
                 .length = 0.7,
                 .width = 0.0,
                 .height = 0.55,
                 .wallThickness = 0.01,
                 .substrate = Substrate::Sand,
                 .substrateDepth = 0.0,
                 .airTemp = 21.0,
                 .waterTemp = 25.0};
    for (const Tank &tank : {Samples::CircularBrackish(), hexagon}) {
        SCOPED_TRACE(codeOf(tank.shape));
        const double netVolume = calculateTank(tank).waterVolume;
        const WaterChange::Plan plan = WaterChange::plan(tank, netVolume, 100.0, UnitCode::Centimeters);
        EXPECT_EQ(plan.aboveSubstratePercent, 100.0);
        EXPECT_FALSE(plan.beyondSubstrate);
        EXPECT_NEAR(plan.levelDrop, tank.height, 1e-12);
        EXPECT_EQ(plan.remainingPercent, 0.0);
    }
}

struct HalvingCase {
    const char *name;
    double percent;
    std::optional<long long> changes;
};

class ChangesToHalve : public ::testing::TestWithParam<HalvingCase> {};

TEST_P(ChangesToHalve, SmallestCountThatLeavesAtMostHalf)
{
    EXPECT_EQ(WaterChange::changesToHalve(GetParam().percent), GetParam().changes);
}

// 0.9^6 = 0.531, 0.9^7 = 0.478; 0.99^68 = 0.505, 0.99^69 = 0.49984;
// 0.707^2 = 0.49985, 0.7072^2 = 0.50013; 0.75^2 = 0.5625, 0.75^3 = 0.42.
INSTANTIATE_TEST_SUITE_P(
    Percentages, ChangesToHalve,
    ::testing::Values(HalvingCase{"TenPercentTakesSeven", 10.0, 7}, HalvingCase{"OnePercent", 1.0, 69},
                      HalvingCase{"ATenthOfAPercent", 0.1, 693},
                      HalvingCase{"JustOverTheSquareRootOfHalf", 29.3, 2},
                      HalvingCase{"JustUnderIt", 29.28, 3}, HalvingCase{"AQuarter", 25.0, 3},
                      HalvingCase{"ExactlyHalfCountsAsHalved", 50.0, 1}, HalvingCase{"AllOfIt", 100.0, 1},
                      HalvingCase{"NoChangeNeverHalves", 0.0, std::nullopt},
                      HalvingCase{"MoreThanAllTheWaterIsNoChange", 100.5, std::nullopt},
                      HalvingCase{"NegativeNeverHalves", -5.0, std::nullopt},
                      HalvingCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), std::nullopt}),
    CaseTable::Name());

TEST(WaterChange, CoveredPercentages)
{
    EXPECT_FALSE(WaterChange::coversPercent(0.0));
    EXPECT_TRUE(WaterChange::coversPercent(0.001));
    EXPECT_TRUE(WaterChange::coversPercent(100.0));
    EXPECT_FALSE(WaterChange::coversPercent(100.001));
    EXPECT_FALSE(WaterChange::coversPercent(-3.0));
    EXPECT_FALSE(WaterChange::coversPercent(std::numeric_limits<double>::quiet_NaN()));
}

} // namespace
