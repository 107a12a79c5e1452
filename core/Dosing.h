#pragma once
// How much of a generic chemical raises alkalinity, calcium or magnesium by
// a given amount in a volume of tank water. The molar masses come from the
// IUPAC 2021 standard atomic weights, the middle of the interval where
// IUPAC gives one. Volumes are cubic metres, doses grams; what a chemical
// does besides (the sulfate that magnesium sulfate leaves behind, the pH
// swing of carbonate) is not counted.

namespace Dosing {

namespace AtomicWeight {
inline constexpr double Hydrogen = 1.007975;
inline constexpr double Carbon = 12.0106;
inline constexpr double Oxygen = 15.9994;
inline constexpr double Sodium = 22.98976928;
inline constexpr double Magnesium = 24.3055;
inline constexpr double Sulfur = 32.0675;
inline constexpr double Chlorine = 35.4515;
inline constexpr double Calcium = 40.078;
} // namespace AtomicWeight

// g/mol.
namespace MolarMass {
inline constexpr double Water = 2 * AtomicWeight::Hydrogen + AtomicWeight::Oxygen;
inline constexpr double CalciumOxide = AtomicWeight::Calcium + AtomicWeight::Oxygen;
inline constexpr double CalciumCarbonate =
    AtomicWeight::Calcium + AtomicWeight::Carbon + 3 * AtomicWeight::Oxygen;
inline constexpr double SodiumBicarbonate =
    AtomicWeight::Sodium + AtomicWeight::Hydrogen + AtomicWeight::Carbon + 3 * AtomicWeight::Oxygen;
inline constexpr double SodiumCarbonate =
    2 * AtomicWeight::Sodium + AtomicWeight::Carbon + 3 * AtomicWeight::Oxygen;
inline constexpr double CalciumChloride = AtomicWeight::Calcium + 2 * AtomicWeight::Chlorine;
inline constexpr double CalciumChlorideDihydrate = CalciumChloride + 2 * Water;
inline constexpr double MagnesiumChlorideHexahydrate =
    AtomicWeight::Magnesium + 2 * AtomicWeight::Chlorine + 6 * Water;
inline constexpr double MagnesiumSulfateHeptahydrate =
    AtomicWeight::Magnesium + AtomicWeight::Sulfur + 4 * AtomicWeight::Oxygen + 7 * Water;
} // namespace MolarMass

// A rise to dose for: a finite amount, 0 or more.
bool coversRise(double rise);

// One German degree of carbonate hardness is 10 mg of calcium oxide per
// litre, two equivalents per mole.
double meqPerLitreFromDkh(double dkh);
double dkhFromMeqPerLitre(double meqPerLitre);

// Alkalinity as the mg/L of calcium carbonate that would carry it, two
// equivalents per mole ("ppm as CaCO3").
double ppmCalciumCarbonateFromMeqPerLitre(double meqPerLitre);
double meqPerLitreFromPpmCalciumCarbonate(double ppm);

// The three ways a keeper's test kit gives alkalinity.
enum class AlkalinityUnit { Dkh, MeqPerLitre, PpmCalciumCarbonate };
double alkalinityFromDkh(double dkh, AlkalinityUnit unit);
double dkhFromAlkalinity(double alkalinity, AlkalinityUnit unit);

// The rise that brings a measured level to a target; 0 when the measured
// level already reaches it (no dose takes a level down).
double riseToTarget(double target, double measured);

// Grams of a salt that brings `equivalents` per mole of alkalinity, for a
// rise in meq/L.
double alkalinitySalt(double riseMeqPerLitre, double volume, double molarMass, int equivalents);
// Grams of a salt that carries one atom of an element per formula unit, for
// a rise of that element in mg/L.
double elementSalt(double riseMgPerLitre, double volume, double saltMolarMass, double elementMolarMass);

// Grams of each chemical, for a rise in dKH.
struct AlkalinityDose {
    double sodiumBicarbonate = 0.0; // NaHCO3, one equivalent per mole
    double sodiumCarbonate = 0.0;   // Na2CO3, two
};
AlkalinityDose alkalinityDose(double riseDkh, double volume);

// Grams of each chemical, for a rise in mg/L of calcium.
struct CalciumDose {
    double chlorideDihydrate = 0.0; // CaCl2.2H2O
    double chlorideAnhydrous = 0.0; // CaCl2
};
CalciumDose calciumDose(double riseMgPerLitre, double volume);

// Grams of each chemical, for a rise in mg/L of magnesium.
struct MagnesiumDose {
    double chlorideHexahydrate = 0.0; // MgCl2.6H2O
    double sulfateHeptahydrate = 0.0; // MgSO4.7H2O
};
MagnesiumDose magnesiumDose(double riseMgPerLitre, double volume);

} // namespace Dosing
