#pragma once
// The wall-strength figures as lines of text, for reefwick-report: a
// heading that names the material and what it is judged by, then one line
// for each panel checked, lengths in the chosen length unit with two
// decimals. Lines end with CR LF, as the report's do.

#include <string>

#include "core/WallStrength.h"

std::string wallStrengthLines(const WallStrengthCheck &strength, int lengthUnit);
