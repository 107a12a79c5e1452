#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "core/NumberText.h"
#include "core/Units.h"

namespace {

using CaseTable::PrintTo;

struct ConversionCase {
    const char *name;
    std::function<double()> convert;
    double expected;
};

// Exact where the program multiplies once by a factor; within rounding
// where a value goes there and back.
const ConversionCase Conversions[] = {
    {"MetreInInches", [] { return Units::lengthFromMeters(1.0, 2); }, 39.3700787402},
    {"InchesBackToAMetre", [] { return Units::lengthToMeters(39.3700787402, 2); }, 1.0},
    {"FootUsesTheReciprocalFactor", [] { return Units::lengthToMeters(1.0, 1); }, 0.30480000000029017},
    {"TwelveInchesInCentimetres", [] { return Units::convertLength(12.0, 2, 0); }, 30.479999999967085},
    {"CelsiusToFahrenheit", [] { return Units::temperatureFromCelsius(25.0, 1); }, 77.0},
    {"FahrenheitToCelsius", [] { return Units::temperatureToCelsius(77.0, 1); }, 25.0},
    {"CelsiusUnchanged", [] { return Units::temperatureToCelsius(-3.5, 0); }, -3.5},
    {"FahrenheitBetweenCodes", [] { return Units::convertTemperature(32.0, 1, 0); }, 0.0},
    {"CubicMetreInUsGallons", [] { return Units::volumeFromCubicMeters(1.0, 5); }, 264.172052358},
    {"CubicMetreInLitres", [] { return Units::volumeFromCubicMeters(0.5, 6); }, 500.0},
    {"KilogramInSlugs", [] { return Units::massFromKilograms(1.0, 4); }, 0.0685217658568},
    {"KilowattsFromWatts", [] { return Units::heatFromWatts(1500.0, 0); }, 1.5},
    {"StandardWeightIsOneKilogramForce", [] { return Units::weightFromNewtons(9.80665, 0); }, 1.0},
    {"NewtonInPoundsForce", [] { return Units::weightFromNewtons(1.0, 2); }, 0.2248089431},
};

class UnitConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(UnitConversion, GivesTheTableValue)
{
    EXPECT_NEAR(GetParam().convert(), GetParam().expected, std::abs(GetParam().expected) * 1e-12 + 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Units, UnitConversion, ::testing::ValuesIn(Conversions), CaseTable::Name());

enum class Quantity { Length, Volume, Mass, Weight, Heat, Temperature };

struct UnitRow {
    const char *name;
    Quantity quantity;
    int code;
    const char *label;
    const char *longName;
    double internal; // a value in the internal unit ...
    double shown;    // ... and the same value in this unit
};

using enum Quantity;

// One internal unit in each unit, as the factor tables give it; a
// temperature by a point of each scale. "\260" is the byte 0xB0, the
// Windows-1252 degree sign (a hexadecimal escape would swallow the "C").
const UnitRow UnitTable[] = {
    {"LengthCentimeters", Length, 0, "cm", "centimeters (cm)", 1.0, 100.0},
    {"LengthFeet", Length, 1, "ft", "feet (ft)", 1.0, 3.28083989501},
    {"LengthInches", Length, 2, "in", "inches (in)", 1.0, 39.3700787402},
    {"LengthMeters", Length, 3, "m", "meters (m)", 1.0, 1.0},
    {"LengthMillimeters", Length, 4, "mm", "millimeters (mm)", 1.0, 1000.0},
    {"VolumeCubicCentimeters", Volume, 0, "cm^3", "cubic centimeters (cm^3)", 1.0, 1000000.0},
    {"VolumeCubicFeet", Volume, 1, "ft^3", "cubic feet (ft^3)", 1.0, 35.3146667215},
    {"VolumeCubicInches", Volume, 2, "in^3", "cubic inches (in^3)", 1.0, 61023.7440947},
    {"VolumeCubicMeters", Volume, 3, "m^3", "cubic meters (m^3)", 1.0, 1.0},
    {"VolumeGallonsUk", Volume, 4, "gal (UK)", "gallons UK (gal (UK))", 1.0, 219.969151526},
    {"VolumeGallonsUs", Volume, 5, "gal (US)", "gallons US (gal (US))", 1.0, 264.172052358},
    {"VolumeLiters", Volume, 6, "L", "liters (L)", 1.0, 1000.0},
    {"MassGrams", Mass, 0, "g", "grams (g)", 1.0, 1000.0},
    {"MassKilograms", Mass, 1, "kg", "kilograms (kg)", 1.0, 1.0},
    {"MassMilligrams", Mass, 2, "mg", "milligrams (mg)", 1.0, 1000000.0},
    {"MassPoundsMass", Mass, 3, "lbm", "pounds mass (lbm)", 1.0, 2.20462262185},
    {"MassSlugs", Mass, 4, "slug", "slugs (slug)", 1.0, 0.0685217658568},
    {"WeightKilogramsForce", Weight, 0, "kgf", "kilograms force (kgf)", 1.0, 0.10197162129779283},
    {"WeightNewtons", Weight, 1, "N", "newtons (N)", 1.0, 1.0},
    {"WeightPoundsForce", Weight, 2, "lbf", "pounds force (lbf)", 1.0, 0.2248089431},
    {"HeatKilowatts", Heat, 0, "kW", "kilowatts (kW)", 1.0, 0.001},
    {"HeatWatts", Heat, 1, "W", "watts (W)", 1.0, 1.0},
    {"TemperatureCelsius", Temperature, 0, "\260C", "Celsius (\260C)", 36.6, 36.6},
    {"TemperatureFahrenheit", Temperature, 1, "\260F", "Fahrenheit (\260F)", 100.0, 212.0},
};

double FromInternal(Quantity q, double value, int code)
{
    switch (q) {
    case Length:
        return Units::lengthFromMeters(value, code);
    case Volume:
        return Units::volumeFromCubicMeters(value, code);
    case Mass:
        return Units::massFromKilograms(value, code);
    case Weight:
        return Units::weightFromNewtons(value, code);
    case Heat:
        return Units::heatFromWatts(value, code);
    case Temperature:
        return Units::temperatureFromCelsius(value, code);
    }
    return 0.0;
}

std::string Label(Quantity q, int code)
{
    switch (q) {
    case Length:
        return Units::lengthLabel(code);
    case Volume:
        return Units::volumeLabel(code);
    case Mass:
        return Units::massLabel(code);
    case Weight:
        return Units::weightLabel(code);
    case Heat:
        return Units::heatLabel(code);
    case Temperature:
        return Units::temperatureLabel(code);
    }
    return {};
}

std::string LongName(Quantity q, int code)
{
    switch (q) {
    case Length:
        return Units::lengthName(code);
    case Volume:
        return Units::volumeName(code);
    case Mass:
        return Units::massName(code);
    case Weight:
        return Units::weightName(code);
    case Heat:
        return Units::heatName(code);
    case Temperature:
        return Units::temperatureName(code);
    }
    return {};
}

class UnitTableTest : public ::testing::TestWithParam<UnitRow> {};

TEST_P(UnitTableTest, ConvertsAndNamesTheUnit)
{
    const UnitRow &row = GetParam();
    EXPECT_EQ(Label(row.quantity, row.code), row.label);
    EXPECT_EQ(LongName(row.quantity, row.code), row.longName);
    // Compared exactly: one times a factor is that factor as listed.
    EXPECT_EQ(FromInternal(row.quantity, row.internal, row.code), row.shown);
    // Only what the user types comes back into the internal unit. Feet and
    // inches go back by the reciprocal of their own factor, so a typed
    // value returns as it was stored; the exact 0.3048 or 0.0254 would miss
    // by a millionth of a millionth.
    if (row.quantity == Length) {
        EXPECT_DOUBLE_EQ(Units::lengthToMeters(row.shown, row.code), row.internal);
    }
    if (row.quantity == Temperature) {
        EXPECT_DOUBLE_EQ(Units::temperatureToCelsius(row.shown, row.code), row.internal);
    }
}

INSTANTIATE_TEST_SUITE_P(Units, UnitTableTest, ::testing::ValuesIn(UnitTable), CaseTable::Name());

TEST(Units, TwelveInchesPrintAsThirtyPointFourEightCentimetres)
{
    EXPECT_EQ(NumberText::fixed(Units::convertLength(12.0, 2, 0), 2), "30.48");
}

// A negative code and the first code past each table are out of range in
// every operation, and two-code conversions fail at either step.
TEST(Units, CodesOutsideTheTablesGiveTheMarkerValuesAndUndefined)
{
    using namespace UnitCode;
    for (const int code : {-1, LengthCount}) {
        EXPECT_EQ(Units::lengthFromMeters(1.0, code), -1.0);
        EXPECT_EQ(Units::lengthToMeters(1.0, code), -1.0);
        EXPECT_EQ(Units::lengthLabel(code), "Undefined");
        EXPECT_EQ(Units::lengthName(code), "Undefined");
    }
    for (const int code : {-1, VolumeCount}) {
        EXPECT_EQ(Units::volumeFromCubicMeters(1.0, code), -1.0);
        EXPECT_EQ(Units::volumeLabel(code), "Undefined");
    }
    for (const int code : {-1, MassCount}) {
        EXPECT_EQ(Units::massFromKilograms(1.0, code), -1.0);
        EXPECT_EQ(Units::massLabel(code), "Undefined");
    }
    for (const int code : {-1, WeightCount}) {
        EXPECT_EQ(Units::weightFromNewtons(1.0, code), -1.0);
        EXPECT_EQ(Units::weightLabel(code), "Undefined");
    }
    for (const int code : {-1, HeatCount}) {
        EXPECT_EQ(Units::heatFromWatts(1.0, code), -1.0);
        EXPECT_EQ(Units::heatLabel(code), "Undefined");
    }
    for (const int code : {-1, TemperatureCount}) {
        EXPECT_EQ(Units::temperatureFromCelsius(25.0, code), -1000.0);
        EXPECT_EQ(Units::temperatureToCelsius(77.0, code), -1000.0);
        EXPECT_EQ(Units::temperatureLabel(code), "Undefined");
    }
    EXPECT_EQ(Units::convertLength(1.0, 9, 3), -1.0);
    EXPECT_EQ(Units::convertLength(1.0, 3, 9), -1.0);
    EXPECT_EQ(Units::convertTemperature(25.0, 2, 0), -1000.0);
    EXPECT_EQ(Units::convertTemperature(25.0, 0, 2), -1000.0);
}

TEST(Units, EveryLengthSurvivesTheRoundTrip)
{
    for (int code = 0; code < UnitCode::LengthCount; ++code)
        EXPECT_NEAR(Units::lengthToMeters(Units::lengthFromMeters(0.6096, code), code), 0.6096, 1e-13)
            << code;
}

TEST(Units, DegreeSignIsTheWindows1252Byte)
{
    EXPECT_EQ(Units::temperatureLabel(0), "\xB0"
                                          "C");
    EXPECT_EQ(Units::temperatureName(1), "Fahrenheit (\xB0"
                                         "F)");
}

// The Units dialog lists the long names sorted, and the position in the
// sorted list is the code.
TEST(Units, LongNamesSortInCodeOrder)
{
    const std::function<std::string(int)> names[] = {
        [](int c) { return Units::lengthName(c); }, [](int c) { return Units::volumeName(c); },
        [](int c) { return Units::massName(c); },   [](int c) { return Units::weightName(c); },
        [](int c) { return Units::heatName(c); },   [](int c) { return Units::temperatureName(c); }};
    const int counts[] = {UnitCode::LengthCount, UnitCode::VolumeCount, UnitCode::MassCount,
                          UnitCode::WeightCount, UnitCode::HeatCount,   UnitCode::TemperatureCount};
    for (int q = 0; q < 6; ++q) {
        for (int code = 1; code < counts[q]; ++code)
            EXPECT_LT(names[q](code - 1), names[q](code)) << "quantity " << q << " code " << code;
    }
    EXPECT_EQ(Units::volumeName(4), "gallons UK (gal (UK))");
    EXPECT_EQ(Units::volumeLabel(5), "gal (US)");
}

} // namespace
