#pragma once
// The aquarium calculations: a pure function from a tank description (SI
// units) to its figures (SI units). Nothing is validated; IEEE arithmetic
// decides what zero or odd inputs give.
//
// How the pieces of core/ meet: a CTankInfo (TankInfo.h) holds one tank in
// metres and degrees Celsius; CalculateTank turns it into CTankResults, and
// BuildReport (Report.h) lays both out as the fixed report in the user's
// six units (Units.h), Windows-1252 with CR LF. CheckWallStrength
// (WallStrength.h) is the second calculation over the same record.
// NumberText formats and reads numbers without the process locale. All of
// it is standard C++ and knows nothing of files, settings or Qt.

#include "core/TankInfo.h"

struct CTankResults {
    double m_dTankVolume = 0.0;      // m^3
    double m_dMaterialWeight = 0.0;  // N
    double m_dWaterVolume = 0.0;     // m^3
    double m_dWaterMass = 0.0;       // kg
    double m_dWaterWeight = 0.0;     // N
    double m_dSubstrateWeight = 0.0; // N
    double m_dTotalWeight = 0.0;     // N
    bool m_bHeating = true;          // false: cooling is required
    double m_dHeatPower = 0.0;       // W, never negative
    double m_dFishLength = 0.0;      // m
    double m_dPpmMass = 0.0;         // kg
};

CTankResults CalculateTank(const CTankInfo &tank);

// kg/m^3 of the water type's water; 0 for an unknown code. The wall check
// weighs the water with the same figure.
double WaterDensity(int waterType);
