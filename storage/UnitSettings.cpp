#include "storage/UnitSettings.h"

#include "storage/SettingsKeys.h"

using namespace SettingsKey;

StoredUnits ReadUnitSettings(const ProfileStore &store)
{
    StoredUnits stored;
    // Only Unit_Length decides the first run; when it is present, a missing
    // other code just takes its default.
    if (store.ReadInt(Section, UnitLength, -1) == -1) {
        stored.firstRun = true;
        return stored;
    }
    stored.units.length = store.ReadInt(Section, UnitLength, UnitCode::DefaultLength);
    stored.units.volume = store.ReadInt(Section, UnitVolume, UnitCode::DefaultVolume);
    stored.units.mass = store.ReadInt(Section, UnitMass, UnitCode::DefaultMass);
    stored.units.weight = store.ReadInt(Section, UnitWeight, UnitCode::DefaultWeight);
    stored.units.heat = store.ReadInt(Section, UnitHeat, UnitCode::DefaultHeat);
    stored.units.temperature = store.ReadInt(Section, UnitTemperature, UnitCode::DefaultTemperature);
    return stored;
}

void WriteUnitSettings(ProfileStore &store, const UnitChoice &units)
{
    store.WriteInt(Section, UnitLength, units.length);
    store.WriteInt(Section, UnitVolume, units.volume);
    store.WriteInt(Section, UnitMass, units.mass);
    store.WriteInt(Section, UnitWeight, units.weight);
    store.WriteInt(Section, UnitHeat, units.heat);
    store.WriteInt(Section, UnitTemperature, units.temperature);
}
