#include "storage/UnitSettings.h"

#include "storage/Settings.h"

using Settings::Key;

StoredUnits ReadUnitSettings(const ProfileStore &store)
{
    StoredUnits stored;
    // Only Unit_Length decides the first run; when it is present, a missing
    // other code just takes its default.
    if (Settings::ReadInt(store, Key::UnitLength, -1) == -1) {
        stored.firstRun = true;
        return stored;
    }
    stored.units.length = Settings::ReadInt(store, Key::UnitLength);
    stored.units.volume = Settings::ReadInt(store, Key::UnitVolume);
    stored.units.mass = Settings::ReadInt(store, Key::UnitMass);
    stored.units.weight = Settings::ReadInt(store, Key::UnitWeight);
    stored.units.heat = Settings::ReadInt(store, Key::UnitHeat);
    stored.units.temperature = Settings::ReadInt(store, Key::UnitTemperature);
    return stored;
}

void WriteUnitSettings(ProfileStore &store, const UnitChoice &units)
{
    Settings::WriteInt(store, Key::UnitLength, units.length);
    Settings::WriteInt(store, Key::UnitVolume, units.volume);
    Settings::WriteInt(store, Key::UnitMass, units.mass);
    Settings::WriteInt(store, Key::UnitWeight, units.weight);
    Settings::WriteInt(store, Key::UnitHeat, units.heat);
    Settings::WriteInt(store, Key::UnitTemperature, units.temperature);
}
