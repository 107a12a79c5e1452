#include <gtest/gtest.h>

#include "core/NumberText.h"
#include "core/Tank.h"
#include "core/Units.h"

namespace {

TEST(TankInfo, StartsNotSet)
{
    const Tank tank;
    for (const int code :
         {codeOf(tank.shape), codeOf(tank.waterType), codeOf(tank.material), codeOf(tank.substrate)})
        EXPECT_EQ(code, -1);
    for (const double value : {tank.length, tank.width, tank.height, tank.wallThickness, tank.substrateDepth,
                               tank.airTemp, tank.waterTemp})
        EXPECT_EQ(value, -1.0);
}

// A code without a name, as a damaged file gives it, is held as it is.
TEST(TankInfo, HoldsCodesWithoutANameAsTheyAre)
{
    const Tank tank{
        .shape = Shape{7}, .waterType = WaterType{-3}, .material = Material{2}, .substrate = Substrate{9}};
    EXPECT_EQ(codeOf(tank.shape), 7);
    EXPECT_EQ(codeOf(tank.waterType), -3);
    EXPECT_EQ(codeOf(tank.material), 2);
    EXPECT_EQ(codeOf(tank.substrate), 9);
    EXPECT_NE(tank, Tank{});
}

TEST(TankInfo, NewTankIsQuarterInchGlassAt21And25Degrees)
{
    const Tank tank = Tank::newTank();
    const Tank expected{.shape = Shape::Rectangular,
                        .waterType = WaterType::Fresh,
                        .material = Material::Glass,
                        .length = 0.0,
                        .width = 0.0,
                        .height = 0.0,
                        .wallThickness = 0.00635,
                        .substrate = Substrate::LargeRock,
                        .substrateDepth = 0.0,
                        .airTemp = 21.0,
                        .waterTemp = 25.0};
    EXPECT_EQ(tank, expected);

    EXPECT_EQ(NumberText::fixed(Units::lengthFromMeters(tank.wallThickness, 2), 6), "0.250000");
    EXPECT_DOUBLE_EQ(Units::temperatureFromCelsius(tank.airTemp, 1), 69.8);
    EXPECT_DOUBLE_EQ(Units::temperatureFromCelsius(tank.waterTemp, 1), 77.0);
}

} // namespace
