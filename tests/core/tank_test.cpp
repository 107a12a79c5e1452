#include <gtest/gtest.h>

#include "core/NumberText.h"
#include "core/Tank.h"
#include "core/Units.h"

namespace {

TEST(TankInfo, StartsNotSet)
{
    const Tank tank;
    for (const int code : {tank.shape, tank.waterType, tank.material, tank.substrate})
        EXPECT_EQ(code, -1);
    for (const double value : {tank.length, tank.width, tank.height, tank.wallThickness, tank.substrateDepth,
                               tank.airTemp, tank.waterTemp})
        EXPECT_EQ(value, -1.0);
}

TEST(TankInfo, SetAllTakesWaterMaterialShapeFirst)
{
    Tank tank;
    EXPECT_TRUE(tank.setAll(2, 1, 0, 4.0, 5.0, 6.0, 7.0, 3, 9.0, 10.0, 11.0));
    EXPECT_EQ(tank.waterType, 2);
    EXPECT_EQ(tank.material, 1);
    EXPECT_EQ(tank.shape, 0);
    EXPECT_EQ(tank.length, 4.0);
    EXPECT_EQ(tank.width, 5.0);
    EXPECT_EQ(tank.height, 6.0);
    EXPECT_EQ(tank.wallThickness, 7.0);
    EXPECT_EQ(tank.substrate, 3);
    EXPECT_EQ(tank.substrateDepth, 9.0);
    EXPECT_EQ(tank.airTemp, 10.0);
    EXPECT_EQ(tank.waterTemp, 11.0);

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
    EXPECT_EQ(NumberText::fixed(units.lengthFromMeters(tank.wallThickness, 2), 6), "0.250000");
    EXPECT_DOUBLE_EQ(units.temperatureFromCelsius(tank.airTemp, 1), 69.8);
    EXPECT_DOUBLE_EQ(units.temperatureFromCelsius(tank.waterTemp, 1), 77.0);
}

} // namespace
