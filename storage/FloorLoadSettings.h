#pragma once
// The Floor Load dialog's entries as the settings keep them: the number of
// legs and the two masses, in kilograms, so that a change of mass unit
// shows the same stand. The footprint is the tank's and is not kept. A
// value outside what the dialog accepts (hand-edited, not a number) reads
// as the default.

#include "storage/ProfileStore.h"

namespace FloorLoadSettings {

struct Entries {
    int legs = 0;
    double standMass = 0.0; // kg
    double extraMass = 0.0; // kg
};

Entries read(const ProfileStore &store);
void write(ProfileStore &store, const Entries &entries);

} // namespace FloorLoadSettings
