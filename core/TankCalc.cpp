#include "core/TankCalc.h"

#include <cmath>

namespace {

constexpr double Gravity = 9.80665;           // m/s^2
constexpr double Pi = 3.14159265359;          // as written, not M_PI
constexpr double QuarterPi = 0.7853981633975; // circle area per square of the diameter
constexpr double PiGravity = 30.80849959632837;
constexpr double CelsiusToKelvin = 273.15;
constexpr double FilmCoefficient = 10.0; // W/(m^2 K), the still air or water at the wall
constexpr double WarmWater = 21.1;       // degrees Celsius
constexpr double SquareInch = 0.00064516;
constexpr double Inch = 0.0254;
constexpr double PartPerMillion = 1e-6;

struct MaterialData {
    double density;      // kg/m^3
    double conductivity; // W/(m K)
};

struct SubstrateData {
    double specificWeight; // N/m^3 of the bulk layer
    double porosity;       // share of the layer that water fills
};

bool lookUpMaterial(Material code, MaterialData &material)
{
    switch (code) {
    case Material::Glass:
        material = {2600.0, 0.81};
        return true;
    case Material::Acrylic:
        material = {1400.0, 0.17};
        return true;
    default:
        material = {0.0, 0.0};
        return false;
    }
}

SubstrateData lookUpSubstrate(Substrate code)
{
    switch (code) {
    case Substrate::LargeRock:
        return {14827.40865, 0.38};
    case Substrate::MediumRock:
        return {15568.77909, 0.35};
    case Substrate::SmallRock:
        return {14456.7202496, 0.366};
    case Substrate::Sand:
        return {14456.7202496, 0.362};
    case Substrate::CrushedCoral:
        return {12232.609442, 0.438};
    default:
        return {0.0, 0.0};
    }
}

// Bottom area that one inch of fish needs, in m^2; 0 for a water type
// without a stocking rule.
double stockingArea(WaterType waterType, bool warm)
{
    switch (waterType) {
    case WaterType::Fresh:
        return (warm ? 12.0 : 30.0) * SquareInch;
    case WaterType::Brackish:
        return (warm ? 19.82 : 49.57) * SquareInch;
    case WaterType::Salt:
        return (warm ? 48.0 : 120.0) * SquareInch;
    default:
        return 0.0;
    }
}

} // namespace

TankResults calculateTank(const Tank &tank)
{
    const double L = tank.length;
    const double W = tank.width;
    const double H = tank.height;
    // The water's depth; without a gap exactly H, so that a tank filled to
    // the brim gives the figures it always has.
    const double h = waterDepth(tank);
    const double T = tank.wallThickness;
    const double D = tank.substrateDepth;
    const double sqrt3 = std::sqrt(3.0);
    const bool knownShape =
        tank.shape == Shape::Rectangular || tank.shape == Shape::Hexagonal || tank.shape == Shape::Circular;

    TankResults r;

    const double A = insideFloorArea(tank);

    r.tankVolume = A * H;

    const SubstrateData substrate = lookUpSubstrate(tank.substrate);
    r.substrateWeight = substrate.specificWeight * A * D;
    r.waterVolume = (A * h - A * D) + substrate.porosity * A * D;

    MaterialData material;
    const bool knownMaterial = lookUpMaterial(tank.material, material);
    switch (tank.shape) {
    case Shape::Rectangular:
        r.materialWeight =
            (L * W * T + 2 * T * (L + 2 * T) * (H + T) + 2 * W * T * (H + T)) * material.density * Gravity;
        break;
    case Shape::Hexagonal:
        r.materialWeight =
            (T * A + (H + T) * (sqrt3 * 0.375 * (L + T) * (L + T) - A)) * material.density * Gravity;
        break;
    case Shape::Circular:
        r.materialWeight =
            (T * L * L / 4 + (H + T) * ((L + T) * (L + T) / 4 - L * L / 4)) * material.density * PiGravity;
        break;
    }

    r.waterMass = waterDensity(tank.waterType) * r.waterVolume;
    r.waterWeight = r.waterMass * Gravity;

    const double Ka = tank.airTemp + CelsiusToKelvin;
    const double Kw = tank.waterTemp + CelsiusToKelvin;
    r.heating = !(Ka > Kw);

    // A wall of unknown material, or a tank of unknown shape, has no
    // conductivity or no area to work with; such codes come only from a
    // damaged file, and 0 says "nothing known" more plainly than the
    // infinity or NaN that the formula would give.
    if (knownShape && knownMaterial) {
        // The floor and the walls the water wets; the top is open.
        double S = 0.0;
        switch (tank.shape) {
        case Shape::Rectangular:
            S = A + 2 * (h * W + h * L);
            break;
        case Shape::Hexagonal:
            S = A + 3 * L * h;
            break;
        case Shape::Circular:
            S = A + Pi * L * h;
            break;
        }
        const double R = T / (S * material.conductivity) + 1 / (S * FilmCoefficient);
        r.heatPower = r.heating ? (Kw - Ka) / R : (Ka - Kw) / R;
    }

    const double stocking = stockingArea(tank.waterType, tank.waterTemp >= WarmWater);
    r.fishLength = stocking != 0.0 ? A / stocking * Inch : 0.0;

    r.ppmMass = r.waterMass * PartPerMillion;
    r.totalWeight = r.substrateWeight + r.waterWeight + r.materialWeight;
    return r;
}

double insideFloorArea(const Tank &tank)
{
    const double L = tank.length;
    switch (tank.shape) {
    case Shape::Rectangular:
        return L * tank.width;
    case Shape::Hexagonal:
        return std::sqrt(3.0) * L * L * 0.375;
    case Shape::Circular:
        return L * L * QuarterPi;
    default:
        return 0.0;
    }
}

double waterDensity(WaterType waterType)
{
    switch (waterType) {
    case WaterType::Fresh:
        return 997.1;
    case WaterType::Brackish:
        return 997.1 * 1.005;
    case WaterType::Salt:
        return 997.1 * 1.021;
    default:
        return 0.0;
    }
}
