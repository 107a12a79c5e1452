/*
 * Carries the six unit codes between a UnitChoice and the store by way of the Settings functions.
 */
#include "storage/UnitSettings.h"

#include "storage/Settings.h"

using Settings::Key;

StoredUnits readUnitSettings(const ProfileStore &store)
{
    StoredUnits stored;
    // Only Unit_Length decides the first run; when it is present, a missing
    // other code just takes its default.
    if (Settings::readInt(store, Key::UnitLength, -1) == -1) {
        // An absent code and a stored -1 both arrive here. The other five codes are not read, so
        // units keeps the values it was built with even if the store holds some.
        stored.firstRun = true;
        return stored;
    }
    // The code is present by now, so this second read returns the stored value, unchecked.
    stored.units.length = Settings::readInt(store, Key::UnitLength);
    stored.units.volume = Settings::readInt(store, Key::UnitVolume);
    stored.units.mass = Settings::readInt(store, Key::UnitMass);
    stored.units.weight = Settings::readInt(store, Key::UnitWeight);
    stored.units.heat = Settings::readInt(store, Key::UnitHeat);
    stored.units.temperature = Settings::readInt(store, Key::UnitTemperature);
    return stored;
}

void writeUnitSettings(ProfileStore &store, const UnitChoice &units)
{
    Settings::writeInt(store, Key::UnitLength, units.length);
    Settings::writeInt(store, Key::UnitVolume, units.volume);
    Settings::writeInt(store, Key::UnitMass, units.mass);
    Settings::writeInt(store, Key::UnitWeight, units.weight);
    Settings::writeInt(store, Key::UnitHeat, units.heat);
    Settings::writeInt(store, Key::UnitTemperature, units.temperature);
}
