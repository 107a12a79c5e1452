#pragma once
// The aquarium calculations: a pure function from a tank description (SI
// units) to its figures (SI units). Nothing is validated; IEEE arithmetic
// decides what zero or odd inputs give.
//
// How the pieces of core/ meet: a Tank (Tank.h) holds one tank in
// metres and degrees Celsius; calculateTank turns it into TankResults, and
// buildReport (Report.h) lays both out as the fixed report in the user's
// six units (Units.h), Windows-1252 with CR LF. checkWallStrength
// (WallStrength.h) is the second calculation over the same record. The
// water figures take the record's temperature and floor area and the net
// water volume of TankResults: Seawater.h (salinity, gravity,
// conductivity, dry salt, dilution), Dosing.h and WaterChange.h, laid out
// as lines by WaterText.h. NumberText formats and reads numbers without the process locale. All of
// it is standard C++ and knows nothing of files, settings or Qt.

#include "core/Tank.h"

struct TankResults {
    double tankVolume = 0.0;      // m^3
    double materialWeight = 0.0;  // N
    double waterVolume = 0.0;     // m^3
    double waterMass = 0.0;       // kg
    double waterWeight = 0.0;     // N
    double substrateWeight = 0.0; // N
    double totalWeight = 0.0;     // N
    bool heating = true;          // false: cooling is required
    double heatPower = 0.0;       // W, never negative
    double fishLength = 0.0;      // m
    double ppmMass = 0.0;         // kg
};

TankResults calculateTank(const Tank &tank);

// The inside floor area in m^2: length times width, a regular hexagon from
// its corner-to-corner diameter (the length), a circle from its diameter;
// 0 for a shape without a name. The report's volumes and the water change
// take it from here, so both work with the same floor.
double insideFloorArea(const Tank &tank);

// kg/m^3 of the water type's water; 0 for an unknown code. The wall check
// weighs the water with the same figure.
double waterDensity(WaterType waterType);
