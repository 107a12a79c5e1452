// What a tank puts on the floor, and the outside measures it stands in.
// Expected figures are worked by hand from the rules (g = 9.80665, a pound
// force of 4.4482216 N on 0.09290304 m^2 is 47.880 Pa), not by this code.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "SampleTanks.h"
#include "core/FloorLoad.h"
#include "core/OutsideMeasures.h"

namespace {

using CaseTable::PrintTo;

TEST(FloorLoad, AddsTheStandAndSpreadsTheLoad)
{
    // 1000 N of tank, 20 + 10.2 kg on a 0.5 x 0.4 m stand with four legs:
    // 1000 + 30.2 x 9.80665 = 1296.16083 N on 0.2 m^2, 6480.80 Pa.
    const FloorLoad::Load load = FloorLoad::compute(1000.0, {0.5, 0.4, 4, 20.0, 10.2});
    EXPECT_NEAR(load.load, 1296.16083, 1e-5);
    EXPECT_NEAR(load.area, 0.2, 1e-12);
    EXPECT_NEAR(load.pressure, 6480.80415, 1e-5);
    ASSERT_TRUE(load.perLeg);
    EXPECT_NEAR(*load.perLeg, 324.0402075, 1e-6);
    EXPECT_NEAR(FloorLoad::poundsPerSquareFoot(load.pressure), 135.3545, 1e-4);

    EXPECT_EQ(FloorLoad::floorLoadLines(load, 4, {3, 3, 1, 1, 1, 0}),
              Samples::CrLf({"Floor load: 1296.16 N on 0.20 m^2 of stand footprint: 6.48 kPa (135.4 psf)",
                             "Each of 4 legs: 324.04 N, if the stand shares the load equally",
                             FloorLoad::DesignLoads}));
}

TEST(FloorLoad, AStandOnItsWholeBaseHasNoLegLine)
{
    // 2000 N over a 1 ft square: 2000 N / 0.09290304 m^2 = 21527.8 Pa, in
    // pounds force 449.62 lbf, 449.6 psf.
    const FloorLoad::Load load = FloorLoad::compute(2000.0, {0.3048, 0.3048, 0, 0.0, 0.0});
    EXPECT_FALSE(load.perLeg);
    const std::string lines = FloorLoad::floorLoadLines(load, 0, {1, 5, 3, 2, 1, 1});
    EXPECT_EQ(lines,
              Samples::CrLf({"Floor load: 449.62 lbf on 1.00 ft^2 of stand footprint: 21.53 kPa (449.6 psf)",
                             FloorLoad::DesignLoads}));
    EXPECT_EQ(std::string(FloorLoad::DesignLoads).rfind("Homes are designed for 1.92 kPa (40 psf)", 0), 0u);
}

// One leg carries it all; a 12-legged stand a twelfth each.
TEST(FloorLoad, EveryLegCountSharesTheWholeLoad)
{
    for (const int legs : {1, 3, 12}) {
        const FloorLoad::Load load = FloorLoad::compute(1200.0, {1.0, 1.0, legs, 0.0, 0.0});
        ASSERT_TRUE(load.perLeg) << legs;
        EXPECT_DOUBLE_EQ(*load.perLeg, 1200.0 / legs) << legs;
    }
}

TEST(FloorLoad, Entries)
{
    EXPECT_FALSE(FloorLoad::coversFootprint(0.0));
    EXPECT_FALSE(FloorLoad::coversFootprint(-0.1));
    EXPECT_FALSE(FloorLoad::coversFootprint(INFINITY));
    EXPECT_TRUE(FloorLoad::coversFootprint(1e-6));
    EXPECT_TRUE(FloorLoad::coversLegs(0));
    EXPECT_TRUE(FloorLoad::coversLegs(12));
    EXPECT_FALSE(FloorLoad::coversLegs(13));
    EXPECT_FALSE(FloorLoad::coversLegs(-1));
    EXPECT_TRUE(FloorLoad::coversMass(0.0));
    EXPECT_FALSE(FloorLoad::coversMass(-0.001));
    EXPECT_FALSE(FloorLoad::coversMass(NAN));
}

TEST(FloorLoad, MassesAndFootprintInTheUsersUnits)
{
    EXPECT_NEAR(FloorLoad::massToKilograms(60.0, UnitCode::PoundsMass), 27.2155422, 1e-7);
    EXPECT_NEAR(FloorLoad::massToKilograms(2500.0, 0), 2.5, 1e-12);
    EXPECT_EQ(FloorLoad::massToKilograms(1.0, 9), -1.0);

    // The example tank stands 48 in + 2 x 0.01 m = 48.7874 in by 13.7874 in.
    const OutsideMeasures::Footprint footprint = OutsideMeasures::outsideFootprint(Samples::Rectangular());
    EXPECT_EQ(FloorLoad::roundedUpFootprint(footprint.length, UnitCode::Inches), 48.79);
    EXPECT_EQ(FloorLoad::roundedUpFootprint(footprint.width, UnitCode::Inches), 13.79);
    // A foot converted there and back is not a hundredth more.
    EXPECT_EQ(FloorLoad::roundedUpFootprint(Samples::Foot, UnitCode::Feet), 1.0);
    EXPECT_EQ(FloorLoad::roundedUpFootprint(0.123401, UnitCode::Meters), 0.13);
}

struct MeasuresRow {
    const char *name;
    Shape shape;
    OutsideMeasures::Measures outside;
    double wall;
    OutsideMeasures::Measures inside;
};

// A hexagon's side moved T outwards moves its corners 2T/sqrt(3) out: a wall
// of sqrt(3)/4 takes 1 from the corner-to-corner diameter.
const MeasuresRow MeasuresRows[] = {
    {"RectangularLosesTwoWallsAcrossAndTheBottom",
     Shape::Rectangular,
     {1.22, 0.35, 0.55},
     0.01,
     {1.20, 0.33, 0.54}},
    {"CircularLosesTwoWallsAcross", Shape::Circular, {0.616, 0.2, 0.508}, 0.008, {0.6, 0.2, 0.5}},
    {"HexagonalLosesFourWallsOverRootThreeCornerToCorner",
     Shape::Hexagonal,
     {3.0, 0.0, 2.0},
     std::sqrt(3.0) / 4.0,
     {2.0, 0.0, 2.0 - std::sqrt(3.0) / 4.0}},
    {"UnknownShapeIsTakenAsItIs", Shape{7}, {1.0, 1.0, 1.0}, 0.01, {1.0, 1.0, 1.0}},
};

class OutsideToInside : public ::testing::TestWithParam<MeasuresRow> {};

TEST_P(OutsideToInside, BothWays)
{
    const MeasuresRow &row = GetParam();
    const OutsideMeasures::Measures inside =
        OutsideMeasures::insideFromOutside(row.shape, row.outside, row.wall);
    EXPECT_NEAR(inside.length, row.inside.length, 1e-12);
    EXPECT_NEAR(inside.width, row.inside.width, 1e-12);
    EXPECT_NEAR(inside.height, row.inside.height, 1e-12);
    const OutsideMeasures::Measures back = OutsideMeasures::outsideFromInside(row.shape, inside, row.wall);
    EXPECT_NEAR(back.length, row.outside.length, 1e-12);
    EXPECT_NEAR(back.width, row.outside.width, 1e-12);
    EXPECT_NEAR(back.height, row.outside.height, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutsideToInside, ::testing::ValuesIn(MeasuresRows), CaseTable::Name());

TEST(OutsideMeasures, RoomInside)
{
    using OutsideMeasures::leaveRoom;
    EXPECT_TRUE(leaveRoom(Shape::Rectangular, {0.1, 0.1, 0.1}));
    EXPECT_FALSE(leaveRoom(Shape::Rectangular, {0.1, 0.0, 0.1}));
    EXPECT_FALSE(leaveRoom(Shape::Rectangular, {0.0, 0.1, 0.1}));
    EXPECT_FALSE(leaveRoom(Shape::Rectangular, {0.1, 0.1, -0.001}));
    // The width of a round tank is not one of its measures.
    EXPECT_TRUE(leaveRoom(Shape::Circular, {0.1, 0.0, 0.1}));
    EXPECT_FALSE(leaveRoom(Shape::Hexagonal, {-0.01, 0.5, 0.1}));
}

TEST(OutsideMeasures, FootprintOfEachShape)
{
    // Hexagonal: 0.6096 + 4 x 0.0127 / sqrt(3) = 0.638929 corner to corner,
    // 0.553329 across the sides.
    const OutsideMeasures::Footprint hexagon = OutsideMeasures::outsideFootprint(Samples::Hexagonal());
    EXPECT_NEAR(hexagon.length, 0.6389294, 1e-7);
    EXPECT_NEAR(hexagon.width, 0.5533291, 1e-7);
    const OutsideMeasures::Footprint circle = OutsideMeasures::outsideFootprint(Samples::CircularBrackish());
    EXPECT_NEAR(circle.length, 0.616, 1e-12);
    EXPECT_NEAR(circle.width, 0.616, 1e-12);
}

} // namespace
