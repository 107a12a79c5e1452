#include "core/Dosing.h"

#include <cmath>

namespace {

constexpr double LitresPerCubicMetre = 1000.0;
constexpr double MilligramsPerGram = 1000.0;
constexpr double CalciumOxidePerDkh = 10.0; // mg/L
constexpr int CalciumOxideEquivalents = 2;
constexpr int CalciumCarbonateEquivalents = 2;

} // namespace

namespace Dosing {

bool coversRise(double rise)
{
    return std::isfinite(rise) && rise >= 0.0;
}

double meqPerLitreFromDkh(double dkh)
{
    return dkh * CalciumOxidePerDkh * CalciumOxideEquivalents / MolarMass::CalciumOxide;
}

double dkhFromMeqPerLitre(double meqPerLitre)
{
    return meqPerLitre * MolarMass::CalciumOxide / (CalciumOxidePerDkh * CalciumOxideEquivalents);
}

double ppmCalciumCarbonateFromMeqPerLitre(double meqPerLitre)
{
    return meqPerLitre * MolarMass::CalciumCarbonate / CalciumCarbonateEquivalents;
}

double meqPerLitreFromPpmCalciumCarbonate(double ppm)
{
    return ppm * CalciumCarbonateEquivalents / MolarMass::CalciumCarbonate;
}

double alkalinityFromDkh(double dkh, AlkalinityUnit unit)
{
    switch (unit) {
    case AlkalinityUnit::MeqPerLitre:
        return meqPerLitreFromDkh(dkh);
    case AlkalinityUnit::PpmCalciumCarbonate:
        return ppmCalciumCarbonateFromMeqPerLitre(meqPerLitreFromDkh(dkh));
    case AlkalinityUnit::Dkh:
        break;
    }
    return dkh;
}

double dkhFromAlkalinity(double alkalinity, AlkalinityUnit unit)
{
    switch (unit) {
    case AlkalinityUnit::MeqPerLitre:
        return dkhFromMeqPerLitre(alkalinity);
    case AlkalinityUnit::PpmCalciumCarbonate:
        return dkhFromMeqPerLitre(meqPerLitreFromPpmCalciumCarbonate(alkalinity));
    case AlkalinityUnit::Dkh:
        break;
    }
    return alkalinity;
}

double riseToTarget(double target, double measured)
{
    return target > measured ? target - measured : 0.0;
}

double alkalinitySalt(double riseMeqPerLitre, double volume, double molarMass, int equivalents)
{
    // meq/L times litres is mmol of charge; over the equivalents per mole,
    // mmol of the salt.
    return riseMeqPerLitre * volume * LitresPerCubicMetre * molarMass / equivalents / MilligramsPerGram;
}

double elementSalt(double riseMgPerLitre, double volume, double saltMolarMass, double elementMolarMass)
{
    return riseMgPerLitre * volume * LitresPerCubicMetre * saltMolarMass / elementMolarMass /
           MilligramsPerGram;
}

AlkalinityDose alkalinityDose(double riseDkh, double volume)
{
    const double rise = meqPerLitreFromDkh(riseDkh);
    return {alkalinitySalt(rise, volume, MolarMass::SodiumBicarbonate, 1),
            alkalinitySalt(rise, volume, MolarMass::SodiumCarbonate, 2)};
}

CalciumDose calciumDose(double riseMgPerLitre, double volume)
{
    return {elementSalt(riseMgPerLitre, volume, MolarMass::CalciumChlorideDihydrate, AtomicWeight::Calcium),
            elementSalt(riseMgPerLitre, volume, MolarMass::CalciumChloride, AtomicWeight::Calcium)};
}

MagnesiumDose magnesiumDose(double riseMgPerLitre, double volume)
{
    return {
        elementSalt(riseMgPerLitre, volume, MolarMass::MagnesiumChlorideHexahydrate, AtomicWeight::Magnesium),
        elementSalt(riseMgPerLitre, volume, MolarMass::MagnesiumSulfateHeptahydrate,
                    AtomicWeight::Magnesium)};
}

} // namespace Dosing
