#pragma once
// The Log window's settings: the days the consumption is worked out over,
// the quantity the chart shows, the keeper's target range for each
// quantity (drawn as a band on the chart) and the test kit's uncertainty
// for alkalinity, calcium and magnesium. A range is kept as
// "alkalinity=7.5:9.5;calcium=400:450", an uncertainty as
// "alkalinity=0.7;calcium=4", numbers with a point. What does not read
// (a hand-edited entry, a range the wrong way round, a number out of
// reach) gives the default: no range, the named kit's uncertainty.

#include <array>

#include "core/TankLog.h"
#include "storage/ProfileStore.h"

namespace LogSettings {

struct Range {
    double m_low = TankLog::Unknown;
    double m_high = TankLog::Unknown;
    bool isSet() const { return TankLog::isKnown(m_low) && TankLog::isKnown(m_high) && m_low < m_high; }
};

struct Entries {
    int m_days = 14;
    TankLog::Quantity m_chart = TankLog::Quantity::Alkalinity;
    std::array<Range, TankLog::QuantityCount> m_targets{};
    std::array<double, TankLog::QuantityCount> m_uncertainty{}; // canonical unit
};

Entries read(const ProfileStore &store);
void write(ProfileStore &store, const Entries &entries);

} // namespace LogSettings
