#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "SampleTanks.h"
#include "core/TankCalc.h"

namespace {

constexpr double SquareInch = 0.00064516;

TEST(TankCalc, RectangularSampleNeedsHeatingAndCarries52InchesOfFish)
{
    const CTankResults r = CalculateTank(Samples::Rectangular());
    EXPECT_TRUE(r.m_bHeating);
    EXPECT_NEAR(r.m_dFishLength / Samples::Inch, 52.0, 1e-9);
    EXPECT_GT(r.m_dHeatPower, 0.0);
    EXPECT_DOUBLE_EQ(r.m_dPpmMass, r.m_dWaterMass * 1e-6);
    // Added in the order substrate, water, walls.
    EXPECT_EQ(r.m_dTotalWeight, r.m_dSubstrateWeight + r.m_dWaterWeight + r.m_dMaterialWeight);
}

TEST(TankCalc, HexagonalSampleNeedsCooling)
{
    const CTankResults r = CalculateTank(Samples::Hexagonal());
    EXPECT_FALSE(r.m_bHeating);
    EXPECT_GT(r.m_dHeatPower, 0.0);
}

TEST(TankCalc, CircularTankWithoutSubstrateHoldsItsWholeVolumeOfWater)
{
    const CTankInfo tank = Samples::CircularBrackish();
    const CTankResults r = CalculateTank(tank);
    const double area = 0.6 * 0.6 * 0.7853981633975;
    EXPECT_DOUBLE_EQ(r.m_dTankVolume, area * 0.5);
    EXPECT_EQ(r.m_dWaterVolume, r.m_dTankVolume);
    EXPECT_EQ(r.m_dSubstrateWeight, 0.0);
    EXPECT_DOUBLE_EQ(r.m_dWaterMass, 997.1 * 1.005 * r.m_dWaterVolume);
    EXPECT_TRUE(r.m_bHeating);
    // 18 degrees is cold water: 49.57 square inches of bottom per inch of fish.
    EXPECT_DOUBLE_EQ(r.m_dFishLength, area / (49.57 * SquareInch) * 0.0254);
}

TEST(TankCalc, EqualTemperaturesNeedHeatingOfZero)
{
    CTankInfo tank = Samples::Rectangular();
    tank.m_dAirTemp = tank.m_dWaterTemp;
    const CTankResults r = CalculateTank(tank);
    EXPECT_TRUE(r.m_bHeating);
    EXPECT_EQ(r.m_dHeatPower, 0.0);
}

TEST(TankCalc, WarmStockingStartsAtExactly21Point1Degrees)
{
    CTankInfo tank = Samples::Rectangular();
    const double area = tank.m_dLength * tank.m_dWidth;
    tank.m_dWaterTemp = 21.1;
    EXPECT_DOUBLE_EQ(CalculateTank(tank).m_dFishLength, area / (12 * SquareInch) * 0.0254);
    tank.m_dWaterTemp = 21.09;
    EXPECT_DOUBLE_EQ(CalculateTank(tank).m_dFishLength, area / (30 * SquareInch) * 0.0254);
}

// Codes that only a damaged file can hold. Each row changes one code of the
// rectangular sample; the figures that code decides become 0, the others
// stay as for the sample.
struct UnknownCodeCase {
    const char *name;
    void (*damage)(CTankInfo &);
    bool noArea, noWalls, noSubstrate, noWater, noHeat, noFish;
};

// Failures name the row rather than dump its bytes.
void PrintTo(const UnknownCodeCase &c, std::ostream *os)
{
    *os << c.name;
}

const UnknownCodeCase UnknownCodes[] = {
    {"ShapeThree", [](CTankInfo &t) { t.m_nShape = 3; }, true, true, true, true, true, true},
    {"ShapeMinusOne", [](CTankInfo &t) { t.m_nShape = -1; }, true, true, true, true, true, true},
    {"MaterialTwo", [](CTankInfo &t) { t.m_nMaterial = 2; }, false, true, false, false, true, false},
    {"WaterThree", [](CTankInfo &t) { t.m_nWaterType = 3; }, false, false, false, true, false, true},
    {"SubstrateFive", [](CTankInfo &t) { t.m_nSubstrate = 5; }, false, false, true, false, false, false},
};

class UnknownCode : public ::testing::TestWithParam<UnknownCodeCase> {};

TEST_P(UnknownCode, ZeroesTheFiguresItDecides)
{
    const UnknownCodeCase &c = GetParam();
    CTankInfo tank = Samples::Rectangular();
    c.damage(tank);
    const CTankResults r = CalculateTank(tank);
    const CTankResults sample = CalculateTank(Samples::Rectangular());

    EXPECT_EQ(r.m_dTankVolume == 0.0, c.noArea);
    EXPECT_EQ(r.m_dMaterialWeight == 0.0, c.noWalls);
    EXPECT_EQ(r.m_dSubstrateWeight == 0.0, c.noSubstrate);
    EXPECT_EQ(r.m_dWaterWeight == 0.0, c.noWater);
    EXPECT_EQ(r.m_dWaterMass == 0.0 && r.m_dPpmMass == 0.0, c.noWater);
    EXPECT_EQ(r.m_dHeatPower == 0.0, c.noHeat);
    EXPECT_EQ(r.m_dFishLength == 0.0, c.noFish);
    EXPECT_TRUE(r.m_bHeating);
    EXPECT_EQ(r.m_dTotalWeight, r.m_dSubstrateWeight + r.m_dWaterWeight + r.m_dMaterialWeight);
    if (!c.noHeat) {
        EXPECT_EQ(r.m_dHeatPower, sample.m_dHeatPower);
    }
}

INSTANTIATE_TEST_SUITE_P(TankCalc, UnknownCode, ::testing::ValuesIn(UnknownCodes),
                         [](const auto &info) { return std::string(info.param.name); });

// Without a substrate table entry the whole layer displaces water: no pores.
TEST(TankCalc, UnknownSubstrateTakesTheWholeLayerOutOfTheWater)
{
    CTankInfo tank = Samples::Rectangular();
    tank.m_nSubstrate = 5;
    const CTankResults r = CalculateTank(tank);
    const double area = tank.m_dLength * tank.m_dWidth;
    EXPECT_DOUBLE_EQ(r.m_dWaterVolume, r.m_dTankVolume - area * tank.m_dSubstrateDepth);
}

TEST(TankCalc, NewTankWeighsOnlyItsWallCorners)
{
    const CTankResults r = CalculateTank(Samples::NewTank());
    const double t = 0.00635;
    const double corners = 4 * t * t * t * 2600 * 9.80665;
    EXPECT_DOUBLE_EQ(r.m_dMaterialWeight, corners);
    EXPECT_NEAR(r.m_dMaterialWeight, 0.026, 0.0005);
    EXPECT_EQ(r.m_dTotalWeight, r.m_dMaterialWeight);
    for (const double figure : {r.m_dTankVolume, r.m_dWaterVolume, r.m_dWaterMass, r.m_dWaterWeight,
                                r.m_dSubstrateWeight, r.m_dHeatPower, r.m_dFishLength, r.m_dPpmMass})
        EXPECT_EQ(figure, 0.0);
    EXPECT_TRUE(r.m_bHeating);
}

TEST(TankCalc, ZeroAreaWithZeroWallsGivesNoNumberForThePower)
{
    CTankInfo tank = Samples::NewTank();
    tank.m_dWallThickness = 0.0;
    EXPECT_TRUE(std::isnan(CalculateTank(tank).m_dHeatPower));
}

// The outer diameter of round tanks adds one wall thickness, not two.
TEST(TankCalc, RoundWallsUseTheDiameterPlusOneThickness)
{
    CTankInfo tank = Samples::CircularBrackish();
    const double L = 0.6, H = 0.5, T = 0.008;
    EXPECT_DOUBLE_EQ(CalculateTank(tank).m_dMaterialWeight,
                     (T * L * L / 4 + (H + T) * ((L + T) * (L + T) / 4 - L * L / 4)) * 2600.0 *
                         3.14159265359 * 9.80665);
    tank.m_nShape = TankCode::Hexagonal;
    const double hexagon = std::sqrt(3.0) * 0.375;
    EXPECT_NEAR(CalculateTank(tank).m_dMaterialWeight,
                (T * hexagon * L * L + (H + T) * (hexagon * (L + T) * (L + T) - hexagon * L * L)) * 2600.0 *
                    9.80665,
                1e-9);
}

} // namespace
