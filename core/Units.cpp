#include "core/Units.h"

#include <array>

namespace {

constexpr double OutOfRange = -1.0;
constexpr double TemperatureOutOfRange = -1000.0;
constexpr const char *Undefined = "Undefined";

struct Unit {
    const char *label;
    const char *name;
    double fromInternal;
};

// The inverse factors for feet and inches are the reciprocals of the
// forward ones as doubles, not the exact 0.3048 and 0.0254: values typed in
// those units must come back the same as they were stored.
constexpr std::array<Unit, UnitCode::LengthCount> Lengths{{
    {"cm", "centimeters (cm)", 100.0},
    {"ft", "feet (ft)", 3.28083989501},
    {"in", "inches (in)", 39.3700787402},
    {"m", "meters (m)", 1.0},
    {"mm", "millimeters (mm)", 1000.0},
}};
constexpr std::array<double, UnitCode::LengthCount> LengthsToMeters{0.01, 0.30480000000029017,
                                                                    0.02539999999997257, 1.0, 0.001};

constexpr std::array<Unit, UnitCode::VolumeCount> Volumes{{
    {"cm^3", "cubic centimeters (cm^3)", 1000000.0},
    {"ft^3", "cubic feet (ft^3)", 35.3146667215},
    {"in^3", "cubic inches (in^3)", 61023.7440947},
    {"m^3", "cubic meters (m^3)", 1.0},
    {"gal (UK)", "gallons UK (gal (UK))", 219.969151526},
    {"gal (US)", "gallons US (gal (US))", 264.172052358},
    {"L", "liters (L)", 1000.0},
}};

constexpr std::array<Unit, UnitCode::MassCount> Masses{{
    {"g", "grams (g)", 1000.0},
    {"kg", "kilograms (kg)", 1.0},
    {"mg", "milligrams (mg)", 1000000.0},
    {"lbm", "pounds mass (lbm)", 2.20462262185},
    {"slug", "slugs (slug)", 0.0685217658568},
}};

constexpr std::array<Unit, UnitCode::WeightCount> Weights{{
    {"kgf", "kilograms force (kgf)", 0.10197162129779283},
    {"N", "newtons (N)", 1.0},
    {"lbf", "pounds force (lbf)", 0.2248089431},
}};

constexpr std::array<Unit, UnitCode::HeatCount> Heats{{
    {"kW", "kilowatts (kW)", 0.001},
    {"W", "watts (W)", 1.0},
}};

// Temperatures are not a plain factor (see temperatureFromCelsius), so
// their table only names them. Windows-1252: "\xB0" is the degree sign.
struct NamedUnit {
    const char *label;
    const char *name;
};
constexpr std::array<NamedUnit, UnitCode::TemperatureCount> Temperatures{{
    {"\xB0"
     "C",
     "Celsius (\xB0"
     "C)"},
    {"\xB0"
     "F",
     "Fahrenheit (\xB0"
     "F)"},
}};

template <typename T, std::size_t N> bool inRange(const std::array<T, N> &, int code)
{
    return code >= 0 && static_cast<std::size_t>(code) < N;
}

template <std::size_t N> double from(const std::array<Unit, N> &table, double value, int code)
{
    return inRange(table, code) ? value * table[static_cast<std::size_t>(code)].fromInternal : OutOfRange;
}

template <typename T, std::size_t N> std::string label(const std::array<T, N> &table, int code)
{
    return inRange(table, code) ? table[static_cast<std::size_t>(code)].label : Undefined;
}

template <typename T, std::size_t N> std::string name(const std::array<T, N> &table, int code)
{
    return inRange(table, code) ? table[static_cast<std::size_t>(code)].name : Undefined;
}

} // namespace

double Units::lengthFromMeters(double value, int code)
{
    return from(Lengths, value, code);
}

double Units::lengthToMeters(double value, int code)
{
    return inRange(Lengths, code) ? value * LengthsToMeters[static_cast<std::size_t>(code)] : OutOfRange;
}

double Units::convertLength(double value, int fromCode, int toCode)
{
    return lengthFromMeters(lengthToMeters(value, fromCode), toCode);
}

std::string Units::lengthLabel(int code)
{
    return label(Lengths, code);
}

double Units::volumeFromCubicMeters(double value, int code)
{
    return from(Volumes, value, code);
}

std::string Units::volumeLabel(int code)
{
    return label(Volumes, code);
}

double Units::massFromKilograms(double value, int code)
{
    return from(Masses, value, code);
}

std::string Units::massLabel(int code)
{
    return label(Masses, code);
}

double Units::weightFromNewtons(double value, int code)
{
    return from(Weights, value, code);
}

std::string Units::weightLabel(int code)
{
    return label(Weights, code);
}

double Units::heatFromWatts(double value, int code)
{
    return from(Heats, value, code);
}

std::string Units::heatLabel(int code)
{
    return label(Heats, code);
}

double Units::temperatureFromCelsius(double value, int code)
{
    switch (code) {
    case UnitCode::Celsius:
        return value;
    case UnitCode::Fahrenheit:
        return value * 1.8 + 32.0;
    default:
        return TemperatureOutOfRange;
    }
}

double Units::temperatureToCelsius(double value, int code)
{
    switch (code) {
    case UnitCode::Celsius:
        return value;
    case UnitCode::Fahrenheit:
        return (value - 32.0) * 0.5555555555555556;
    default:
        return TemperatureOutOfRange;
    }
}

double Units::convertTemperature(double value, int fromCode, int toCode)
{
    return temperatureFromCelsius(temperatureToCelsius(value, fromCode), toCode);
}

std::string Units::temperatureLabel(int code)
{
    return label(Temperatures, code);
}

std::string Units::lengthName(int code)
{
    return name(Lengths, code);
}

std::string Units::volumeName(int code)
{
    return name(Volumes, code);
}

std::string Units::massName(int code)
{
    return name(Masses, code);
}

std::string Units::weightName(int code)
{
    return name(Weights, code);
}

std::string Units::heatName(int code)
{
    return name(Heats, code);
}

std::string Units::temperatureName(int code)
{
    return name(Temperatures, code);
}

int UnitCode::fineLengthDecimals(int lengthUnit)
{
    // The last digit is worth 0.01 mm in mm, cm and m, 0.0254 mm in inches
    // and 0.03 mm in feet.
    switch (lengthUnit) {
    case UnitCode::Centimeters:
    case UnitCode::Inches:
        return 3;
    case UnitCode::Feet:
        return 4;
    case UnitCode::Meters:
        return 5;
    default:
        return 2;
    }
}
