#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/NumberText.h"
#include "core/Units.h"

namespace {

const CUnits units;

struct ConversionCase {
    const char *name;
    std::function<double()> convert;
    double expected;
};

// Failures name the row rather than dump its bytes.
void PrintTo(const ConversionCase &c, std::ostream *os)
{
    *os << c.name;
}

// Exact where the program multiplies once by a factor; within rounding
// where a value goes there and back.
const ConversionCase Conversions[] = {
    {"MetreInInches", [] { return units.LengthFromMeters(1.0, 2); }, 39.3700787402},
    {"InchesBackToAMetre", [] { return units.LengthToMeters(39.3700787402, 2); }, 1.0},
    {"FootUsesTheReciprocalFactor", [] { return units.LengthToMeters(1.0, 1); }, 0.30480000000029017},
    {"TwelveInchesInCentimetres", [] { return units.ConvertLength(12.0, 2, 0); },
     12 * 0.02539999999997257 * 100},
    {"CelsiusToFahrenheit", [] { return units.TemperatureFromCelsius(25.0, 1); }, 77.0},
    {"FahrenheitToCelsius", [] { return units.TemperatureToCelsius(77.0, 1); }, 25.0},
    {"CelsiusUnchanged", [] { return units.TemperatureToCelsius(-3.5, 0); }, -3.5},
    {"FahrenheitBetweenCodes", [] { return units.ConvertTemperature(32.0, 1, 0); }, 0.0},
    {"CubicMetreInUsGallons", [] { return units.VolumeFromCubicMeters(1.0, 5); }, 264.172052358},
    {"CubicMetreInLitres", [] { return units.VolumeFromCubicMeters(0.5, 6); }, 500.0},
    {"KilogramInSlugs", [] { return units.MassFromKilograms(1.0, 4); }, 0.0685217658568},
    {"KilowattsFromWatts", [] { return units.HeatFromWatts(1500.0, 0); }, 1.5},
    {"StandardWeightIsOneKilogramForce", [] { return units.WeightFromNewtons(9.80665, 0); }, 1.0},
    {"NewtonInPoundsForce", [] { return units.WeightFromNewtons(1.0, 2); }, 0.2248089431},
};

class UnitConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(UnitConversion, GivesTheTableValue)
{
    EXPECT_NEAR(GetParam().convert(), GetParam().expected, std::abs(GetParam().expected) * 1e-12 + 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Units, UnitConversion, ::testing::ValuesIn(Conversions),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Units, TwelveInchesPrintAsThirtyPointFourEightCentimetres)
{
    EXPECT_EQ(NumberText::Fixed(units.ConvertLength(12.0, 2, 0), 2), "30.48");
}

// A negative code and the first code past each table are out of range in
// every operation, and two-code conversions fail at either step.
TEST(Units, CodesOutsideTheTablesGiveTheMarkerValuesAndUndefined)
{
    using namespace UnitCode;
    for (const int code : {-1, LengthCount}) {
        EXPECT_EQ(units.LengthFromMeters(1.0, code), -1.0);
        EXPECT_EQ(units.LengthToMeters(1.0, code), -1.0);
        EXPECT_EQ(units.LengthLabel(code), "Undefined");
        EXPECT_EQ(units.LengthName(code), "Undefined");
    }
    for (const int code : {-1, VolumeCount}) {
        EXPECT_EQ(units.VolumeFromCubicMeters(1.0, code), -1.0);
        EXPECT_EQ(units.VolumeLabel(code), "Undefined");
    }
    for (const int code : {-1, MassCount}) {
        EXPECT_EQ(units.MassFromKilograms(1.0, code), -1.0);
        EXPECT_EQ(units.MassLabel(code), "Undefined");
    }
    for (const int code : {-1, WeightCount}) {
        EXPECT_EQ(units.WeightFromNewtons(1.0, code), -1.0);
        EXPECT_EQ(units.WeightLabel(code), "Undefined");
    }
    for (const int code : {-1, HeatCount}) {
        EXPECT_EQ(units.HeatFromWatts(1.0, code), -1.0);
        EXPECT_EQ(units.HeatLabel(code), "Undefined");
    }
    for (const int code : {-1, TemperatureCount}) {
        EXPECT_EQ(units.TemperatureFromCelsius(25.0, code), -1000.0);
        EXPECT_EQ(units.TemperatureToCelsius(77.0, code), -1000.0);
        EXPECT_EQ(units.TemperatureLabel(code), "Undefined");
    }
    EXPECT_EQ(units.ConvertLength(1.0, 9, 3), -1.0);
    EXPECT_EQ(units.ConvertLength(1.0, 3, 9), -1.0);
    EXPECT_EQ(units.ConvertTemperature(25.0, 2, 0), -1000.0);
    EXPECT_EQ(units.ConvertTemperature(25.0, 0, 2), -1000.0);
}

TEST(Units, EveryLengthSurvivesTheRoundTrip)
{
    for (int code = 0; code < UnitCode::LengthCount; ++code)
        EXPECT_NEAR(units.LengthToMeters(units.LengthFromMeters(0.6096, code), code), 0.6096, 1e-13) << code;
}

TEST(Units, DegreeSignIsTheWindows1252Byte)
{
    EXPECT_EQ(units.TemperatureLabel(0), "\xB0"
                                         "C");
    EXPECT_EQ(units.TemperatureName(1), "Fahrenheit (\xB0"
                                        "F)");
}

// The Units dialog lists the long names sorted, and the position in the
// sorted list is the code.
TEST(Units, LongNamesSortInCodeOrder)
{
    const std::function<std::string(int)> names[] = {
        [](int c) { return units.LengthName(c); }, [](int c) { return units.VolumeName(c); },
        [](int c) { return units.MassName(c); },   [](int c) { return units.WeightName(c); },
        [](int c) { return units.HeatName(c); },   [](int c) { return units.TemperatureName(c); }};
    const int counts[] = {UnitCode::LengthCount, UnitCode::VolumeCount, UnitCode::MassCount,
                          UnitCode::WeightCount, UnitCode::HeatCount,   UnitCode::TemperatureCount};
    for (int q = 0; q < 6; ++q) {
        for (int code = 1; code < counts[q]; ++code)
            EXPECT_LT(names[q](code - 1), names[q](code)) << "quantity " << q << " code " << code;
    }
    EXPECT_EQ(units.VolumeName(4), "gallons UK (gal (UK))");
    EXPECT_EQ(units.VolumeLabel(5), "gal (US)");
}

} // namespace
