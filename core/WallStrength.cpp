#include "core/WallStrength.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/TankCalc.h"

namespace {

// Plates are worked in millimetres and newtons, so that stresses come out in
// N/mm^2 (MPa), the unit the strengths are quoted in.
constexpr double MillimetresPerMetre = 1000.0;
constexpr double Gravity = 9.80665;        // m/s^2
constexpr double KgPerM3ToKgPerMm3 = 1e-9; // kg/m^3 to kg/mm^3

struct TablePoint {
    double ratio;
    double beta;  // stress coefficient
    double alpha; // deflection coefficient
};

// A panel of width a and height b under water to its top edge, r = a / b.
constexpr TablePoint HydrostaticPanel[] = {
    {0.5, 0.085, 0.003}, {0.666, 0.1156, 0.0085}, {1.0, 0.16, 0.022}, {1.5, 0.26, 0.042},
    {2.0, 0.32, 0.056},  {2.5, 0.35, 0.063},      {3.0, 0.37, 0.067}, {4.0, 0.38, 0.067},
};

// A panel of long side a and short side b under even pressure, r = a / b.
constexpr TablePoint UniformPanel[] = {
    {1.0, 0.2874, 0.0444}, {1.2, 0.3762, 0.0616}, {1.4, 0.4530, 0.0770},
    {1.6, 0.5172, 0.0906}, {1.8, 0.5688, 0.1017}, {2.0, 0.6102, 0.1110},
    {3.0, 0.7134, 0.1335}, {4.0, 0.7410, 0.1400}, {5.0, 0.7476, 0.1417},
};

// Straight lines between the table's points; beyond its ends the end values
// hold.
template <std::size_t N> TablePoint interpolate(const TablePoint (&table)[N], double ratio)
{
    if (ratio <= table[0].ratio)
        return table[0];
    if (ratio >= table[N - 1].ratio)
        return table[N - 1];
    const auto *upper = std::upper_bound(std::begin(table), std::end(table), ratio,
                                         [](double r, const TablePoint &point) { return r < point.ratio; });
    const TablePoint &lower = *(upper - 1);
    const double share = (ratio - lower.ratio) / (upper->ratio - lower.ratio);
    return {ratio, lower.beta + share * (upper->beta - lower.beta),
            lower.alpha + share * (upper->alpha - lower.alpha)};
}

bool isPositive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

struct Plate {
    double allowedStress; // N/mm^2
    double modulus;       // N/mm^2
    bool glass;
};

// One panel in millimetres: `beta` and `alpha` for its shape, `span` the
// side the load bends it across (the height of a side panel, the short side
// of the bottom) and `q` the pressure the coefficients are tabled for.
PanelStrength checkPanel(const char *name, const TablePoint &coefficients, double span, double q,
                         double thickness, const Plate &plate)
{
    PanelStrength panel;
    panel.name = name;
    // The stress times the square of the thickness: fixed by the load alone.
    const double load = coefficients.beta * q * span * span;
    const double stress = load / (thickness * thickness);
    panel.minThickness = std::sqrt(load / plate.allowedStress) / MillimetresPerMetre;
    panel.thickness = thickness / MillimetresPerMetre;
    panel.stress = stress;
    panel.deflection = coefficients.alpha * q * std::pow(span, 4) /
                       (plate.modulus * thickness * thickness * thickness) / MillimetresPerMetre;
    if (plate.glass)
        panel.safetyFactor = WallStrength::GlassStrength / stress;
    panel.thickEnough = stress <= plate.allowedStress;
    return panel;
}

PanelStrength notCoveredPanel(const char *name, const char *reason)
{
    PanelStrength panel;
    panel.name = name;
    panel.notCovered = reason;
    return panel;
}

} // namespace

WallStrengthCheck checkWallStrength(const Tank &tank, double targetSafetyFactor)
{
    WallStrengthCheck result;
    const bool rectangular = tank.shape == Shape::Rectangular;
    if (tank.shape == Shape::Circular) {
        // A curved wall carries the water in hoop tension, not by bending.
        result.notCovered = "circular tank";
        return result;
    }
    if (!rectangular && tank.shape != Shape::Hexagonal) {
        result.notCovered = "unknown shape";
        return result;
    }

    Plate plate{};
    switch (tank.material) {
    case Material::Glass:
        if (!isPositive(targetSafetyFactor)) {
            result.notCovered = "no valid safety factor";
            return result;
        }
        plate = {WallStrength::GlassStrength / targetSafetyFactor, WallStrength::GlassModulus, true};
        result.targetSafetyFactor = targetSafetyFactor;
        break;
    case Material::Acrylic:
        plate = {WallStrength::AcrylicAllowedStress, WallStrength::AcrylicModulus, false};
        break;
    default:
        result.notCovered = "unknown material";
        return result;
    }
    result.allowedStress = plate.allowedStress;

    // The densities the other calculations use, so the water weighs the
    // same in every figure of a tank.
    const double density = waterDensity(tank.waterType);
    if (density <= 0.0) {
        result.notCovered = "unknown water type";
        return result;
    }

    // Zero, negative or missing sizes would turn every figure into a
    // division by zero; such a tank has not been described yet.
    const double length = tank.length * MillimetresPerMetre;
    const double width = tank.width * MillimetresPerMetre;
    // The loaded height is the water's depth, as glass calculators take
    // it: a panel is worked only as far up as the water stands.
    result.waterGap = tank.waterGap;
    const double height = waterDepth(tank) * MillimetresPerMetre;
    const double thickness = tank.wallThickness * MillimetresPerMetre;
    if (!isPositive(length) || !isPositive(height) || !isPositive(thickness) ||
        (rectangular && !isPositive(width))) {
        result.notCovered = "dimensions missing";
        return result;
    }

    // The water's pressure at the floor, N/mm^2.
    const double q = density * KgPerM3ToKgPerMm3 * Gravity * height;
    const auto side = [&](const char *name, double panelWidth) {
        return checkPanel(name, interpolate(HydrostaticPanel, panelWidth / height), height, q, thickness,
                          plate);
    };
    if (rectangular) {
        result.panels.push_back(side("Front and back", length));
        result.panels.push_back(side("Ends", width));
        const double longSide = std::max(length, width);
        const double shortSide = std::min(length, width);
        result.panels.push_back(checkPanel("Bottom", interpolate(UniformPanel, longSide / shortSide),
                                           shortSide, q, thickness, plate));
    } else {
        // Six equal sides: each as wide as the radius to a corner.
        result.panels.push_back(side("Sides", length / 2.0));
        result.panels.push_back(notCoveredPanel("Bottom", "bottom of a hexagonal tank"));
    }
    return result;
}
