#pragma once
// The Water dialog's entries as the settings keep them, so that the dialog
// opens on what was entered last time. The target salinity and the
// salinity measured now are kept for each water type, and the target
// starts at the type's usual salinity, so that a freshwater tank does not
// open on sea water, nor on the salinity last measured in a salt tank.
// Each number is read back only when it lies inside the range the dialog
// accepts; anything else (absent, not a number, out of range) gives the
// default.

#include "core/Dosing.h"
#include "storage/ProfileStore.h"

namespace WaterSettings {

// The largest rises the dialog takes; far beyond any single dose.
inline constexpr double MaxAlkalinityRise = 50.0; // dKH
inline constexpr double MaxElementRise = 1000.0;  // mg/L of calcium or magnesium
// The highest levels a target or a measurement may give; sea water holds
// about 7 dKH, 420 mg/L of calcium and 1300 of magnesium.
inline constexpr double MaxAlkalinity = 50.0;  // dKH
inline constexpr double MaxCalcium = 1000.0;   // mg/L
inline constexpr double MaxMagnesium = 3000.0; // mg/L

enum class SalinityScale { Practical, SpecificGravity, Conductivity };

struct Entries {
    SalinityScale m_scale = SalinityScale::Practical;
    double m_salinity = 0.0; // ppt, the target for the tank's water type
    bool m_measuredOn = false;
    double m_measured = 0.0; // ppt, for the tank's water type
    // The rises to dose for; with m_doseMeasuredOn, the rises are those
    // from the levels measured now to the targets instead.
    double m_alkalinityDkh = 0.0;
    double m_calciumMgPerLitre = 0.0;
    double m_magnesiumMgPerLitre = 0.0;
    bool m_doseMeasuredOn = false;
    Dosing::AlkalinityUnit m_alkalinityUnit = Dosing::AlkalinityUnit::Dkh;
    double m_alkalinityTargetDkh = 0.0;
    double m_calciumTarget = 0.0; // mg/L
    double m_magnesiumTarget = 0.0;
    double m_alkalinityMeasuredDkh = 0.0;
    double m_calciumMeasured = 0.0;
    double m_magnesiumMeasured = 0.0;
    double m_changePercent = 0.0;

    friend bool operator==(const Entries &, const Entries &) = default;
};

Entries read(const ProfileStore &store, int waterType);
// With `held`, what the store holds now, only the entries that differ from
// it are written.
void write(ProfileStore &store, int waterType, const Entries &entries, const Entries *held = nullptr);

} // namespace WaterSettings
