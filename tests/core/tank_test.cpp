#include <gtest/gtest.h>

#include "core/NumberText.h"
#include "core/Tank.h"
#include "core/Units.h"

namespace {

TEST(TankInfo, StartsNotSet)
{
    const Tank tank;
    for (const int code : {tank.m_shape, tank.m_waterType, tank.m_material, tank.m_substrate})
        EXPECT_EQ(code, -1);
    for (const double value : {tank.m_length, tank.m_width, tank.m_height, tank.m_wallThickness,
                               tank.m_substrateDepth, tank.m_airTemp, tank.m_waterTemp})
        EXPECT_EQ(value, -1.0);
}

TEST(TankInfo, SetAllTakesWaterMaterialShapeFirst)
{
    Tank tank;
    EXPECT_TRUE(tank.setAll(2, 1, 0, 4.0, 5.0, 6.0, 7.0, 3, 9.0, 10.0, 11.0));
    EXPECT_EQ(tank.m_waterType, 2);
    EXPECT_EQ(tank.m_material, 1);
    EXPECT_EQ(tank.m_shape, 0);
    EXPECT_EQ(tank.m_length, 4.0);
    EXPECT_EQ(tank.m_width, 5.0);
    EXPECT_EQ(tank.m_height, 6.0);
    EXPECT_EQ(tank.m_wallThickness, 7.0);
    EXPECT_EQ(tank.m_substrate, 3);
    EXPECT_EQ(tank.m_substrateDepth, 9.0);
    EXPECT_EQ(tank.m_airTemp, 10.0);
    EXPECT_EQ(tank.m_waterTemp, 11.0);

    tank.reset();
    EXPECT_EQ(tank, Tank());
}

TEST(TankInfo, NewTankIsQuarterInchGlassAt21And25Degrees)
{
    Tank tank;
    tank.setNewTank();
    Tank expected;
    expected.setAll(0, 0, 0, 0.0, 0.0, 0.0, 0.00635, 0, 0.0, 21.0, 25.0);
    EXPECT_EQ(tank, expected);

    const Units units;
    EXPECT_EQ(NumberText::fixed(units.lengthFromMeters(tank.m_wallThickness, 2), 6), "0.250000");
    EXPECT_DOUBLE_EQ(units.temperatureFromCelsius(tank.m_airTemp, 1), 69.8);
    EXPECT_DOUBLE_EQ(units.temperatureFromCelsius(tank.m_waterTemp, 1), 77.0);
}

} // namespace
