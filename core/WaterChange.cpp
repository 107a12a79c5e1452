#include "core/WaterChange.h"

#include <cmath>

#include "core/TankCalc.h"
#include "core/Units.h"

namespace {

constexpr double Inch = 0.0254;
constexpr double Centimetre = 0.01;
constexpr double Half = 0.5;
constexpr double MostChanges = 1e18;

} // namespace

namespace WaterChange {

bool coversPercent(double percent)
{
    return percent > 0.0 && percent <= 100.0;
}

LevelStep levelStep(int lengthUnit)
{
    if (lengthUnit == UnitCode::Feet || lengthUnit == UnitCode::Inches)
        return {Inch, UnitCode::Inches};
    return {Centimetre, UnitCode::Centimeters};
}

std::optional<long long> changesToHalve(double percent)
{
    if (!coversPercent(percent))
        return std::nullopt;
    const double share = percent / 100.0;
    // All the water at once leaves nothing after one change, and would
    // leave the logarithm of zero below.
    if (share == 1.0)
        return 1;
    // (1 - p)^n <= 1/2 where n >= log(1/2) / log(1 - p). Rounding moves the
    // quotient by a few ulps, which changes the count only where (1 - p)^n
    // comes within about 1e-15 of 1/2: closer than any percentage with a
    // couple of decimals brings it. Raising 1 - p to the power in doubles
    // would be wrong there more often, not less.
    const double count = std::ceil(std::log(Half) / std::log1p(-share));
    return static_cast<long long>(count < MostChanges ? count : MostChanges);
}

double aboveSubstratePercent(const Tank &tank, double netVolume)
{
    // The water above the substrate, up to where the water stands, worked
    // as the report's water volume works it, so that without substrate it
    // is all the water, to the bit.
    const double area = insideFloorArea(tank);
    return 100.0 * (area * waterDepth(tank) - area * tank.substrateDepth) / netVolume;
}

Plan plan(const Tank &tank, double netVolume, double percent, int lengthUnit)
{
    const double area = insideFloorArea(tank);
    Plan plan;
    plan.volume = percent / 100.0 * netVolume;
    plan.levelDrop = plan.volume / area;
    plan.volumePerLevel = area * levelStep(lengthUnit).metres;
    plan.remainingPercent = 100.0 - percent;
    plan.changesToHalve = changesToHalve(percent);
    plan.aboveSubstratePercent = aboveSubstratePercent(tank, netVolume);
    plan.beyondSubstrate = percent > plan.aboveSubstratePercent;
    return plan;
}

} // namespace WaterChange
