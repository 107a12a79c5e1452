#pragma once
// The texts the Log window shows for a tank's log: the names of kinds,
// quantities and chemicals in the user's language, values in the units
// the window shows (the program's temperature and volume units, the
// canonical unit elsewhere), and the consumption lines, which read in
// English exactly as reefwick-report prints them.

#include <QString>

#include "core/Consumption.h"
#include "core/TankLog.h"
#include "core/Units.h"
#include "storage/LogCsv.h"

namespace LogText {

QString kindName(TankLog::Kind kind);
QString quantityName(TankLog::Quantity quantity);
QString chemicalName(TankLog::Chemical chemical);
QString unitName(TankLog::ReadingUnit unit);

// The unit a quantity is shown in: the program's temperature unit, else
// the canonical one.
TankLog::ReadingUnit shownUnit(TankLog::Quantity quantity, const UnitChoice &units);

// "8.25 dKH", "25.5 °C".
QString readingText(TankLog::Quantity quantity, double canonical, const UnitChoice &units);
// A volume in the program's unit: "20.14 L".
QString volumeText(double cubicMetres, const UnitChoice &units);
double volumeFromCubicMetres(double cubicMetres, const UnitChoice &units);
double volumeToCubicMetres(double shown, const UnitChoice &units);
QString volumeUnit(const UnitChoice &units);

// The table's columns for an entry.
QString whatText(const TankLog::Entry &entry);
QString valueText(const TankLog::Entry &entry, const UnitChoice &units);

// The consumption line, as Consumption::line words it.
QString consumptionLine(const Consumption::Result &result, const UnitChoice &units);
// The dose that brings the level from `current` to the middle of the
// target range, spread over days at no more than the safe daily rise.
QString correctionLine(TankLog::Quantity quantity, double current, double target, double volume,
                       const UnitChoice &units);

// A line of a CSV file that could not be read, in the user's language.
QString problemText(const LogCsv::Problem &problem);

// Number text with a point, whatever the locale.
QString number(double value, int decimals);

} // namespace LogText
