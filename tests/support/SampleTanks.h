#pragma once
// Tanks whose reports are known to the byte, shared by the tests of every
// layer and by the benchmarks. The first is described in inches and the second in
// centimetres; both are converted with the program's own factors, as the
// entry pages would store them.

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/Tank.h"
#include "core/Units.h"

namespace Samples {

inline constexpr double Inch = 0.02539999999997257;
inline constexpr double Centimeter = 0.01;
inline constexpr double Foot = 0.30480000000029017;
inline constexpr double Millimeter = 0.001;

// Fresh water, glass, rectangular 48 x 13 x 21 in, walls 0.01 m, medium
// rock 2 in deep, air 20 and water 25 degrees Celsius.
inline Tank Rectangular()
{
    return Tank{.shape = Shape::Rectangular,
                .waterType = WaterType::Fresh,
                .material = Material::Glass,
                .length = 48 * Inch,
                .width = 13 * Inch,
                .height = 21 * Inch,
                .wallThickness = 0.01,
                .substrate = Substrate::MediumRock,
                .substrateDepth = 2 * Inch,
                .airTemp = 20.0,
                .waterTemp = 25.0};
}

// Salt water, acrylic, hexagonal 60.96 cm across and 76.2 cm high, walls
// 1.27 cm, sand 3.81 cm deep, air 29.4 and water 25.6 degrees Celsius.
inline Tank Hexagonal()
{
    return Tank{.shape = Shape::Hexagonal,
                .waterType = WaterType::Salt,
                .material = Material::Acrylic,
                .length = 60.96 * Centimeter,
                .width = 0.0,
                .height = 76.2 * Centimeter,
                .wallThickness = 1.27 * Centimeter,
                .substrate = Substrate::Sand,
                .substrateDepth = 3.81 * Centimeter,
                .airTemp = 29.4,
                .waterTemp = 25.6};
}

// Brackish water, glass, circular 0.6 m across and 0.5 m high, walls 8 mm,
// no substrate, air 15 and water 18 degrees Celsius.
inline Tank CircularBrackish()
{
    return Tank{.shape = Shape::Circular,
                .waterType = WaterType::Brackish,
                .material = Material::Glass,
                .length = 0.6,
                .width = 0.0,
                .height = 0.5,
                .wallThickness = 0.008,
                .substrate = Substrate::LargeRock,
                .substrateDepth = 0.0,
                .airTemp = 15.0,
                .waterTemp = 18.0};
}

// Fresh water, glass, circular 900 mm across and 550 mm high, walls 10 mm,
// small rock 40 mm deep, air 19.5 and water 26 degrees Celsius.
inline Tank CircularFreshOnSmallRock()
{
    return Tank{.shape = Shape::Circular,
                .waterType = WaterType::Fresh,
                .material = Material::Glass,
                .length = 900 * Millimeter,
                .width = 0.0,
                .height = 550 * Millimeter,
                .wallThickness = 10 * Millimeter,
                .substrate = Substrate::SmallRock,
                .substrateDepth = 40 * Millimeter,
                .airTemp = 19.5,
                .waterTemp = 26.0};
}

// Brackish water below the warm-water mark, acrylic, rectangular 4 x 1.5 x
// 2 ft, walls 12 mm, crushed coral 5 cm deep, air 22 and water 19 degrees
// Celsius: cooling is required.
inline Tank BrackishColdOnCrushedCoral()
{
    return Tank{.shape = Shape::Rectangular,
                .waterType = WaterType::Brackish,
                .material = Material::Acrylic,
                .length = 4 * Foot,
                .width = 1.5 * Foot,
                .height = 2 * Foot,
                .wallThickness = 0.012,
                .substrate = Substrate::CrushedCoral,
                .substrateDepth = 0.05,
                .airTemp = 22.0,
                .waterTemp = 19.0};
}

inline Tank NewTank()
{
    return Tank::newTank();
}

// Centimetres, litres, grams, kilograms force, kilowatts, Celsius.
inline constexpr UnitChoice MetricUnits{0, 6, 0, 0, 0, 0};

// Joins lines, each ended by CR LF.
inline std::string CrLf(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// With the default units; "\xB0" is the degree sign in Windows-1252.
inline const std::string RectangularReport = CrLf({
    "Results computed by Reefwick 2.0.",
    "",
    "Water Type.....................Fresh",
    "Tank Material..................Glass",
    "Tank Shape.....................Rectangular",
    "Length.........................48.00 in",
    "Width..........................13.00 in",
    "Height.........................21.00 in",
    "Wall Thickness.................0.39 in",
    "Tank Volume....................56.73 gal (US)",
    "Tank Material Weight...........120.84 lbf",
    "Water Volume...................53.22 gal (US)",
    "Water Weight...................442.82 lbf",
    "Substrate Type.................Medium Rock",
    "Substrate Depth................2.00 in",
    "Substrate Weight...............71.58 lbf",
    "Approximate Total Weight.......635.24 lbf",
    "Air Temperature................68.00 \xB0"
    "F",
    "Water Temperature..............77.00 \xB0"
    "F",
    "Heating Capability Required....91.48 W",
    "Approx. Total Fish Length......52.00 in",
    "Mass Required for 1 PPM........200.86 mg",
});

// With MetricUnits.
inline const std::string HexagonalReport = CrLf({
    "Results computed by Reefwick 2.0.",
    "",
    "Water Type.....................Salt",
    "Tank Material..................Acrylic",
    "Tank Shape.....................Hexagonal",
    "Diameter.......................60.96 cm",
    "Height.........................76.20 cm",
    "Wall Thickness.................1.27 cm",
    "Tank Volume....................183.92 L",
    "Tank Material Weight...........15.31 kgf",
    "Water Volume...................178.06 L",
    "Water Weight...................181.27 kgf",
    "Substrate Type.................Sand",
    "Substrate Depth................3.81 cm",
    "Substrate Weight...............13.56 kgf",
    "Approximate Total Weight.......210.14 kgf",
    "Air Temperature................29.40 \xB0"
    "C",
    "Water Temperature..............25.60 \xB0"
    "C",
    "Cooling Capability Required....0.04 kW",
    "Approx. Total Fish Length......19.80 cm",
    "Mass Required for 1 PPM........0.18 g",
});

// Millimetres, UK gallons, milligrams, newtons, watts, Celsius.
inline constexpr UnitChoice CircularUnits{4, 4, 2, 1, 1, 0};

// With CircularUnits.
inline const std::string CircularReport = CrLf({
    "Results computed by Reefwick 2.0.",
    "",
    "Water Type.....................Fresh",
    "Tank Material..................Glass",
    "Tank Shape.....................Circular",
    "Diameter.......................900.00 mm",
    "Height.........................550.00 mm",
    "Wall Thickness.................10.00 mm",
    "Tank Volume....................76.97 gal (UK)",
    "Tank Material Weight...........365.19 N",
    "Water Volume...................73.42 gal (UK)",
    "Water Weight...................3263.59 N",
    "Substrate Type.................Small Rock",
    "Substrate Depth................40.00 mm",
    "Substrate Weight...............367.88 N",
    "Approximate Total Weight.......3996.65 N",
    "Air Temperature................19.50 \xB0"
    "C",
    "Water Temperature..............26.00 \xB0"
    "C",
    "Heating Capability Required....126.78 W",
    "Approx. Total Fish Length......2087.18 mm",
    "Mass Required for 1 PPM........332.79 mg",
});

// Inches, cubic feet, grams, kilograms force, kilowatts, Fahrenheit.
inline constexpr UnitChoice BrackishUnits{2, 1, 0, 0, 0, 1};

// With BrackishUnits.
inline const std::string BrackishReport = CrLf({
    "Results computed by Reefwick 2.0.",
    "",
    "Water Type.....................Brackish",
    "Tank Material..................Acrylic",
    "Tank Shape.....................Rectangular",
    "Length.........................48.00 in",
    "Width..........................18.00 in",
    "Height.........................24.00 in",
    "Wall Thickness.................0.47 in",
    "Tank Volume....................12.00 ft^3",
    "Tank Material Weight...........44.88 kgf",
    "Water Volume...................11.45 ft^3",
    "Water Weight...................324.81 kgf",
    "Substrate Type.................Crushed Coral",
    "Substrate Depth................1.97 in",
    "Substrate Weight...............34.77 kgf",
    "Approximate Total Weight.......404.46 kgf",
    "Air Temperature................71.60 \xB0"
    "F",
    "Water Temperature..............66.20 \xB0"
    "F",
    "Cooling Capability Required....0.05 kW",
    "Approx. Total Fish Length......17.43 in",
    "Mass Required for 1 PPM........0.32 g",
});

} // namespace Samples
