#pragma once
// A partial water change: how much water it takes, how far the level drops
// and how it dilutes what the new water does not carry. The tank record is
// in metres and its floor is insideFloorArea (TankCalc.h); `netVolume` is the water the tank holds
// (TankCalc.h: its volume less the substrate's share), in cubic metres, and changes are in percent of it.

#include <optional>

#include "core/Tank.h"

namespace WaterChange {

// More than 0 and at most 100 percent.
bool coversPercent(double percent);

// The level that the volume per level is given for: 1 in when lengths are
// in feet or inches, else 1 cm.
struct LevelStep {
    double metres = 0.0;
    int lengthUnit = 0; // UnitCode, the unit the step is 1 of
};
LevelStep levelStep(int lengthUnit);

// The smallest number of changes after which at most half of a pollutant
// is left, counted as (1 - p)^n <= 0.5; none for a change that
// coversPercent() refuses. Saturates at 10^18.
std::optional<long long> changesToHalve(double percent);

// The largest change that leaves water above the substrate, in percent:
// the water above it over all the water, the pores' included.
double aboveSubstratePercent(const Tank &tank, double netVolume);

struct Plan {
    double volume = 0.0;           // m^3 taken out and put back
    double levelDrop = 0.0;        // m, while the level stays above the substrate
    double volumePerLevel = 0.0;   // m^3 per levelStep() of level
    double remainingPercent = 0.0; // of a pollutant the new water does not carry
    std::optional<long long> changesToHalve;
    double aboveSubstratePercent = 0.0;
    // The change takes more than the water above the substrate, so the
    // level drop means nothing.
    bool beyondSubstrate = false;
};

Plan plan(const Tank &tank, double netVolume, double percent, int lengthUnit);

} // namespace WaterChange
