#pragma once
// Units of measure.
//
// Everything inside Reefwick is held in SI units (metre, cubic metre,
// kilogram, newton, watt, degree Celsius). The user picks one unit for each
// of six quantities; a unit is a small integer code. The functions
// of namespace Units convert between the internal unit and a code's unit
// and name the units. A code outside a
// quantity's table is "out of range": conversions then return -1.0
// (-1000.0 for temperatures) and every label reads "Undefined".
//
// All texts are Windows-1252: the degree sign of "°C" and "°F" is the byte
// 0xB0.

#include <string>

namespace UnitCode {
// Codes follow the alphabetical order of the long names, so a code is also
// the position of its unit in the sorted lists of the Units dialog.
inline constexpr int LengthCount = 5;
inline constexpr int VolumeCount = 7;
inline constexpr int MassCount = 5;
inline constexpr int WeightCount = 3;
inline constexpr int HeatCount = 2;
inline constexpr int TemperatureCount = 2;

inline constexpr int DefaultLength = 2;      // inches
inline constexpr int DefaultVolume = 5;      // US gallons
inline constexpr int DefaultMass = 2;        // milligrams
inline constexpr int DefaultWeight = 2;      // pounds force
inline constexpr int DefaultHeat = 1;        // watts
inline constexpr int DefaultTemperature = 1; // Fahrenheit

inline constexpr int Centimeters = 0;
inline constexpr int Feet = 1;
inline constexpr int Inches = 2;
inline constexpr int Meters = 3;
inline constexpr int Millimeters = 4;
inline constexpr int Kilograms = 1;
inline constexpr int PoundsMass = 3;
inline constexpr int Celsius = 0;
inline constexpr int Fahrenheit = 1;

// The decimals of a small length (a wall, its bow, a level drop) in the
// length unit `code`: about a hundredth of a millimetre whatever the unit,
// 2 in mm, 3 in cm and in, 4 in ft, 5 in m (2 for a code outside the table).
int fineLengthDecimals(int code);
} // namespace UnitCode

// The six current codes travel together wherever a report is built.
struct UnitChoice {
    int length = UnitCode::DefaultLength;
    int volume = UnitCode::DefaultVolume;
    int mass = UnitCode::DefaultMass;
    int weight = UnitCode::DefaultWeight;
    int heat = UnitCode::DefaultHeat;
    int temperature = UnitCode::DefaultTemperature;

    friend bool operator==(const UnitChoice &, const UnitChoice &) = default;
};

// The conversions between the internal unit and a code's unit, and the
// units' names.
namespace Units {

double lengthFromMeters(double value, int code);
double lengthToMeters(double value, int code);
double convertLength(double value, int fromCode, int toCode);
std::string lengthLabel(int code);

double volumeFromCubicMeters(double value, int code);
std::string volumeLabel(int code);

double massFromKilograms(double value, int code);
std::string massLabel(int code);

double weightFromNewtons(double value, int code);
std::string weightLabel(int code);

double heatFromWatts(double value, int code);
std::string heatLabel(int code);

double temperatureFromCelsius(double value, int code);
double temperatureToCelsius(double value, int code);
double convertTemperature(double value, int fromCode, int toCode);
std::string temperatureLabel(int code);

// Long names, as listed in the Units dialog ("inches (in)"); "Undefined"
// for a code outside the table.
std::string lengthName(int code);
std::string volumeName(int code);
std::string massName(int code);
std::string weightName(int code);
std::string heatName(int code);
std::string temperatureName(int code);

} // namespace Units
