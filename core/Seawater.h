#pragma once
// Properties of sea water at one atmosphere, for the salinity a keeper
// measures: density by the UNESCO 1981 equation of state (Millero and
// Poisson), practical salinity from a conductivity ratio by PSS-78 with the
// Hill, Dauphinee and Woods (1986) extension below 2, and the specific
// gravity that refractometers and hydrometers read (25/25 degrees Celsius).
//
// Salinities are practical salinity (ppt), temperatures degrees Celsius on
// ITS-90, volumes cubic metres, masses kilograms, conductivities mS/cm.
// Both fits were made on the older IPTS-68 scale, so temperatures are
// converted inside. The forward functions evaluate their formulas for any
// input; the fits hold for what coversSalinity() and coversTemperature()
// accept, and the inversions answer only inside their ranges.

#include <optional>

#include "core/Tank.h"

namespace Seawater {

inline constexpr double MinSalinity = 0.0;
inline constexpr double MaxSalinity = 42.0;
inline constexpr double MinTemperature = -2.0; // degrees Celsius
inline constexpr double MaxTemperature = 40.0;
// What specific gravity and conductivity are referred to.
inline constexpr double ReferenceTemperature = 25.0;
// C(35, 15 degrees Celsius, one atmosphere): the conductivity of standard
// sea water, which conductivity ratios are taken against.
inline constexpr double StandardConductivity = 42.914; // mS/cm

// Inclusive ranges; NaN is never covered.
bool coversSalinity(double salinity);
bool coversTemperature(double celsius);

struct Range {
    double low = 0.0;
    double high = 0.0;

    bool contains(double value) const { return value >= low && value <= high; }
};

// The specific gravities and the conductivities of salinities 0 to 42.
Range specificGravityRange();
Range conductivityRange();

// The salinity a tank of this water type usually holds, where
// a salinity entry starts: 0 for fresh, 10 for brackish, 35 for salt water;
// 0 for an unknown code.
double usualSalinity(WaterType waterType);

// kg/m^3.
double density(double salinity, double celsius);
double freshWaterDensity(double celsius);

double specificGravity(double salinity);
// NaN outside specificGravityRange().
double salinityFromSpecificGravity(double gravity);

// Practical salinity of water at `celsius` whose conductivity is `ratio`
// times StandardConductivity; below a practical salinity of 2 by the
// extension, scaled to meet PSS-78 exactly at 2. Never negative: the
// extension dips a few ten-thousandths below zero for water as pure as
// distilled water (under about 2 uS/cm), and such water reads 0.
double practicalSalinity(double ratio, double celsius);
// The ratio that gives `salinity` at `celsius`, to full precision; NaN
// for a salinity outside 0 to 42.
double conductivityRatio(double salinity, double celsius);

// mS/cm at the reference temperature; NaN for a salinity outside 0 to 42.
double conductivity(double salinity);
// NaN outside conductivityRange().
double salinityFromConductivity(double millisiemensPerCm);

// g/kg (Millero et al. 2008): the mass fraction of the salts themselves.
double referenceSalinity(double salinity);
// Dry salts in `volume` of water of this salinity at `celsius`, kg. Salt
// mixes weigh somewhat more: they carry water.
double drySaltMass(double salinity, double celsius, double volume);

// Bringing water measured at `measured` down to `target` with fresh water,
// salt conserved by mass.
struct Dilution {
    bool needed = false; // the measured salinity is above the target
    // Tank water to take out and replace with fresh water, m^3.
    double replaceVolume = 0.0;
    // Or fresh water to add where there is room, m^3 at the density of
    // fresh water; none when the target is 0, which no amount reaches.
    std::optional<double> addVolume;
};

Dilution dilute(double measured, double target, double celsius, double volume);

} // namespace Seawater
