#include <gtest/gtest.h>

#include "core/NumberText.h"
#include "core/TankInfo.h"
#include "core/Units.h"

namespace {

TEST(TankInfo, StartsNotSet)
{
    const CTankInfo tank;
    for (const int code : {tank.m_nShape, tank.m_nWaterType, tank.m_nMaterial, tank.m_nSubstrate})
        EXPECT_EQ(code, -1);
    for (const double value : {tank.m_dLength, tank.m_dWidth, tank.m_dHeight, tank.m_dWallThickness,
                               tank.m_dSubstrateDepth, tank.m_dAirTemp, tank.m_dWaterTemp})
        EXPECT_EQ(value, -1.0);
}

TEST(TankInfo, SetAllTakesWaterMaterialShapeFirst)
{
    CTankInfo tank;
    EXPECT_TRUE(tank.SetAll(2, 1, 0, 4.0, 5.0, 6.0, 7.0, 3, 9.0, 10.0, 11.0));
    EXPECT_EQ(tank.m_nWaterType, 2);
    EXPECT_EQ(tank.m_nMaterial, 1);
    EXPECT_EQ(tank.m_nShape, 0);
    EXPECT_EQ(tank.m_dLength, 4.0);
    EXPECT_EQ(tank.m_dWidth, 5.0);
    EXPECT_EQ(tank.m_dHeight, 6.0);
    EXPECT_EQ(tank.m_dWallThickness, 7.0);
    EXPECT_EQ(tank.m_nSubstrate, 3);
    EXPECT_EQ(tank.m_dSubstrateDepth, 9.0);
    EXPECT_EQ(tank.m_dAirTemp, 10.0);
    EXPECT_EQ(tank.m_dWaterTemp, 11.0);

    tank.Reset();
    EXPECT_EQ(tank, CTankInfo());
}

TEST(TankInfo, NewTankIsQuarterInchGlassAt21And25Degrees)
{
    CTankInfo tank;
    tank.SetNewTank();
    CTankInfo expected;
    expected.SetAll(0, 0, 0, 0.0, 0.0, 0.0, 0.00635, 0, 0.0, 21.0, 25.0);
    EXPECT_EQ(tank, expected);

    const CUnits units;
    EXPECT_EQ(NumberText::Fixed(units.LengthFromMeters(tank.m_dWallThickness, 2), 6), "0.250000");
    EXPECT_DOUBLE_EQ(units.TemperatureFromCelsius(tank.m_dAirTemp, 1), 69.8);
    EXPECT_DOUBLE_EQ(units.TemperatureFromCelsius(tank.m_dWaterTemp, 1), 77.0);
}

} // namespace
