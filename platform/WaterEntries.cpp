#include "platform/WaterEntries.h"

WaterEntries::WaterEntries(ProfileStore &profile, QObject *parent) : QObject(parent), m_profile(profile) {}

WaterSettings::Entries WaterEntries::entries(int waterType) const
{
    return WaterSettings::read(m_profile, waterType);
}

void WaterEntries::setEntries(int waterType, const WaterSettings::Entries &entries)
{
    const WaterSettings::Entries held = WaterSettings::read(m_profile, waterType);
    if (entries == held)
        return;
    WaterSettings::write(m_profile, waterType, entries, &held);
    emit entriesChanged(waterType);
}
