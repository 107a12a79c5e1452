// The wall-strength check: each panel as a plate held on four edges. The
// expected figures were worked out by hand from the method (coefficient
// tables, water densities, glass and acrylic constants), not by this code.

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "SampleTanks.h"
#include "core/Units.h"
#include "core/WallStrength.h"
#include "core/WallStrengthText.h"

namespace {

using CaseTable::PrintTo;

constexpr double Mm = 0.001;
constexpr double NoFactor = -1.0;

Tank MakeTank(WaterType water, Material material, Shape shape, double lengthMm, double widthMm,
              double heightMm, double wallMm)
{
    return Tank{.shape = shape,
                .waterType = water,
                .material = material,
                .length = lengthMm * Mm,
                .width = widthMm * Mm,
                .height = heightMm * Mm,
                .wallThickness = wallMm * Mm,
                .substrate = Substrate::Sand,
                .substrateDepth = 0.02,
                .airTemp = 21.0,
                .waterTemp = 25.0};
}

const PanelStrength *FindPanel(const WallStrengthCheck &result, const std::string &name)
{
    for (const PanelStrength &panel : result.panels) {
        if (panel.name == name)
            return &panel;
    }
    return nullptr;
}

// The case the method was checked against: a front 3000 mm wide holding
// water 1000 mm deep, so r = 3 and beta = 0.37.
TEST(WallStrength, WorkedGlassFront)
{
    const WallStrengthCheck result = checkWallStrength(
        MakeTank(WaterType::Fresh, Material::Glass, Shape::Rectangular, 3000, 1000, 1000, 19), 3.8);
    ASSERT_TRUE(result.isCovered());
    EXPECT_NEAR(result.allowedStress, 19.2 / 3.8, 1e-12);
    ASSERT_TRUE(result.targetSafetyFactor);
    EXPECT_EQ(*result.targetSafetyFactor, 3.8);
    const PanelStrength *front = FindPanel(result, "Front and back");
    ASSERT_NE(front, nullptr);
    EXPECT_NEAR(front->minThickness / Mm, 26.76, 0.005);
    EXPECT_NEAR(front->thickness / Mm, 19.0, 1e-9);
    EXPECT_NEAR(front->stress, 10.02, 0.005);
    ASSERT_TRUE(front->safetyFactor);
    EXPECT_NEAR(*front->safetyFactor, 1.92, 0.005);
    EXPECT_NEAR(front->deflection / Mm, 1.38, 0.005);
    EXPECT_FALSE(front->thickEnough);
}

// Water 100 mm below the top of a front 1100 mm high loads it as the worked
// front holding 1000 mm: the water's depth is the loaded height, and the
// first line of the text says how far below the top it stands.
TEST(WallStrength, WaterBelowTheTopIsTheLoadedHeight)
{
    Tank tank = MakeTank(WaterType::Fresh, Material::Glass, Shape::Rectangular, 3000, 1000, 1100, 19);
    tank.waterGap = 100 * Mm;
    const WallStrengthCheck result = checkWallStrength(tank, 3.8);
    const PanelStrength *front = FindPanel(result, "Front and back");
    ASSERT_NE(front, nullptr);
    EXPECT_NEAR(front->minThickness / Mm, 26.76, 0.005);
    EXPECT_NEAR(front->stress, 10.02, 0.005);
    EXPECT_NEAR(front->deflection / Mm, 1.38, 0.005);
    const std::string lines = wallStrengthLines(result, UnitCode::Millimeters);
    EXPECT_EQ(lines.substr(0, lines.find("\r\n")), "Wall strength: annealed glass, target safety factor "
                                                   "3.80, top braced, water 100.00 mm below the top");
    // Filled to the brim, the line is as it always was.
    tank.waterGap = 0.0;
    const std::string full = wallStrengthLines(checkWallStrength(tank, 3.8), UnitCode::Inches);
    EXPECT_EQ(full.substr(0, full.find("\r\n")),
              "Wall strength: annealed glass, target safety factor 3.80, top braced");
}

// The hexagonal acrylic salt-water sample of the examples folder: its six
// sides are 304.8 mm wide and 762 mm deep, r = 0.4, below the table.
TEST(WallStrength, HexagonalAcrylicSample)
{
    const WallStrengthCheck result = checkWallStrength(Samples::Hexagonal(), 3.8);
    ASSERT_TRUE(result.isCovered());
    EXPECT_FALSE(result.targetSafetyFactor) << "acrylic has an allowed stress, not a target";
    EXPECT_EQ(result.allowedStress, 5.17);
    ASSERT_EQ(result.panels.size(), 2u);

    const PanelStrength &sides = result.panels[0];
    EXPECT_EQ(sides.name, "Sides");
    EXPECT_NEAR(sides.minThickness / Mm, 8.52, 0.005);
    EXPECT_NEAR(sides.thickness / Mm, 12.70, 1e-9);
    EXPECT_NEAR(sides.stress, 2.33, 0.005);
    EXPECT_NEAR(sides.deflection / Mm, 1.21, 0.005);
    EXPECT_FALSE(sides.safetyFactor);
    EXPECT_TRUE(sides.thickEnough);

    const PanelStrength &bottom = result.panels[1];
    EXPECT_EQ(bottom.name, "Bottom");
    EXPECT_EQ(bottom.notCovered, "bottom of a hexagonal tank");
}

struct PanelFigures {
    const char *name;
    double minimumMm;
    double stress;
    double deflectionMm;
    double safetyFactor; // NoFactor for acrylic
    bool thickEnough;
};

struct StrengthCase {
    const char *name;
    WaterType water;
    Material material;
    Shape shape;
    double lengthMm, widthMm, heightMm, wallMm;
    double target;
    std::vector<PanelFigures> panels; // in the order reported; a hexagon's bottom follows its sides
};

class WallStrengthCases : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(WallStrengthCases, PanelFigures)
{
    const StrengthCase &c = GetParam();
    const WallStrengthCheck result = checkWallStrength(
        MakeTank(c.water, c.material, c.shape, c.lengthMm, c.widthMm, c.heightMm, c.wallMm), c.target);
    ASSERT_TRUE(result.isCovered()) << result.notCovered;
    const std::size_t extra = c.shape == Shape::Hexagonal ? 1 : 0;
    ASSERT_EQ(result.panels.size(), c.panels.size() + extra);
    for (std::size_t i = 0; i < c.panels.size(); ++i) {
        const PanelFigures &want = c.panels[i];
        const PanelStrength &got = result.panels[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(got.name, want.name);
        EXPECT_TRUE(got.isCovered());
        EXPECT_NEAR(got.minThickness / Mm, want.minimumMm, 1e-9 * want.minimumMm);
        EXPECT_NEAR(got.stress, want.stress, 1e-9 * want.stress);
        EXPECT_NEAR(got.deflection / Mm, want.deflectionMm, 1e-9 * want.deflectionMm);
        if (want.safetyFactor == NoFactor) {
            EXPECT_FALSE(got.safetyFactor);
        } else {
            ASSERT_TRUE(got.safetyFactor);
            EXPECT_NEAR(*got.safetyFactor, want.safetyFactor, 1e-9 * want.safetyFactor);
        }
        EXPECT_EQ(got.thickEnough, want.thickEnough);
    }
}

// Front r = 1.5 and bottom r = 2 are table points, the ends' 0.75 lies
// between two; the acrylic front's 4.44 and the long bottom's 6 lie beyond
// the tables, the hexagons' 0.43 before the first point and 0.58 between
// the first two.
INSTANTIATE_TEST_SUITE_P(
    Tanks, WallStrengthCases,
    ::testing::Values(
        StrengthCase{"FreshGlassBetweenTablePoints",
                     WaterType::Fresh,
                     Material::Glass,
                     Shape::Rectangular,
                     600,
                     300,
                     400,
                     6,
                     3.8,
                     {{"Front and back", 5.67476054896, 4.51970628604, 0.282166724658, 4.24806365389, true},
                      {"Ends", 3.96244329547, 2.20364306945, 0.079915055394, 8.71284477335, true},
                      {"Bottom", 6.52015968135, 5.96666417829, 0.235952475949, 3.21787843697, false}}},
        StrengthCase{"BrackishAcrylicFrontAboveFour",
                     WaterType::Brackish,
                     Material::Acrylic,
                     Shape::Rectangular,
                     2000,
                     400,
                     450,
                     12,
                     3.8,
                     {{"Front and back", 8.11293551839, 2.36311087841, 2.26807490399, NoFactor, true},
                      {"Ends", 5.0154939188, 0.903140810554, 0.592711682838, NoFactor, true},
                      {"Bottom", 10.1150573583, 3.67337064109, 2.99462434539, NoFactor, true}}},
        StrengthCase{"SaltGlassSquareBottomLowerTarget",
                     WaterType::Salt,
                     Material::Glass,
                     Shape::Rectangular,
                     500,
                     500,
                     500,
                     8,
                     2.5,
                     {{"Front and back", 5.09890540235, 3.11986035625, 0.194284782149, 6.15412159762, true},
                      {"Ends", 5.09890540235, 3.11986035625, 0.194284782149, 6.15412159762, true},
                      {"Bottom", 6.83376980207, 5.60404916492, 0.392102014883, 3.42609413925, true}}},
        StrengthCase{"FreshGlassLongBottomBeyondFive",
                     WaterType::Fresh,
                     Material::Glass,
                     Shape::Rectangular,
                     3000,
                     500,
                     600,
                     15,
                     3.8,
                     {{"Front and back", 12.6034532199, 3.56709126883, 0.218759830674, 5.38253679343, true},
                      {"Ends", 7.59088093618, 1.29395589361, 0.0498363400115, 14.8382182846, true},
                      {"Bottom", 14.7316419804, 4.87346022036, 0.223119558505, 3.93970590338, true}}},
        StrengthCase{"SaltAcrylicWiderThanLong",
                     WaterType::Salt,
                     Material::Acrylic,
                     Shape::Rectangular,
                     400,
                     900,
                     500,
                     20,
                     3.8,
                     {{"Front and back", 5.67481436727, 0.416230471481, 0.175066531484, NoFactor, true},
                      {"Ends", 8.45275258957, 0.923478665451, 0.634036136916, NoFactor, true},
                      {"Bottom", 9.91221804099, 1.26990795941, 0.600945489009, NoFactor, true}}},
        StrengthCase{"SaltAcrylicTooThin",
                     WaterType::Salt,
                     Material::Acrylic,
                     Shape::Rectangular,
                     1200,
                     500,
                     600,
                     6,
                     3.8,
                     {{"Front and back", 11.5531166974, 19.1684220288, 64.9253004202, NoFactor, false},
                      {"Ends", 7.5826078311, 8.2570560461, 17.696170955, NoFactor, false},
                      {"Bottom", 13.7370496774, 27.1003549986, 67.0937711023, NoFactor, false}}},
        StrengthCase{"BrackishGlassHexagonBelowHalf",
                     WaterType::Brackish,
                     Material::Glass,
                     Shape::Hexagonal,
                     600,
                     0,
                     700,
                     10,
                     3.8,
                     {{"Sides", 7.53026801288, 2.86509152063, 0.0718104780106, 6.70135660999, true}}},
        StrengthCase{"FreshAcrylicHexagonBetweenHalfAndTwoThirds",
                     WaterType::Fresh,
                     Material::Acrylic,
                     Shape::Hexagonal,
                     700,
                     0,
                     600,
                     10,
                     3.8,
                     {{"Sides", 6.40316590486, 2.11972758738, 1.41304227585, NoFactor, true}}}),
    CaseTable::Name());

struct UncoveredCase {
    const char *name;
    Tank tank;
    double target;
    const char *reason;
};

class WallStrengthUncovered : public ::testing::TestWithParam<UncoveredCase> {};

// What the method cannot describe is said in words, never as figures that
// would come out of a division by zero.
TEST_P(WallStrengthUncovered, SaysWhy)
{
    const WallStrengthCheck result = checkWallStrength(GetParam().tank, GetParam().target);
    EXPECT_EQ(result.notCovered, GetParam().reason);
    EXPECT_TRUE(result.panels.empty());
}

Tank WithWall(double wallMm)
{
    return MakeTank(WaterType::Fresh, Material::Glass, Shape::Rectangular, 600, 300, 400, wallMm);
}

INSTANTIATE_TEST_SUITE_P(
    Tanks, WallStrengthUncovered,
    ::testing::Values(
        UncoveredCase{"Circular",
                      MakeTank(WaterType::Fresh, Material::Glass, Shape::Circular, 600, 0, 400, 6), 3.8,
                      "circular tank"},
        UncoveredCase{"UnknownShape", MakeTank(WaterType::Fresh, Material::Glass, Shape{3}, 600, 300, 400, 6),
                      3.8, "unknown shape"},
        UncoveredCase{"UnknownMaterial",
                      MakeTank(WaterType::Fresh, Material{2}, Shape::Rectangular, 600, 300, 400, 6), 3.8,
                      "unknown material"},
        UncoveredCase{"UnknownWaterType",
                      MakeTank(WaterType{-1}, Material::Acrylic, Shape::Rectangular, 600, 300, 400, 6), 3.8,
                      "unknown water type"},
        UncoveredCase{"NewTankWithoutSizes",
                      MakeTank(WaterType::Fresh, Material::Glass, Shape::Rectangular, 0, 0, 0, 6.35), 3.8,
                      "dimensions missing"},
        UncoveredCase{"NoWall", WithWall(0), 3.8, "dimensions missing"},
        UncoveredCase{"RectangleWithoutWidth",
                      MakeTank(WaterType::Fresh, Material::Glass, Shape::Rectangular, 600, -1, 400, 6), 3.8,
                      "dimensions missing"},
        UncoveredCase{"LengthNotANumber",
                      MakeTank(WaterType::Fresh, Material::Glass, Shape::Rectangular, NAN, 300, 400, 6), 3.8,
                      "dimensions missing"},
        UncoveredCase{"GlassWithZeroTarget", WithWall(6), 0.0, "no valid safety factor"}),
    CaseTable::Name());

// A hexagon's width is not one of its sizes; acrylic takes no target.
TEST(WallStrength, ChecksOnlyWhatTheShapeAndMaterialUse)
{
    Tank hexagon = Samples::Hexagonal();
    hexagon.width = -1.0;
    EXPECT_TRUE(checkWallStrength(hexagon, 0.0).isCovered());
}

} // namespace
