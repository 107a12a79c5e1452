// The water lines to the byte. The figures were worked out by hand for the
// sample tanks of SampleTanks.h (see SeawaterTest, DosingTest and
// WaterChangeTest for the arithmetic); "\xB0" is the degree sign in
// Windows-1252, split from the letter after it so that the letter is not
// read as a hexadecimal digit.

#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "SampleTanks.h"
#include "core/TankCalc.h"
#include "core/WaterText.h"

namespace {

using CaseTable::PrintTo;

// Inches, US gallons, milligrams, pounds force, watts, Fahrenheit.
constexpr UnitChoice SampleUnits{2, 5, 2, 2, 1, 1};

std::string LinesOf(const Tank &tank, const WaterText::Request &request, const UnitChoice &units)
{
    return WaterText::waterLines(tank, calculateTank(tank), request, units);
}

WaterText::Request Everything()
{
    WaterText::Request request;
    request.salinity = 35.0;
    request.measuredSalinity = 36.0;
    request.doses = WaterText::Doses{1.5, 20.0, 50.0};
    request.changePercent = 10.0;
    return request;
}

const char *const SampleSalinity = "Salinity 35.00 ppt at 77.00 \xB0"
                                   "F: density 1023.34 kg/m^3, specific gravity 1.0264 (77/77 \xB0"
                                   "F), conductivity 53.07 mS/cm at 77 \xB0"
                                   "F; dry salt for 53.22 gal (US): 7.25 kg (15.98 lbm)";
const char *const SampleAlkalinity = "Alkalinity +1.50 dKH (+0.53 meq/L) in 53.22 gal (US): 9.05 g sodium "
                                     "bicarbonate, or 5.71 g sodium carbonate";
const char *const SampleCalcium =
    "Calcium +20.0 mg/L in 53.22 gal (US): 14.78 g calcium chloride dihydrate, or "
    "11.16 g anhydrous calcium chloride";
const char *const SampleMagnesium = "Magnesium +50.0 mg/L in 53.22 gal (US): 84.25 g magnesium chloride "
                                    "hexahydrate, or 102.14 g magnesium sulfate heptahydrate";

TEST(WaterText, SixLinesOfTheRectangularSample)
{
    EXPECT_EQ(
        LinesOf(Samples::Rectangular(), Everything(), SampleUnits),
        Samples::CrLf({
            SampleSalinity,
            "Salinity 36.00 ppt to 35.00 ppt: replace 1.52 gal (US) of tank water with fresh water, or add "
            "1.56 gal (US) of fresh water",
            SampleAlkalinity,
            SampleCalcium,
            SampleMagnesium,
            "Water change 10.0 %: 5.32 gal (US), level down 1.970 in (2.70 gal (US) per 1 in); a pollutant "
            "falls to 90.0 % (half after 7 changes)",
        }));
}

// The salt-water hexagon at 25.6 degrees Celsius, in centimetres and
// litres: the tank's own temperature for the density and the dilution,
// the 25 degrees of the reference for gravity and conductivity.
TEST(WaterText, HexagonalSampleInMetricUnits)
{
    WaterText::Request request = Everything();
    request.doses.reset();
    EXPECT_EQ(
        LinesOf(Samples::Hexagonal(), request, Samples::MetricUnits),
        Samples::CrLf({
            "Salinity 35.00 ppt at 25.60 \xB0"
            "C: density 1023.16 kg/m^3, specific gravity 1.0264 (25/25 \xB0"
            "C), conductivity 53.07 mS/cm at 25 \xB0"
            "C; dry salt for 178.06 L: 6.41 kg (14.12 lbm)",
            "Salinity 36.00 ppt to 35.00 ppt: replace 5.07 L of tank water with fresh water, or add 5.23 L "
            "of fresh water",
            "Water change 10.0 %: 17.81 L, level down 7.377 cm (2.41 L per 1 cm); a pollutant falls to "
            "90.0 % (half after 7 changes)",
        }));
}

struct VariantCase {
    const char *name;
    double waterCelsius;
    UnitChoice units;
    std::optional<double> salinity, measured;
    std::optional<double> change;
    std::string lines; // each ended by CR LF
};

class WaterTextVariants : public ::testing::TestWithParam<VariantCase> {};

TEST_P(WaterTextVariants, OfTheRectangularSample)
{
    const VariantCase &c = GetParam();
    Tank tank = Samples::Rectangular();
    tank.waterTemp = c.waterCelsius;
    WaterText::Request request;
    request.salinity = c.salinity;
    request.measuredSalinity = c.measured;
    request.changePercent = c.change;
    EXPECT_EQ(LinesOf(tank, request, c.units), c.lines);
}

// Inches, litres, grams, kgf, kW, Celsius: litres show the volume per
// level with more digits.
constexpr UnitChoice Litres{2, 6, 0, 0, 0, 0};
constexpr UnitChoice Millimetres{4, 6, 0, 0, 0, 0};
constexpr UnitChoice Centimetres{0, 6, 0, 0, 0, 0};
constexpr UnitChoice Feet{1, 6, 0, 0, 0, 0};
constexpr UnitChoice Metres{3, 6, 0, 0, 0, 0};
constexpr UnitChoice Celsius{2, 5, 2, 2, 1, 0};
constexpr UnitChoice CubicMetres{0, 3, 0, 0, 0, 0};
constexpr UnitChoice CubicFeet{2, 1, 0, 0, 0, 0};

std::string Line(const std::string &line)
{
    return line + "\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    Variants, WaterTextVariants,
    ::testing::Values(
        VariantCase{"MeasuredBelowTheTarget", 25.0, SampleUnits, 35.0, 34.0, std::nullopt,
                    Line(SampleSalinity) + Line("Salinity 34.00 ppt to 35.00 ppt: no fresh water needed")},
        VariantCase{"MeasuredAtTheTarget", 25.0, SampleUnits, 35.0, 35.0, std::nullopt,
                    Line(SampleSalinity) + Line("Salinity 35.00 ppt to 35.00 ppt: no fresh water needed")},
        VariantCase{"DownToFreshWaterOnlyByReplacingAll", 25.0, SampleUnits, 0.0, 5.0, std::nullopt,
                    Line("Salinity 0.00 ppt at 77.00 \xB0"
                         "F: density 997.05 kg/m^3, specific gravity 1.0000 (77/77 \xB0"
                         "F), conductivity 0.00 mS/cm at 77 \xB0"
                         "F; dry salt for 53.22 gal (US): 0.00 kg (0.00 lbm)") +
                        Line("Salinity 5.00 ppt to 0.00 ppt: replace 53.22 gal (US) of tank water with fresh "
                             "water")},
        VariantCase{"ANegativeZeroIsZero", 25.0, SampleUnits, -0.0, 5.0, std::nullopt,
                    Line("Salinity 0.00 ppt at 77.00 \xB0"
                         "F: density 997.05 kg/m^3, specific gravity 1.0000 (77/77 \xB0"
                         "F), conductivity 0.00 mS/cm at 77 \xB0"
                         "F; dry salt for 53.22 gal (US): 0.00 kg (0.00 lbm)") +
                        Line("Salinity 5.00 ppt to 0.00 ppt: replace 53.22 gal (US) of tank water with fresh "
                             "water")},
        VariantCase{"MeasuredWithoutATargetPrintsNothing", 25.0, SampleUnits, std::nullopt, 36.0,
                    std::nullopt, ""},
        VariantCase{"TooWarmForTheEquationOfState", 45.0, Celsius, 35.0, 36.0, std::nullopt,
                    Line("Salinity: not covered at 45.00 \xB0"
                         "C (the equation of state holds from -2 to 40 \xB0"
                         "C)")},
        VariantCase{"TooColdInFahrenheit", -2.5, SampleUnits, 35.0, std::nullopt, std::nullopt,
                    Line("Salinity: not covered at 27.50 \xB0"
                         "F (the equation of state holds from 28.4 to 104 \xB0"
                         "F)")},
        VariantCase{"AtTheWarmEndStillCovered", 40.0, Celsius, 35.0, std::nullopt, std::nullopt,
                    Line("Salinity 35.00 ppt at 40.00 \xB0"
                         "C: density 1017.97 kg/m^3, specific gravity 1.0264 (25/25 \xB0"
                         "C), conductivity 53.07 mS/cm at 25 \xB0"
                         "C; dry salt for 53.22 gal (US): 7.21 kg (15.90 lbm)")},
        VariantCase{"ChangeOfMoreThanTheWaterAboveTheSubstrate", 25.0, SampleUnits, std::nullopt,
                    std::nullopt, 99.0,
                    Line("Water change 99.0 %: more than the 96.45 % of the water above the substrate")},
        VariantCase{
            "HalfAfterOneChange", 25.0, SampleUnits, std::nullopt, std::nullopt, 50.0,
            Line("Water change 50.0 %: 26.61 gal (US), level down 9.850 in (2.70 gal (US) per 1 in); a "
                 "pollutant falls to 50.0 % (half after 1 change)")},
        VariantCase{"LevelInMillimetresPerCentimetre", 25.0, Millimetres, std::nullopt, std::nullopt, 10.0,
                    Line("Water change 10.0 %: 20.14 L, level down 50.04 mm (4.03 L per 1 cm); a pollutant "
                         "falls to 90.0 % (half after 7 changes)")},
        VariantCase{"LevelInCentimetres", 25.0, Centimetres, std::nullopt, std::nullopt, 10.0,
                    Line("Water change 10.0 %: 20.14 L, level down 5.004 cm (4.03 L per 1 cm); a pollutant "
                         "falls to 90.0 % (half after 7 changes)")},
        VariantCase{"LevelInMetres", 25.0, Metres, std::nullopt, std::nullopt, 10.0,
                    Line("Water change 10.0 %: 20.14 L, level down 0.05004 m (4.03 L per 1 cm); a pollutant "
                         "falls to 90.0 % (half after 7 changes)")},
        VariantCase{"LevelInFeetPerInch", 25.0, Feet, std::nullopt, std::nullopt, 10.0,
                    Line("Water change 10.0 %: 20.14 L, level down 0.1642 ft (10.23 L per 1 in); a pollutant "
                         "falls to 90.0 % (half after 7 changes)")},
        VariantCase{"LevelInInches", 25.0, Litres, std::nullopt, std::nullopt, 10.0,
                    Line("Water change 10.0 %: 20.14 L, level down 1.970 in (10.23 L per 1 in); a pollutant "
                         "falls to 90.0 % (half after 7 changes)")},
        // 0.2014 m^3 of water on a floor of 0.4026 m^2 (7.114 ft^3, 4.335 ft^2).
        VariantCase{"CubicMetresWithFourDecimals", 25.0, CubicMetres, std::nullopt, std::nullopt, 10.0,
                    Line("Water change 10.0 %: 0.0201 m^3, level down 5.004 cm (0.0040 m^3 per 1 cm); a "
                         "pollutant falls to 90.0 % (half after 7 changes)")},
        VariantCase{
            "CubicFeetWithFourDecimals", 25.0, CubicFeet, 35.0, std::nullopt, 10.0,
            Line("Salinity 35.00 ppt at 25.00 \xB0"
                 "C: density 1023.34 kg/m^3, specific gravity 1.0264 (25/25 \xB0"
                 "C), conductivity 53.07 mS/cm at 25 \xB0"
                 "C; dry salt for 7.1139 ft^3: 7.25 kg (15.98 lbm)") +
                Line("Water change 10.0 %: 0.7114 ft^3, level down 1.970 in (0.3611 ft^3 per 1 in); a "
                     "pollutant falls to 90.0 % (half after 7 changes)")}),
    CaseTable::Name());

// The temperature decides the salinity lines only; the doses and the
// change follow whatever it is.
TEST(WaterText, DosesAndChangeFollowTheNotCoveredLine)
{
    Tank tank = Samples::Rectangular();
    tank.waterTemp = 45.0;
    EXPECT_EQ(
        LinesOf(tank, Everything(), SampleUnits),
        Samples::CrLf({
            "Salinity: not covered at 113.00 \xB0"
            "F (the equation of state holds from 28.4 to 104 \xB0"
            "F)",
            SampleAlkalinity,
            SampleCalcium,
            SampleMagnesium,
            "Water change 10.0 %: 5.32 gal (US), level down 1.970 in (2.70 gal (US) per 1 in); a pollutant "
            "falls to 90.0 % (half after 7 changes)",
        }));
}

// A rise of -0 (as typed on a command line) is a rise of 0, not "+-0.00".
TEST(WaterText, DosesAlone)
{
    for (const double zero : {0.0, -0.0}) {
        WaterText::Request request;
        request.doses = WaterText::Doses{zero, zero, zero};
        EXPECT_EQ(
            LinesOf(Samples::Rectangular(), request, SampleUnits),
            Samples::CrLf({
                "Alkalinity +0.00 dKH (+0.00 meq/L) in 53.22 gal (US): 0.00 g sodium bicarbonate, or 0.00 g "
                "sodium carbonate",
                "Calcium +0.0 mg/L in 53.22 gal (US): 0.00 g calcium chloride dihydrate, or 0.00 g anhydrous "
                "calcium chloride",
                "Magnesium +0.0 mg/L in 53.22 gal (US): 0.00 g magnesium chloride hexahydrate, or 0.00 g "
                "magnesium sulfate heptahydrate",
            }));
    }
}

// A tank that holds no water gets one line in place of every figure,
// whatever is asked for; nothing asked for is still nothing.
TEST(WaterText, ATankWithoutWaterSaysSoInOneLine)
{
    const struct {
        const char *name;
        void (*change)(Tank &);
    } tanks[] = {
        {"LengthZero", [](Tank &t) { t.length = 0.0; }},
        {"WidthZero", [](Tank &t) { t.width = 0.0; }},
        {"HeightZero", [](Tank &t) { t.height = 0.0; }},
        // 25 in of rock in a 21 in tank: a net volume below zero.
        {"SubstrateDeeperThanTheTank", [](Tank &t) { t.substrateDepth = 25 * 0.0254; }},
        // 22 in: its pores would still count as water, above the rim.
        {"SubstrateJustAboveTheRim", [](Tank &t) { t.substrateDepth = 22 * 0.0254; }},
        {"UnknownShape", [](Tank &t) { t.shape = static_cast<Shape>(7); }},
    };
    WaterText::Request request = Everything();
    request.measuredSalinity.reset();
    for (const auto &t : tanks) {
        Tank tank = Samples::Rectangular();
        t.change(tank);
        EXPECT_EQ(LinesOf(tank, Everything(), SampleUnits),
                  "No water figures: the tank as described holds no water\r\n")
            << t.name;
        EXPECT_EQ(LinesOf(tank, request, SampleUnits), LinesOf(tank, Everything(), SampleUnits)) << t.name;
        EXPECT_EQ(LinesOf(tank, WaterText::Request{}, SampleUnits), "") << t.name;
    }

    // Rock to the rim leaves the water in its pores (35 % of 48 x 13 x 21
    // in, 19.85 gal), and its figures.
    Tank full = Samples::Rectangular();
    full.substrateDepth = full.height;
    WaterText::Request doses;
    doses.doses = WaterText::Doses{1.0, 0.0, 0.0};
    EXPECT_EQ(
        LinesOf(full, doses, SampleUnits).rfind("Alkalinity +1.00 dKH (+0.36 meq/L) in 19.85 gal (US): ", 0),
        0u);
}

} // namespace
