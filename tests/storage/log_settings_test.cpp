// The Log window's settings on the in-memory store: what is written reads
// back, and a hand-edited value that does not make sense gives the default.

#include <gtest/gtest.h>

#include "MemoryProfileStore.h"
#include "storage/LogSettings.h"

namespace {

using namespace TankLog;

TEST(LogSettings, WrittenRangesAndUncertaintiesReadBack)
{
    MemoryProfileStore store;
    LogSettings::Entries entries = LogSettings::read(store);
    EXPECT_EQ(entries.m_days, 14);
    EXPECT_FALSE(entries.m_targets[static_cast<int>(Quantity::Alkalinity)].isSet());
    EXPECT_DOUBLE_EQ(entries.m_uncertainty[static_cast<int>(Quantity::Alkalinity)], 0.7);
    entries.m_days = 30;
    entries.m_chart = Quantity::Calcium;
    entries.m_targets[static_cast<int>(Quantity::Alkalinity)] = {7.5, 9.5};
    entries.m_uncertainty[static_cast<int>(Quantity::Calcium)] = 10.0;
    LogSettings::write(store, entries);
    EXPECT_EQ(store.readString("Settings", "LogTargets", ""), "alkalinity=7.5:9.5");
    EXPECT_EQ(store.readString("Settings", "LogKitUncertainty", ""), "calcium=10");
    const LogSettings::Entries again = LogSettings::read(store);
    EXPECT_EQ(again.m_days, 30);
    EXPECT_EQ(again.m_chart, Quantity::Calcium);
    EXPECT_DOUBLE_EQ(again.m_targets[static_cast<int>(Quantity::Alkalinity)].m_high, 9.5);
    EXPECT_DOUBLE_EQ(again.m_uncertainty[static_cast<int>(Quantity::Calcium)], 10.0);
}

TEST(LogSettings, NonsenseReadsAsTheDefault)
{
    MemoryProfileStore store;
    store.writeInt("Settings", "LogDays", 0);
    store.writeInt("Settings", "LogChart", 8); // a note has no chart
    store.writeString("Settings", "LogTargets", "alkalinity=9:7;calcium=abc;ph=7.9:8.4;nitrate=1:9999");
    store.writeString("Settings", "LogKitUncertainty", "alkalinity=-1;magnesium=1e9");
    const LogSettings::Entries entries = LogSettings::read(store);
    EXPECT_EQ(entries.m_days, 14);
    EXPECT_EQ(entries.m_chart, Quantity::Alkalinity);
    EXPECT_FALSE(entries.m_targets[static_cast<int>(Quantity::Alkalinity)].isSet()) << "the wrong way round";
    EXPECT_FALSE(entries.m_targets[static_cast<int>(Quantity::Calcium)].isSet());
    EXPECT_FALSE(entries.m_targets[static_cast<int>(Quantity::Nitrate)].isSet());
    EXPECT_DOUBLE_EQ(entries.m_targets[static_cast<int>(Quantity::Ph)].m_low, 7.9);
    EXPECT_DOUBLE_EQ(entries.m_uncertainty[static_cast<int>(Quantity::Alkalinity)], 0.7);
    EXPECT_DOUBLE_EQ(entries.m_uncertainty[static_cast<int>(Quantity::Magnesium)], 20.0);
}

} // namespace
