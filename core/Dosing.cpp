#include "core/Dosing.h"

#include <cmath>

namespace {

constexpr double LitresPerCubicMetre = 1000.0;
constexpr double MilligramsPerGram = 1000.0;
constexpr double CalciumOxidePerDkh = 10.0; // mg/L
constexpr int CalciumOxideEquivalents = 2;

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
