#pragma once
// The Water dialog's entries as the settings keep them, so that the dialog
// opens on what was entered last time. The target salinity is kept for
// each water type, and starts at the type's usual salinity, so that a
// freshwater tank does not open on sea water. Each number is read back
// only when it lies inside the range the dialog accepts; anything else
// (absent, not a number, out of range) gives the default.

#include "core/Tank.h"
#include "core/WaterText.h"
#include "storage/ProfileStore.h"

namespace WaterSettings {

// The largest rises the dialog takes, as reefwick-report takes them.
inline constexpr double MaxAlkalinityRise = WaterText::MaxAlkalinityRise;
inline constexpr double MaxElementRise = WaterText::MaxElementRise;

enum class SalinityScale { Practical, SpecificGravity, Conductivity };

struct Entries {
    SalinityScale m_scale = SalinityScale::Practical;
    double m_salinity = 0.0; // ppt, the target for the tank's water type
    bool m_measuredOn = false;
    double m_measured = 0.0; // ppt
    double m_alkalinityDkh = 0.0;
    double m_calciumMgPerLitre = 0.0;
    double m_magnesiumMgPerLitre = 0.0;
    double m_changePercent = 0.0;
};

Entries read(const ProfileStore &store, WaterType waterType);
void write(ProfileStore &store, WaterType waterType, const Entries &entries);

} // namespace WaterSettings
