#include <cmath>
#include <iomanip>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "SampleTanks.h"
#include "core/TankCalc.h"

namespace {

using CaseTable::PrintTo;

// The expected figures below were worked out apart from the program, from
// the stated formulas written another way: a wall's volume as the outer
// solid less the cavity, the power as the temperature difference times the
// area over the resistance of one square metre of wall and film. A
// different order of operations moves the last digit or two; a changed
// constant moves a figure by more than this bound, even the library's pi
// in place of the 3.14159265359 that the round tank's figures are built on.
::testing::AssertionResult Close(double actual, double expected)
{
    if (std::abs(actual - expected) <= std::abs(expected) * 3e-14)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::setprecision(17) << actual << " is not " << expected;
}

struct Figures {
    double tankVolume, wallWeight, waterVolume, waterMass, waterWeight, substrateWeight, totalWeight;
    bool heating;
    double heatPower, fishLength, ppmMass;
};

struct SampleCase {
    const char *name;
    Tank (*tank)();
    Figures expected;
};

// In SI units: m^3, N, m^3, kg, N, N, N, heating, W, m, kg.
const SampleCase SampleTanks[] = {
    {"RectangularSample",
     Samples::Rectangular,
     {0.2147360866553043, 537.5348264769588, 0.20144290033854736, 200.85871592756558, 1969.751126551061,
      318.39797102738373, 2825.683924055403, true, 91.48014316463757, 1.3207999999971471,
      0.0002008587159275656}},
    {"HexagonalSample",
     Samples::Hexagonal,
     {0.18392331377804108, 150.16766139263655, 0.17805616006852157, 181.26813294561362, 1777.6331359511016,
      132.94639473342707, 2060.747192077165, false, 35.56077261644503, 0.19797340730512272,
      0.0001812681329456136}},
    // No substrate: the water fills the whole tank and there is nothing to weigh.
    {"CircularBrackishWithoutSubstrate",
     Samples::CircularBrackish,
     {0.14137166941155, 155.9850601449891, 0.14137166941155, 141.66650002810778, 1389.273782500643, 0.0,
      1545.258842645632, true, 33.45266694165441, 0.22456379892516587, 0.00014166650002810777}},
    {"CircularFreshOnSmallRock",
     Samples::CircularFreshOnSmallRock,
     {0.34989488179358635, 365.1854691151193, 0.33376154688034027, 332.7936383943873, 3263.590733960318,
      367.87872166230824, 3996.6549247377457, true, 126.78009353300075, 2.087180158635089,
      0.0003327936383943873}},
    {"BrackishColdOnCrushedCoral",
     Samples::BrackishColdOnCrushedCoral,
     {0.33980215910497047, 440.1104166523216, 0.3241387065609406, 324.8146978334734, 3185.344056508632,
      340.93398128900026, 3966.3884544499538, false, 45.746738317328486, 0.4427193867266852,
      0.0003248146978334734}},
};

class SampleTankTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleTankTest, GivesEveryFigure)
{
    const Figures &e = GetParam().expected;
    const TankResults r = calculateTank(GetParam().tank());
    EXPECT_TRUE(Close(r.tankVolume, e.tankVolume)) << "tank volume";
    EXPECT_TRUE(Close(r.materialWeight, e.wallWeight)) << "wall weight";
    EXPECT_TRUE(Close(r.waterVolume, e.waterVolume)) << "water volume";
    EXPECT_TRUE(Close(r.waterMass, e.waterMass)) << "water mass";
    EXPECT_TRUE(Close(r.waterWeight, e.waterWeight)) << "water weight";
    EXPECT_TRUE(Close(r.substrateWeight, e.substrateWeight)) << "substrate weight";
    EXPECT_TRUE(Close(r.totalWeight, e.totalWeight)) << "total weight";
    EXPECT_EQ(r.heating, e.heating);
    EXPECT_TRUE(Close(r.heatPower, e.heatPower)) << "heat power";
    EXPECT_TRUE(Close(r.fishLength, e.fishLength)) << "fish length";
    EXPECT_TRUE(Close(r.ppmMass, e.ppmMass)) << "1 ppm mass";
}

INSTANTIATE_TEST_SUITE_P(TankCalc, SampleTankTest, ::testing::ValuesIn(SampleTanks), CaseTable::Name());

// One rectangular tank, 1 m x 0.5 m x 0.6 m inside with 12 mm walls:
// bottom 0.5 m^2, volume 0.3 m^3, heat-exchange area 2.3 m^2, 8 degrees
// between air and water by default.
Tank Box(Material material, WaterType water = WaterType::Fresh, Substrate substrate = Substrate::LargeRock,
         double depth = 0.0, double waterTemp = 26.0)
{
    return Tank{.shape = Shape::Rectangular,
                .waterType = water,
                .material = material,
                .length = 1.0,
                .width = 0.5,
                .height = 0.6,
                .wallThickness = 0.012,
                .substrate = substrate,
                .substrateDepth = depth,
                .airTemp = 18.0,
                .waterTemp = waterTemp};
}

Tank Round(Material material, double airTemp, double waterTemp)
{
    return Tank{.shape = Shape::Circular,
                .waterType = WaterType::Fresh,
                .material = material,
                .length = 0.8,
                .width = 0.0,
                .height = 0.6,
                .wallThickness = 0.01,
                .substrate = Substrate::LargeRock,
                .substrateDepth = 0.0,
                .airTemp = airTemp,
                .waterTemp = waterTemp};
}

struct FloorAreaCase {
    const char *name;
    Shape shape;
    double length, width; // m
    double area;          // m^2
};

class FloorArea : public ::testing::TestWithParam<FloorAreaCase> {};

TEST_P(FloorArea, OfEachShape)
{
    const FloorAreaCase &c = GetParam();
    EXPECT_NEAR(insideFloorArea(Tank{.shape = c.shape, .length = c.length, .width = c.width}), c.area, 1e-14);
}

// 3 sqrt(3) / 8 = 0.649519052838329; a circle takes the report's pi / 4,
// 0.7853981633975 as written.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FloorArea,
    ::testing::Values(
        FloorAreaCase{"RectangleLengthTimesWidth", Shape::Rectangular, 0.6, 0.3, 0.18},
        FloorAreaCase{"HexagonFromCornerToCorner", Shape::Hexagonal, 0.6096, 0.0, 0.241369178186406},
        FloorAreaCase{"HexagonIgnoresTheWidth", Shape::Hexagonal, 0.6096, 0.5, 0.241369178186406},
        FloorAreaCase{"CircleFromItsDiameter", Shape::Circular, 0.9, 0.0, 0.636172512351975},
        FloorAreaCase{"UnknownShapeHasNone", Shape{3}, 0.6, 0.3, 0.0}),
    CaseTable::Name());

struct TableRowCase {
    const char *name;
    Tank tank;
    double TankResults::*figure;
    double expected;
};

using enum Material;
using enum WaterType;
using enum Substrate;

// Each row pins one constant of the material, water, substrate or stocking
// table through the one figure it moves.
const TableRowCase TableRows[] = {
    // Walls 0.0283845 m^3: the outer box 1.024 x 0.524 x 0.612 less the cavity.
    {"GlassDensityInWallWeight", Box(Glass), &TankResults::materialWeight, 723.7281339724806},
    {"AcrylicDensityInWallWeight", Box(Acrylic), &TankResults::materialWeight, 389.6997644467204},
    // 8 K x 2.3 m^2 / (0.012 m / k + 0.1 m^2 K/W).
    {"GlassConductivityInHeatPower", Box(Glass), &TankResults::heatPower, 160.25806451612902},
    {"AcrylicConductivityInHeatPower", Box(Acrylic), &TankResults::heatPower, 107.86206896551722},
    // 0.3 m^3 of water.
    {"FreshWaterDensityInWaterMass", Box(Glass, Fresh), &TankResults::waterMass, 299.13},
    {"BrackishWaterDensityInWaterMass", Box(Glass, Brackish), &TankResults::waterMass, 300.62564999999995},
    {"SaltWaterDensityInWaterMass", Box(Glass, Salt), &TankResults::waterMass, 305.41173},
    // A layer 5 cm deep is 0.025 m^3; its pores keep their water.
    {"LargeRockSpecificWeight", Box(Glass, Fresh, LargeRock, 0.05), &TankResults::substrateWeight,
     370.68521625},
    {"LargeRockPorosity", Box(Glass, Fresh, LargeRock, 0.05), &TankResults::waterVolume, 0.2845},
    {"MediumRockSpecificWeight", Box(Glass, Fresh, MediumRock, 0.05), &TankResults::substrateWeight,
     389.21947725},
    {"MediumRockPorosity", Box(Glass, Fresh, MediumRock, 0.05), &TankResults::waterVolume, 0.28375},
    {"SmallRockSpecificWeight", Box(Glass, Fresh, SmallRock, 0.05), &TankResults::substrateWeight,
     361.41800624000007},
    {"SmallRockPorosity", Box(Glass, Fresh, SmallRock, 0.05), &TankResults::waterVolume, 0.28415},
    {"SandSpecificWeight", Box(Glass, Fresh, Sand, 0.05), &TankResults::substrateWeight, 361.41800624000007},
    {"SandPorosity", Box(Glass, Fresh, Sand, 0.05), &TankResults::waterVolume, 0.28405},
    {"CrushedCoralSpecificWeight", Box(Glass, Fresh, CrushedCoral, 0.05), &TankResults::substrateWeight,
     305.81523605},
    {"CrushedCoralPorosity", Box(Glass, Fresh, CrushedCoral, 0.05), &TankResults::waterVolume, 0.28595},
    // About 775 square inches of bottom, at 25 (warm) and 18 (cold) degrees.
    {"FreshWarmStocking", Box(Glass, Fresh, LargeRock, 0.0, 25.0), &TankResults::fishLength,
     1.6404199475065617},
    {"FreshColdStocking", Box(Glass, Fresh, LargeRock, 0.0, 18.0), &TankResults::fishLength,
     0.6561679790026247},
    {"BrackishWarmStocking", Box(Glass, Brackish, LargeRock, 0.0, 25.0), &TankResults::fishLength,
     0.9931906846659303},
    {"BrackishColdStocking", Box(Glass, Brackish, LargeRock, 0.0, 18.0), &TankResults::fishLength,
     0.39711598487146943},
    {"SaltWarmStocking", Box(Glass, Salt, LargeRock, 0.0, 25.0), &TankResults::fishLength,
     0.41010498687664043},
    {"SaltColdStocking", Box(Glass, Salt, LargeRock, 0.0, 18.0), &TankResults::fishLength,
     0.16404199475065617},
    // A round tank 0.8 m across and 0.6 m high loses heat through its
    // bottom and one curved side: 2.0106 m^2.
    {"CircularAcrylicCooling", Round(Acrylic, 30.0, 24.0), &TankResults::heatPower, 75.95672904679823},
    {"CircularGlassHeating", Round(Glass, 18.0, 26.0), &TankResults::heatPower, 143.17376981284008},
};

class TableRowTest : public ::testing::TestWithParam<TableRowCase> {};

TEST_P(TableRowTest, MovesItsFigure)
{
    const TankResults r = calculateTank(GetParam().tank);
    EXPECT_TRUE(Close(r.*GetParam().figure, GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(TankCalc, TableRowTest, ::testing::ValuesIn(TableRows), CaseTable::Name());

TEST(TankCalc, EqualTemperaturesNeedHeatingOfZero)
{
    Tank tank = Samples::Rectangular();
    tank.airTemp = tank.waterTemp;
    const TankResults r = calculateTank(tank);
    EXPECT_TRUE(r.heating);
    EXPECT_EQ(r.heatPower, 0.0);
}

// The sample's bottom is 48 x 13 = 624 square inches: 52 inches of fish at
// 12 square inches each when warm, 20.8 at 30 when cold.
TEST(TankCalc, WarmStockingStartsAtExactly21Point1Degrees)
{
    Tank tank = Samples::Rectangular();
    tank.waterTemp = 21.1;
    EXPECT_NEAR(calculateTank(tank).fishLength, 52 * 0.0254, 1e-9);
    tank.waterTemp = 21.09;
    EXPECT_NEAR(calculateTank(tank).fishLength, 20.8 * 0.0254, 1e-9);
}

// Codes that only a damaged file can hold. Each row changes one code of the
// rectangular sample; the figures that code decides become 0, the others
// stay as for the sample.
struct UnknownCodeCase {
    const char *name;
    void (*damage)(Tank &);
    bool noArea, noWalls, noSubstrate, noWater, noHeat, noFish;
};

const UnknownCodeCase UnknownCodes[] = {
    {"ShapeThree", [](Tank &t) { t.shape = Shape{3}; }, true, true, true, true, true, true},
    {"ShapeMinusOne", [](Tank &t) { t.shape = Shape{-1}; }, true, true, true, true, true, true},
    {"MaterialTwo", [](Tank &t) { t.material = Material{2}; }, false, true, false, false, true, false},
    {"WaterThree", [](Tank &t) { t.waterType = WaterType{3}; }, false, false, false, true, false, true},
    {"SubstrateFive", [](Tank &t) { t.substrate = Substrate{5}; }, false, false, true, false, false, false},
};

class UnknownCode : public ::testing::TestWithParam<UnknownCodeCase> {};

TEST_P(UnknownCode, ZeroesTheFiguresItDecides)
{
    const UnknownCodeCase &c = GetParam();
    Tank tank = Samples::Rectangular();
    c.damage(tank);
    const TankResults r = calculateTank(tank);
    const TankResults sample = calculateTank(Samples::Rectangular());

    EXPECT_EQ(r.tankVolume == 0.0, c.noArea);
    EXPECT_EQ(r.materialWeight == 0.0, c.noWalls);
    EXPECT_EQ(r.substrateWeight == 0.0, c.noSubstrate);
    EXPECT_EQ(r.waterWeight == 0.0, c.noWater);
    EXPECT_EQ(r.waterMass == 0.0 && r.ppmMass == 0.0, c.noWater);
    EXPECT_EQ(r.heatPower == 0.0, c.noHeat);
    EXPECT_EQ(r.fishLength == 0.0, c.noFish);
    EXPECT_TRUE(r.heating);
    EXPECT_EQ(r.totalWeight, r.substrateWeight + r.waterWeight + r.materialWeight);
    if (!c.noHeat) {
        EXPECT_EQ(r.heatPower, sample.heatPower);
    }
}

INSTANTIATE_TEST_SUITE_P(TankCalc, UnknownCode, ::testing::ValuesIn(UnknownCodes), CaseTable::Name());

// Without a substrate table entry the whole layer displaces water: no pores.
TEST(TankCalc, UnknownSubstrateTakesTheWholeLayerOutOfTheWater)
{
    Tank tank = Samples::Rectangular();
    tank.substrate = Substrate{5};
    // 48 x 13 x (21 - 2) cubic inches.
    EXPECT_TRUE(Close(calculateTank(tank).waterVolume, 0.19428503078337053));
}

TEST(TankCalc, NewTankWeighsOnlyItsWallCorners)
{
    const TankResults r = calculateTank(Samples::NewTank());
    const double t = 0.00635;
    const double corners = 4 * t * t * t * 2600 * 9.80665;
    EXPECT_DOUBLE_EQ(r.materialWeight, corners);
    EXPECT_NEAR(r.materialWeight, 0.026, 0.0005);
    EXPECT_EQ(r.totalWeight, r.materialWeight);
    for (const double figure : {r.tankVolume, r.waterVolume, r.waterMass, r.waterWeight, r.substrateWeight,
                                r.heatPower, r.fishLength, r.ppmMass})
        EXPECT_EQ(figure, 0.0);
    EXPECT_TRUE(r.heating);
}

TEST(TankCalc, ZeroAreaWithZeroWallsGivesNoNumberForThePower)
{
    Tank tank = Samples::NewTank();
    tank.wallThickness = 0.0;
    EXPECT_TRUE(std::isnan(calculateTank(tank).heatPower));
}

// The outer diameter of round tanks adds one wall thickness, not two.
TEST(TankCalc, RoundWallsUseTheDiameterPlusOneThickness)
{
    // Glass 0.6 m across inside, 0.5 m high, 8 mm walls: an outer solid
    // 0.608 m across and 0.508 m high less the cavity.
    Tank tank = Samples::CircularBrackish();
    EXPECT_TRUE(Close(calculateTank(tank).materialWeight, 155.9850601449891));
    tank.shape = Shape::Hexagonal;
    EXPECT_TRUE(Close(calculateTank(tank).materialWeight, 128.99860636804948));
}

} // namespace
