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
#include "core/Tank.h"
#include "core/WaterText.h"
#include "storage/ProfileStore.h"

namespace WaterSettings {

// The largest rises the dialog takes, as reefwick-report takes them.
inline constexpr double MaxAlkalinityRise = WaterText::MaxAlkalinityRise; // dKH
inline constexpr double MaxElementRise = WaterText::MaxElementRise;       // mg/L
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

Entries read(const ProfileStore &store, WaterType waterType);
void write(ProfileStore &store, WaterType waterType, const Entries &entries);

} // namespace WaterSettings
