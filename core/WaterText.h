#pragma once
// The salinity, dosing and water-change figures as lines of text, for
// reefwick-report and for copying: one line per figure, volumes, lengths
// and temperatures in the chosen units, salinities in ppt, doses in grams
// and dry salt in kg and lbm whatever the mass unit. Windows-1252 (the
// degree sign is 0xB0), numbers with a point whatever the process locale,
// and a zero without a sign however it came about.
//
// The single lines come without a line end; waterLines() gathers the ones
// asked for, each ended by CR LF as the report's lines are. The inputs must
// lie inside the ranges of Seawater.h, Dosing.h and WaterChange.h: these
// functions lay figures out, they do not judge them.

#include <optional>
#include <string>

#include "core/Tank.h"
#include "core/TankCalc.h"
#include "core/Units.h"

namespace WaterText {

// The figures the lines are made of, each as the lines show it, for a
// window that lays them out in rows of its own: both then read alike.

// "53.22 gal (US)" (four decimals in m^3 and ft^3: "0.0201 m^3"),
// "77.00 \xB0F".
std::string volumeText(double cubicMetres, const UnitChoice &units);
std::string temperatureText(double celsius, const UnitChoice &units);
// What specific gravity and conductivity are referred to: "77/77 \xB0F"
// and "77 \xB0F".
std::string gravityReferenceText(const UnitChoice &units);
std::string conductivityReferenceText(const UnitChoice &units);

struct SalinityFigures {
    std::string salinity;          // "35.00 ppt"
    std::string density;           // "1023.34 kg/m^3", at the tank's temperature
    std::string specificGravity;   // "1.0264 (77/77 \xB0F)"
    std::string conductivityValue; // "53.07 mS/cm", without its reference (at 25 \xB0C)
    std::string drySalt;           // "7.25 kg (15.98 lbm)"
};
SalinityFigures salinityFigures(double salinity, double celsius, double netVolume, const UnitChoice &units);
// The volumes of the advice that brings a measured salinity down to the
// target.
struct DilutionFigures {
    bool needed = false;
    std::string replace; // "1.52 gal (US)" of tank water to replace
    std::string add;     // of fresh water to add instead; empty when none
};
DilutionFigures dilutionFigures(double measured, double target, double celsius, double netVolume,
                                const UnitChoice &units);

struct DoseFigures {
    std::string rise;       // "+1.50 dKH", "+20.0 mg/L"
    std::string equivalent; // "+0.53 meq/L" for alkalinity, else empty
    // The grams of each of the two chemicals, which go by their English
    // names: "9.05 g" of "sodium bicarbonate".
    std::string firstGrams;  // "9.05 g"
    std::string secondGrams; // "5.71 g"
    const char *firstChemical = "";
    const char *secondChemical = "";
};
DoseFigures alkalinityFigures(double riseDkh, double netVolume);
DoseFigures calciumFigures(double riseMgPerLitre, double netVolume);
DoseFigures magnesiumFigures(double riseMgPerLitre, double netVolume);

struct WaterChangeFigures {
    std::string percent; // "10.0 %"
    // Set when the change takes more than the water above the substrate,
    // the share of the water that stands above it ("96.45 %"), in place of
    // every figure below.
    std::string aboveSubstrate;
    std::string volume;    // "5.32 gal (US)"
    std::string levelDrop; // "1.970 in"
    std::string perVolume; // "2.70 gal (US)" per
    std::string levelStep; // "1 in" of level
    std::string remaining; // "90.0 %" of a pollutant
    std::optional<long long> changesToHalve;
};
WaterChangeFigures waterChangeFigures(const Tank &tank, double netVolume, double percent,
                                      const UnitChoice &units);

// The salinity with its density at the tank's temperature, its specific
// gravity and conductivity, and the dry salt in `netVolume` (m^3).
std::string salinityLine(double salinity, double celsius, double netVolume, const UnitChoice &units);
// Bringing the measured salinity down to the target.
std::string dilutionLine(double measured, double target, double celsius, double netVolume,
                         const UnitChoice &units);
// In place of both when the equation of state does not hold at `celsius`.
std::string temperatureNotCoveredLine(double celsius, const UnitChoice &units);
// Its figures: the tank's temperature and the range that is covered.
struct NotCoveredFigures {
    std::string temperature; // "78.08 \xB0F"
    std::string lowest;      // "28.4"
    std::string highest;     // "104 \xB0F"
};
NotCoveredFigures temperatureNotCoveredFigures(double celsius, const UnitChoice &units);

std::string alkalinityLine(double riseDkh, double netVolume, const UnitChoice &units);
std::string calciumLine(double riseMgPerLitre, double netVolume, const UnitChoice &units);
std::string magnesiumLine(double riseMgPerLitre, double netVolume, const UnitChoice &units);

std::string waterChangeLine(const Tank &tank, double netVolume, double percent, const UnitChoice &units);

// What the water entries take, the Water dialog's boxes and reefwick-report's
// options alike. The largest rises, far beyond any single dose; the least
// is 0.
inline constexpr double MaxAlkalinityRise = 50.0; // dKH
inline constexpr double MaxElementRise = 1000.0;  // mg/L of calcium or magnesium
// The water changes taken, in percent: from a tenth of a percent (a change
// is shown with one decimal) to all the water.
inline constexpr double MinChangePercent = 0.1;
inline constexpr double MaxChangePercent = 100.0;

struct Doses {
    double alkalinityDkh = 0.0;
    double calciumMgPerLitre = 0.0;
    double magnesiumMgPerLitre = 0.0;
};

// What to print; each part that is set adds its lines, in this order.
struct Request {
    std::optional<double> salinity;         // ppt, however it was entered
    std::optional<double> measuredSalinity; // ppt; printed only with salinity
    std::optional<Doses> doses;
    std::optional<double> changePercent;
};

// Whether the tank holds water to work with: a floor of some area, a
// substrate no deeper than the tank and a net water volume above 0 (a
// tank of length 0, or one filled by its substrate, has none, and its
// figures would read "nan" or below zero).
bool holdsWater(const Tank &tank, const TankResults &results);
// What stands in place of the figures of a tank that holds no water, as
// one line; the Water dialog shows its translation.
inline constexpr char NoWaterText[] = "No water figures: the tank as described holds no water";

// The lines for the tank's water temperature and its net water volume;
// for a tank that holds no water, NoWaterText alone (nothing when nothing
// is asked for).
std::string waterLines(const Tank &tank, const TankResults &results, const Request &request,
                       const UnitChoice &units);

} // namespace WaterText
