#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "MemoryProfileStore.h"
#include "storage/UnitSettings.h"

namespace {

using CaseTable::PrintTo;

// Remembers the section and name of every integer write, in order.
class RecordingStore : public MemoryProfileStore {
public:
    void writeInt(const std::string &section, const std::string &name, int value) override
    {
        m_written.push_back(section + "/" + name);
        MemoryProfileStore::writeInt(section, name, value);
    }
    std::vector<std::string> m_written;
};

void ExpectUnits(const UnitChoice &u, int length, int volume, int mass, int weight, int heat, int temperature)
{
    EXPECT_EQ(u.length, length);
    EXPECT_EQ(u.volume, volume);
    EXPECT_EQ(u.mass, mass);
    EXPECT_EQ(u.weight, weight);
    EXPECT_EQ(u.heat, heat);
    EXPECT_EQ(u.temperature, temperature);
}

// Six different codes, none of them a default, so that a code read from or
// written to another quantity's key shows. Codes are not checked against
// the unit tables, so values past a table's end serve as well.
constexpr UnitChoice Distinct{4, 6, 3, 0, 7, 9};

TEST(UnitSettings, ReadsEachCodeFromItsOwnKey)
{
    RecordingStore store;
    store.writeInt("Settings", "Unit_Length", 4);
    store.writeInt("Settings", "Unit_Volume", 6);
    store.writeInt("Settings", "Unit_Mass", 3);
    store.writeInt("Settings", "Unit_Weight", 0);
    store.writeInt("Settings", "Unit_Heat", 7);
    store.writeInt("Settings", "Unit_Temperature", 9);
    store.m_written.clear();

    const StoredUnits stored = readUnitSettings(store);
    EXPECT_FALSE(stored.firstRun);
    ExpectUnits(stored.units, 4, 6, 3, 0, 7, 9);
    EXPECT_TRUE(store.m_written.empty()) << "reading writes nothing";
}

TEST(UnitSettings, WritesEachCodeToItsOwnKeyInOrder)
{
    RecordingStore store;
    writeUnitSettings(store, Distinct);
    EXPECT_EQ(store.m_written, (std::vector<std::string>{"Settings/Unit_Length", "Settings/Unit_Volume",
                                                         "Settings/Unit_Mass", "Settings/Unit_Weight",
                                                         "Settings/Unit_Heat", "Settings/Unit_Temperature"}));
    EXPECT_EQ(store.readInt("Settings", "Unit_Length", -5), 4);
    EXPECT_EQ(store.readInt("Settings", "Unit_Volume", -5), 6);
    EXPECT_EQ(store.readInt("Settings", "Unit_Mass", -5), 3);
    EXPECT_EQ(store.readInt("Settings", "Unit_Weight", -5), 0);
    EXPECT_EQ(store.readInt("Settings", "Unit_Heat", -5), 7);
    EXPECT_EQ(store.readInt("Settings", "Unit_Temperature", -5), 9);

    const StoredUnits back = readUnitSettings(store);
    EXPECT_FALSE(back.firstRun);
    EXPECT_EQ(back.units, Distinct);
}

// What the store holds before the read; std::nullopt is an absent value.
struct FirstRunCase {
    const char *name;
    std::optional<int> length, volume, mass, weight, heat, temperature;
    bool firstRun;
    UnitChoice expected;
};

constexpr std::nullopt_t absent = std::nullopt;

// Inches, US gallons, milligrams, pounds force, watts, Fahrenheit.
constexpr UnitChoice Defaults{2, 5, 2, 2, 1, 1};

// Only Unit_Length decides the first run; then all six defaults apply,
// whatever the other five hold. Otherwise each absent code takes its own
// default.
const FirstRunCase FirstRunCases[] = {
    {"EmptyStore", absent, absent, absent, absent, absent, absent, true, Defaults},
    {"LengthAbsentOthersIgnored", absent, 6, 3, 0, 7, 9, true, Defaults},
    {"LengthMinusOneOthersIgnored", -1, 6, 3, 0, 7, 9, true, Defaults},
    {"LengthZeroIsAChoice", 0, 6, 3, 0, 7, 9, false, {0, 6, 3, 0, 7, 9}},
    {"LengthMinusTwoIsAChoice", -2, 6, 3, 0, 7, 9, false, {-2, 6, 3, 0, 7, 9}},
    {"MetresWithHeatAbsent", 3, 6, 3, 0, absent, 9, false, {3, 6, 3, 0, 1, 9}},
    {"OnlyLengthStored", 0, absent, absent, absent, absent, absent, false, {0, 5, 2, 2, 1, 1}},
};

class FirstRunTest : public ::testing::TestWithParam<FirstRunCase> {};

TEST_P(FirstRunTest, DecidesByUnitLengthAlone)
{
    const FirstRunCase &c = GetParam();
    RecordingStore store;
    const auto put = [&store](const char *name, std::optional<int> value) {
        if (value)
            store.writeInt("Settings", name, *value);
    };
    put("Unit_Length", c.length);
    put("Unit_Volume", c.volume);
    put("Unit_Mass", c.mass);
    put("Unit_Weight", c.weight);
    put("Unit_Heat", c.heat);
    put("Unit_Temperature", c.temperature);
    store.m_written.clear();

    const StoredUnits stored = readUnitSettings(store);
    EXPECT_EQ(stored.firstRun, c.firstRun);
    const UnitChoice &e = c.expected;
    ExpectUnits(stored.units, e.length, e.volume, e.mass, e.weight, e.heat, e.temperature);
    // Writing the defaults of a first run is the caller's step, not the reader's.
    EXPECT_TRUE(store.m_written.empty());
}

INSTANTIATE_TEST_SUITE_P(UnitSettings, FirstRunTest, ::testing::ValuesIn(FirstRunCases), CaseTable::Name());

} // namespace
