#pragma once
// The salinity, dosing and water-change figures as lines of text, for
// reefwick-report and for copying: one line per figure, volumes, lengths
// and temperatures in the chosen units, salinities in ppt, doses in grams
// and dry salt in kg and lbm whatever the mass unit. Windows-1252 (the
// degree sign is 0xB0), numbers with a point whatever the process locale.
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

// The salinity with its density at the tank's temperature, its specific
// gravity and conductivity, and the dry salt in `netVolume` (m^3).
std::string salinityLine(double salinity, double celsius, double netVolume, const UnitChoice &units);
// Bringing the measured salinity down to the target.
std::string dilutionLine(double measured, double target, double celsius, double netVolume,
                         const UnitChoice &units);
// In place of both when the equation of state does not hold at `celsius`.
std::string temperatureNotCoveredLine(double celsius, const UnitChoice &units);

std::string alkalinityLine(double riseDkh, double netVolume, const UnitChoice &units);
std::string calciumLine(double riseMgPerLitre, double netVolume, const UnitChoice &units);
std::string magnesiumLine(double riseMgPerLitre, double netVolume, const UnitChoice &units);

std::string waterChangeLine(const Tank &tank, double netVolume, double percent, const UnitChoice &units);

struct Doses {
    double m_alkalinityDkh = 0.0;
    double m_calciumMgPerLitre = 0.0;
    double m_magnesiumMgPerLitre = 0.0;
};

// What to print; each part that is set adds its lines, in this order.
struct Request {
    std::optional<double> m_salinity;         // ppt, however it was entered
    std::optional<double> m_measuredSalinity; // ppt; printed only with m_salinity
    std::optional<Doses> m_doses;
    std::optional<double> m_changePercent;
};

// The lines for the tank's water temperature and its net water volume.
std::string waterLines(const Tank &tank, const TankResults &results, const Request &request,
                       const UnitChoice &units);

} // namespace WaterText
