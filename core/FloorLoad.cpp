#include "core/FloorLoad.h"

#include <cmath>

#include "core/NumberText.h"

namespace {
constexpr double StandardGravity = 9.80665;
constexpr const char *LineEnd = "\r\n";
// A figure converted to the unit and back may come out a few ulps above
// the hundredth it was; that much is not a hundredth more.
constexpr double SameHundredth = 1e-6;
} // namespace

namespace FloorLoad {

bool coversFootprint(double metres)
{
    return std::isfinite(metres) && metres > 0.0;
}

bool coversLegs(int legs)
{
    return legs >= 0 && legs <= MaxLegs;
}

bool coversMass(double kilograms)
{
    return std::isfinite(kilograms) && kilograms >= 0.0;
}

Load compute(double tankWeight, const Stand &stand)
{
    Load load;
    load.load = tankWeight + (stand.standMass + stand.extraMass) * StandardGravity;
    load.area = stand.length * stand.width;
    load.pressure = load.load / load.area;
    if (stand.legs > 0)
        load.perLeg = load.load / stand.legs;
    return load;
}

double kilopascals(double pascals)
{
    return pascals / 1000.0;
}

double poundsPerSquareFoot(double pascals)
{
    return pascals / PascalsPerPsf;
}

double massToKilograms(double value, int code)
{
    const double perKilogram = Units::massFromKilograms(1.0, code);
    return perKilogram > 0.0 ? value / perKilogram : -1.0;
}

double roundedUpFootprint(double metres, int code)
{
    const double inUnit = Units::lengthFromMeters(metres, code);
    return std::ceil(inUnit * 100.0 - SameHundredth) / 100.0;
}

std::string floorLoadLines(const Load &load, int legs, const UnitChoice &units)
{
    const double perMetre = Units::lengthFromMeters(1.0, units.length);
    const std::string weightLabel = " " + Units::weightLabel(units.weight);

    std::string text =
        "Floor load: " + NumberText::fixed(Units::weightFromNewtons(load.load, units.weight), 2) +
        weightLabel + " on " + NumberText::fixed(load.area * perMetre * perMetre, 2) + " " +
        Units::lengthLabel(units.length) +
        "^2 of stand footprint: " + NumberText::fixed(kilopascals(load.pressure), 2) + " kPa (" +
        NumberText::fixed(poundsPerSquareFoot(load.pressure), 1) + " psf)" + LineEnd;
    if (load.perLeg)
        text += "Each of " + NumberText::integer(legs) +
                " legs: " + NumberText::fixed(Units::weightFromNewtons(*load.perLeg, units.weight), 2) +
                weightLabel + ", if the stand shares the load equally" + LineEnd;
    text += std::string(DesignLoads) + LineEnd;
    return text;
}

} // namespace FloorLoad
