#pragma once
// The wall-strength figures as lines of text, for reefwick-report: a
// heading that names the material and what it is judged by, then one line
// for each panel checked, lengths in the chosen length unit. Lines end with
// CR LF, as the report's do.
//
// A thickness and a deflection are told to a few hundredths of a millimetre
// in every length unit, in the report and in the dialog alike: a 19 mm wall
// shown as "0.02" metres tells the user nothing.

#include <string>

#include "core/WallStrength.h"

std::string wallStrengthLines(const WallStrengthCheck &strength, int lengthUnit);

// `metres` in `lengthUnit` with the decimals of a small length
// (UnitCode::fineLengthDecimals), without the unit's label.
std::string wallStrengthLength(double metres, int lengthUnit);
