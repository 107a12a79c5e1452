#pragma once
// What a tank puts on the floor: the report's approximate total weight,
// plus its stand and whatever else stands on it (rock, a sump, equipment),
// spread over the stand's footprint or shared by its legs. Only the load
// and how it reaches the floor are told: whether a floor carries it
// depends on its span, its joists and the walls under it, which no
// calculator knows.
//
// Metres, kilograms, newtons and pascals in and out, as the other
// calculations; floorLoadLines lays the figures out in the user's units
// for reefwick-report, CR LF as the report.

#include <optional>
#include <string>

#include "core/Units.h"

namespace FloorLoad {

// A stand with more legs than this is a frame on a plinth, and is entered
// as resting on its whole base.
inline constexpr int MaxLegs = 12;

// One pound force on one square foot, in pascals: 0.45359237 kg x 9.80665
// m/s^2 over 0.3048^2 m^2.
inline constexpr double PascalsPerPsf = 0.45359237 * 9.80665 / (0.3048 * 0.3048);

// What homes are designed for, spread over the whole floor, in the one
// line reefwick-report prints after the figures.
inline constexpr const char *DesignLoads =
    "Homes are designed for 1.92 kPa (40 psf) in living rooms and 1.44 kPa (30 psf) in bedrooms, "
    "spread over the whole floor (IRC R301.5; elsewhere the national annex to EN 1991-1-1, in the UK "
    "1.5 kPa); a tank on a small footprint far exceeds that without the floor failing: what matters is "
    "the span, the joists' direction and a bearing wall nearby, and for a large tank a structural "
    "engineer.";

struct Stand {
    double length = 0.0;    // m, the footprint on the floor
    double width = 0.0;     // m
    int legs = 0;           // 0: the stand rests on its whole base
    double standMass = 0.0; // kg
    double extraMass = 0.0; // kg: rock, sump, equipment the report leaves out
};

// Whether an entry is one the calculation takes: a footprint above 0, 0 to
// MaxLegs legs, masses of 0 or more (all finite).
bool coversFootprint(double metres);
bool coversLegs(int legs);
bool coversMass(double kilograms);

struct Load {
    double load = 0.0;            // N, tank, stand and the rest
    double area = 0.0;            // m^2 of footprint
    double pressure = 0.0;        // Pa on the footprint
    std::optional<double> perLeg; // N, with legs: the load shared equally among them
};

// `tankWeight` in newtons: the report's approximate total weight.
Load compute(double tankWeight, const Stand &stand);

double kilopascals(double pascals);
double poundsPerSquareFoot(double pascals);

// `value` in the mass unit `code` in kilograms; -1.0 for a code outside the
// table, as the other conversions give.
double massToKilograms(double value, int code);

// The footprint's start: `metres` in the length unit `code`, rounded up to
// the hundredth, so that the stand is taken at least as large as the tank.
double roundedUpFootprint(double metres, int code);

// "Floor load: 752.76 lbf on 673.44 in^2 of stand footprint: 7.71 kPa
// (161.0 psf)", with legs "Each of 4 legs: 188.19 lbf, if the stand shares
// the load equally", then DesignLoads; each line ends with CR LF.
std::string floorLoadLines(const Load &load, int legs, const UnitChoice &units);

} // namespace FloorLoad
