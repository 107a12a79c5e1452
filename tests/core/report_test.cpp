#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "SampleTanks.h"
#include "core/Report.h"

namespace {

using CaseTable::PrintTo;

std::string ReportOf(const Tank &tank, const UnitChoice &units = {})
{
    return buildReport(tank, calculateTank(tank), units);
}

std::vector<std::string> LinesOf(const std::string &report)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(report.substr(start, end - start));
    EXPECT_EQ(start, report.size()) << "text after the last CR LF";
    return lines;
}

bool HasLine(const std::string &report, const std::string &line)
{
    return report.find("\r\n" + line + "\r\n") != std::string::npos;
}

TEST(Report, RectangularSampleByteForByte)
{
    EXPECT_EQ(ReportOf(Samples::Rectangular()), Samples::RectangularReport);
}

TEST(Report, HexagonalSampleByteForByte)
{
    EXPECT_EQ(ReportOf(Samples::Hexagonal(), Samples::MetricUnits), Samples::HexagonalReport);
}

TEST(Report, CircularTankByteForByte)
{
    EXPECT_EQ(ReportOf(Samples::CircularFreshOnSmallRock(), Samples::CircularUnits), Samples::CircularReport);
}

TEST(Report, ColdBrackishTankOnCrushedCoralByteForByte)
{
    EXPECT_EQ(ReportOf(Samples::BrackishColdOnCrushedCoral(), Samples::BrackishUnits),
              Samples::BrackishReport);
}

// The rectangular sample with the water 1 in below the top, worked by hand:
// 20 in of water over 624 in^2 less the gravel's share, 50.51 gal (US) and
// 420.34 lbf; the walls wetted to 20 in give 87.98 W. The tank volume and
// the walls stay those of the whole tank.
TEST(Report, WaterBelowTheTopAddsTheWaterDepthAndFollowsThrough)
{
    Tank tank = Samples::Rectangular();
    tank.waterGap = 1 * Samples::Inch;
    std::vector<std::string> expected = LinesOf(Samples::RectangularReport);
    expected.insert(expected.begin() + 8, "Water Depth....................20.00 in");
    const std::vector<std::pair<std::string, std::string>> changed = {
        {"Water Volume...", "Water Volume...................50.51 gal (US)"},
        {"Water Weight...", "Water Weight...................420.34 lbf"},
        {"Approximate Total Weight", "Approximate Total Weight.......612.76 lbf"},
        {"Heating Capability", "Heating Capability Required....87.98 W"},
        {"Mass Required for 1 PPM", "Mass Required for 1 PPM........190.66 mg"},
    };
    for (const auto &[start, line] : changed) {
        for (std::string &old : expected)
            if (old.rfind(start, 0) == 0)
                old = line;
    }
    EXPECT_EQ(LinesOf(ReportOf(tank)), expected);

    // The hexagonal sample 2 cm below the top: 74.20 cm of water, 173.23 L.
    tank = Samples::Hexagonal();
    tank.waterGap = 0.02;
    const std::string hexagon = ReportOf(tank, Samples::MetricUnits);
    EXPECT_TRUE(HasLine(
        hexagon, "Height.........................76.20 cm\r\nWater Depth....................74.20 cm"));
    EXPECT_TRUE(HasLine(hexagon, "Tank Volume....................183.92 L"));
    EXPECT_TRUE(HasLine(hexagon, "Water Volume...................173.23 L"));
    EXPECT_TRUE(HasLine(hexagon, "Approximate Total Weight.......205.22 kgf"));
}

// Each row changes the rectangular sample (default units) and names lines
// that must follow one another directly, and lines that must be absent.
struct LineRuleCase {
    const char *name;
    void (*change)(Tank &, UnitChoice &);
    std::vector<std::string> adjacent;
    std::vector<std::string> absent;
};

const LineRuleCase LineRules[] = {
    {"NoSubstrateAtDepthZero",
     [](Tank &t, UnitChoice &) { t.substrateDepth = 0.0; },
     {"Water Weight...................472.04 lbf", "Approximate Total Weight.......592.88 lbf"},
     {"Substrate Type", "Substrate Depth", "Substrate Weight"}},
    {"NegativeDepthKeepsTheSubstrateLines",
     [](Tank &t, UnitChoice &) { t.substrateDepth = -1.0; },
     {"Substrate Type.................Medium Rock", "Substrate Depth................-39.37 in"},
     {}},
    {"ShapeOutOfRangeDropsShapeAndDimensions",
     [](Tank &t, UnitChoice &) { t.shape = Shape{3}; },
     {"Tank Material..................Glass", "Wall Thickness.................0.39 in"},
     {"Tank Shape", "Length", "Width", "Height", "Diameter"}},
    {"NegativeShapeDropsShapeAndDimensions",
     [](Tank &t, UnitChoice &) { t.shape = Shape{-1}; },
     {"Tank Material..................Glass", "Wall Thickness.................0.39 in"},
     {"Tank Shape"}},
    {"CircularShowsDiameterAndHeight",
     [](Tank &t, UnitChoice &) { t.shape = Shape::Circular; },
     {"Tank Shape.....................Circular", "Diameter.......................48.00 in",
      "Height.........................21.00 in", "Wall Thickness.................0.39 in"},
     {"Width", "Length"}},
    {"UnknownWordsLeaveTheDots",
     [](Tank &t, UnitChoice &) {
         t.waterType = WaterType{7};
         t.material = Material{-2};
     },
     {"Results computed by Reefwick 2.0.", "", "Water Type.....................",
      "Tank Material..................", "Tank Shape.....................Rectangular"},
     {}},
    {"UnknownSubstrateLeavesTheDots",
     [](Tank &t, UnitChoice &) { t.substrate = Substrate{9}; },
     {"Substrate Type.................", "Substrate Depth................2.00 in"},
     {}},
    {"UnitCodesOutOfRange",
     [](Tank &, UnitChoice &u) { u = {-1, 7, 5, 3, 2, 2}; },
     {"Wall Thickness.................-1.00 Undefined", "Tank Volume....................-1.00 Undefined",
      "Tank Material Weight...........-1.00 Undefined"},
     {}},
    {"TemperatureCodeOutOfRange",
     [](Tank &, UnitChoice &u) { u.temperature = 2; },
     {"Air Temperature................-1000.00 Undefined",
      "Water Temperature..............-1000.00 Undefined"},
     {}},
    {"OutOfRangeMassAndHeat",
     [](Tank &, UnitChoice &u) {
         u.mass = -1;
         u.heat = 2;
     },
     {"Heating Capability Required....-1.00 Undefined", "Approx. Total Fish Length......52.00 in",
      "Mass Required for 1 PPM........-1.00 Undefined"},
     {}},
    {"EqualTemperaturesPrintHeatingOfZero",
     [](Tank &t, UnitChoice &) { t.airTemp = 25.0; },
     {"Water Temperature..............77.00 \xB0"
      "F",
      "Heating Capability Required....0.00 W"},
     {"Cooling"}},
    {"WarmStockingAtExactly21Point1",
     [](Tank &t, UnitChoice &) { t.waterTemp = 21.1; },
     {"Approx. Total Fish Length......52.00 in"},
     {}},
    {"ColdStockingAt21Point09",
     [](Tank &t, UnitChoice &) { t.waterTemp = 21.09; },
     {"Approx. Total Fish Length......20.80 in"},
     {}},
    {"ZeroAreaAndZeroWallsPrintNan",
     [](Tank &t, UnitChoice &) {
         t = Tank{.shape = Shape::Rectangular,
                  .waterType = WaterType::Fresh,
                  .material = Material::Glass,
                  .length = 0,
                  .width = 0,
                  .height = 0,
                  .wallThickness = 0,
                  .substrate = Substrate::LargeRock,
                  .substrateDepth = 0,
                  .airTemp = 21,
                  .waterTemp = 25};
     },
     {"Heating Capability Required....nan W"},
     {}},
    {"InfiniteFiguresPrintInf",
     [](Tank &t, UnitChoice &) { t.length = 1e308; },
     {"Length.........................inf in", "Width..........................13.00 in"},
     {}},
    {"NegativeInfinityPrintsMinusInf",
     [](Tank &t, UnitChoice &) { t.airTemp = -1e308; },
     {"Air Temperature................-inf \xB0"
      "F"},
     {}},
};

class ReportLineRule : public ::testing::TestWithParam<LineRuleCase> {};

TEST_P(ReportLineRule, Holds)
{
    const LineRuleCase &c = GetParam();
    Tank tank = Samples::Rectangular();
    UnitChoice units;
    c.change(tank, units);
    const std::string report = ReportOf(tank, units);
    const std::vector<std::string> lines = LinesOf(report);

    std::string run;
    for (const std::string &line : c.adjacent)
        run += line + "\r\n";
    EXPECT_NE(("\r\n" + report).find("\r\n" + run), std::string::npos) << report;
    for (const std::string &label : c.absent) {
        for (const std::string &line : lines)
            EXPECT_NE(line.rfind(label, 0), 0u) << line;
    }
    // Every label is padded with dots to exactly 31 characters.
    for (std::size_t i = 2; i < lines.size(); ++i) {
        ASSERT_GE(lines[i].size(), 31u) << lines[i];
        EXPECT_EQ(lines[i][30], '.') << lines[i];
        EXPECT_TRUE(lines[i].size() == 31 || lines[i][31] != '.') << lines[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Report, ReportLineRule, ::testing::ValuesIn(LineRules), CaseTable::Name());

TEST(Report, CoolingLineReplacesHeatingLine)
{
    const std::string report = ReportOf(Samples::Hexagonal(), Samples::MetricUnits);
    EXPECT_TRUE(HasLine(report, "Cooling Capability Required....0.04 kW"));
    EXPECT_EQ(report.find("Heating"), std::string::npos);
}

} // namespace
