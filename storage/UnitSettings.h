#pragma once
// Reading and writing the six unit codes. An absent Unit_Length, or one
// holding -1, marks a first run: the defaults apply (and the desktop
// program then writes them). Otherwise each code is read with its own
// default and nothing is written.

#include "core/Units.h"
#include "storage/ProfileStore.h"

struct StoredUnits {
    UnitChoice units;
    bool firstRun = false;
};

StoredUnits readUnitSettings(const ProfileStore &store);
// Writes the six codes in the order length, volume, mass, weight, heat, temperature.
void writeUnitSettings(ProfileStore &store, const UnitChoice &units);
