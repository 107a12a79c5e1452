#include "core/Seawater.h"

#include <cmath>
#include <limits>

#include "core/Tank.h"

namespace {

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

// Both fits were made on IPTS-68; over their range 1.00024 times the
// ITS-90 temperature is the usual conversion.
double toIpts68(double celsius)
{
    return celsius * 1.00024;
}

// The equation of state at one atmosphere, t on IPTS-68.
double pureWaterDensity(double t)
{
    return 999.842594 +
           t * (6.793952e-2 + t * (-9.095290e-3 + t * (1.001685e-4 + t * (-1.120083e-6 + t * 6.536332e-9))));
}

struct SalinityTerms {
    double a; // S
    double b; // S^1.5
    double c; // S^2
};

SalinityTerms densityTerms(double t)
{
    return {8.24493e-1 + t * (-4.0899e-3 + t * (7.6438e-5 + t * (-8.2467e-7 + t * 5.3875e-9))),
            -5.72466e-3 + t * (1.0227e-4 + t * -1.6546e-6), 4.8314e-4};
}

struct ValueSlope {
    double value;
    double slope;
};

// Density at one temperature as a function of salinity, with its slope
// for Newton's method.
ValueSlope densityAt(double salinity, double pureWater, const SalinityTerms &terms)
{
    const double root = std::sqrt(salinity);
    return {pureWater + salinity * (terms.a + root * terms.b + salinity * terms.c),
            terms.a + 1.5 * root * terms.b + 2.0 * salinity * terms.c};
}

// PSS-78 is a polynomial in the square root of Rt, the conductivity ratio
// to sea water of salinity 35 at the same temperature; the solvers work on
// that root, x, where the polynomial is smooth.
constexpr double A[] = {0.0080, -0.1692, 25.3851, 14.0941, -7.0261, 2.7081};
constexpr double B[] = {0.0005, -0.0056, -0.0066, -0.0375, 0.0636, -0.0144};
constexpr double K = 0.0162;

// C(35, t) / C(35, 15 degrees Celsius), t on IPTS-68.
double standardRatio(double t)
{
    return 0.6766097 + t * (2.00564e-2 + t * (1.104259e-4 + t * (-6.9698e-7 + t * 1.0031e-9)));
}

double temperatureTerm(double t)
{
    return (t - 15.0) / (1.0 + K * (t - 15.0));
}

ValueSlope pss78(double x, double f)
{
    double value = 0.0;
    double slope = 0.0;
    for (int i = 5; i >= 0; --i) {
        slope = slope * x + value;
        value = value * x + (A[i] + f * B[i]);
    }
    return {value, slope};
}

// The extension below 2 as published, before it is scaled to meet PSS-78:
// it takes away what PSS-78 leaves at zero conductivity, so that pure water
// reads 0. In x, its X = 400 Rt is 400 x^2 and its Y = 100 Rt is 100 x^2.
ValueSlope hillDauphineeWoods(double x, double f)
{
    const ValueSlope pss = pss78(x, f);
    const double x2 = x * x;
    const double p1 = 1.0 + x2 * (600.0 + 160000.0 * x2);
    const double dp1 = x * (1200.0 + 640000.0 * x2);
    const double p2 = 1.0 + x * (10.0 + x * (100.0 + 1000.0 * x));
    const double dp2 = 10.0 + x * (200.0 + 3000.0 * x);
    return {pss.value - A[0] / p1 - B[0] * f / p2,
            pss.slope + A[0] * dp1 / (p1 * p1) + B[0] * f * dp2 / (p2 * p2)};
}

// The x at which an increasing function reaches `target`, by Newton's
// method kept inside [low, high], where the root must lie: a step that
// would leave the bracket halves it instead. Newton's last steps settle
// within an ulp, so a step that small ends the search.
template <class Function> double solve(Function function, double target, double low, double high, double x)
{
    constexpr double Epsilon = std::numeric_limits<double>::epsilon();
    for (int i = 0; i < 200; ++i) {
        const ValueSlope at = function(x);
        const double residual = at.value - target;
        if (residual == 0.0)
            return x;
        if (residual < 0.0)
            low = x;
        else
            high = x;
        double next = x - residual / at.slope;
        if (!(next >= low && next <= high)) // also a zero or negative slope
            next = low + 0.5 * (high - low);
        if (std::fabs(next - x) <= 2.0 * Epsilon * std::fabs(x))
            return next;
        x = next;
    }
    return x;
}

// PSS-78 serves from 2, where x is about 0.27 (Rt 0.072), to 42, where it
// is about 1.1; the bracket holds both with room to spare.
constexpr double LowestPssRoot = 0.1;
constexpr double HighestRoot = 1.6;

double pss78Root(double salinity, double f)
{
    return solve([f](double x) { return pss78(x, f); }, salinity, LowestPssRoot, HighestRoot,
                 std::sqrt(salinity / 35.0));
}

struct Join {
    double root;  // x at which PSS-78 gives 2
    double scale; // 2 over what the extension gives there
};

// Scaling the extension to meet PSS-78 at 2 leaves the scale without a
// step in salinity, so conductivity and salinity convert both ways without
// a gap; the scale differs from 1 by at most a few parts in 10^4.
Join joinAtTwo(double f)
{
    const double root = pss78Root(2.0, f);
    return {root, 2.0 / hillDauphineeWoods(root, f).value};
}

} // namespace

namespace Seawater {

bool coversSalinity(double salinity)
{
    return salinity >= MinSalinity && salinity <= MaxSalinity;
}

bool coversTemperature(double celsius)
{
    return celsius >= MinTemperature && celsius <= MaxTemperature;
}

Range specificGravityRange()
{
    static const Range range{specificGravity(MinSalinity), specificGravity(MaxSalinity)};
    return range;
}

Range conductivityRange()
{
    static const Range range{conductivity(MinSalinity), conductivity(MaxSalinity)};
    return range;
}

double usualSalinity(WaterType waterType)
{
    switch (waterType) {
    case WaterType::Brackish:
        return 10.0;
    case WaterType::Salt:
        return 35.0;
    default:
        return 0.0;
    }
}

double density(double salinity, double celsius)
{
    const double t = toIpts68(celsius);
    return densityAt(salinity, pureWaterDensity(t), densityTerms(t)).value;
}

double freshWaterDensity(double celsius)
{
    return pureWaterDensity(toIpts68(celsius));
}

double specificGravity(double salinity)
{
    const double t = toIpts68(ReferenceTemperature);
    const double pureWater = pureWaterDensity(t);
    return densityAt(salinity, pureWater, densityTerms(t)).value / pureWater;
}

double salinityFromSpecificGravity(double gravity)
{
    if (!specificGravityRange().contains(gravity))
        return NotANumber;
    const double t = toIpts68(ReferenceTemperature);
    const double pureWater = pureWaterDensity(t);
    const SalinityTerms terms = densityTerms(t);
    // The ratio as specificGravity() forms it, so that a gravity converts
    // back to itself.
    const auto gravityAt = [&](double salinity) {
        const ValueSlope at = densityAt(salinity, pureWater, terms);
        return ValueSlope{at.value / pureWater, at.slope / pureWater};
    };
    const double start = (gravity - 1.0) * pureWater / terms.a;
    return solve(gravityAt, gravity, MinSalinity, MaxSalinity, start);
}

double practicalSalinity(double ratio, double celsius)
{
    const double t = toIpts68(celsius);
    const double f = temperatureTerm(t);
    const double x = std::sqrt(ratio / standardRatio(t));
    double salinity = pss78(x, f).value;
    if (salinity < 2.0) {
        const Join join = joinAtTwo(f);
        salinity = join.scale * hillDauphineeWoods(x, f).value;
    }
    return salinity < 0.0 ? 0.0 : salinity;
}

double conductivityRatio(double salinity, double celsius)
{
    if (!coversSalinity(salinity))
        return NotANumber;
    const double t = toIpts68(celsius);
    if (salinity == 0.0)
        return 0.0;
    const double f = temperatureTerm(t);
    double x = 0.0;
    if (salinity >= 2.0) {
        x = pss78Root(salinity, f);
    } else {
        // Below 2 the scaled extension rises from the dip below zero to 2;
        // every positive salinity lies on that rise, once, so the bracket
        // may start at zero conductivity.
        const Join join = joinAtTwo(f);
        const auto joined = [&](double root) {
            const ValueSlope at = hillDauphineeWoods(root, f);
            return ValueSlope{join.scale * at.value, join.scale * at.slope};
        };
        x = solve(joined, salinity, 0.0, join.root, join.root * std::sqrt(salinity / 2.0));
    }
    return x * x * standardRatio(t);
}

double conductivity(double salinity)
{
    return StandardConductivity * conductivityRatio(salinity, ReferenceTemperature);
}

double salinityFromConductivity(double millisiemensPerCm)
{
    if (!conductivityRange().contains(millisiemensPerCm))
        return NotANumber;
    const double salinity = practicalSalinity(millisiemensPerCm / StandardConductivity, ReferenceTemperature);
    // Rounding at the top of the range must not step outside it.
    return salinity > MaxSalinity ? MaxSalinity : salinity;
}

double referenceSalinity(double salinity)
{
    return 35.16504 / 35.0 * salinity;
}

double drySaltMass(double salinity, double celsius, double volume)
{
    return referenceSalinity(salinity) / 1000.0 * density(salinity, celsius) * volume;
}

Dilution dilute(double measured, double target, double celsius, double volume)
{
    Dilution dilution;
    if (!(measured > target))
        return dilution;
    dilution.needed = true;
    const double measuredDensity = density(measured, celsius);
    dilution.replaceVolume =
        volume * (1.0 - target * density(target, celsius) / (measured * measuredDensity));
    if (target > 0.0)
        dilution.addVolume =
            measuredDensity * volume * (measured / target - 1.0) / freshWaterDensity(celsius);
    return dilution;
}

} // namespace Seawater
