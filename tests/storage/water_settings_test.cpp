// The Water dialog's entries in the settings: numbers with a point, the
// target and the measured salinity for each water type, only what changed
// written, and a value that is not a number or lies outside the dialog's
// range read as the default.

#include <gtest/gtest.h>

#include "MemoryProfileStore.h"
#include "core/Tank.h"
#include "storage/WaterSettings.h"

namespace {

using WaterSettings::Entries;
using WaterSettings::SalinityScale;

TEST(WaterSettings, FirstUseStartsAtTheWaterTypesUsualSalinityAndTheUsualDoses)
{
    MemoryProfileStore store;
    const struct {
        WaterType waterType;
        double salinity;
    } rows[] = {{WaterType::Fresh, 0.0}, {WaterType::Brackish, 10.0}, {WaterType::Salt, 35.0}};
    for (const auto &row : rows) {
        const Entries entries = WaterSettings::read(store, row.waterType);
        EXPECT_EQ(entries.m_salinity, row.salinity) << codeOf(row.waterType);
        // Nothing measured yet: it starts at the target, which needs no water.
        EXPECT_EQ(entries.m_measured, row.salinity) << codeOf(row.waterType);
        EXPECT_FALSE(entries.m_measuredOn);
        EXPECT_EQ(entries.m_scale, SalinityScale::Practical);
        EXPECT_EQ(entries.m_alkalinityDkh, 1.0);
        EXPECT_EQ(entries.m_calciumMgPerLitre, 20.0);
        EXPECT_EQ(entries.m_magnesiumMgPerLitre, 50.0);
        EXPECT_EQ(entries.m_changePercent, 10.0);
        // Doses from a target start at about what sea water holds, with
        // nothing measured yet.
        EXPECT_FALSE(entries.m_doseMeasuredOn);
        EXPECT_EQ(entries.m_alkalinityUnit, Dosing::AlkalinityUnit::Dkh);
        EXPECT_EQ(entries.m_alkalinityTargetDkh, 8.0);
        EXPECT_EQ(entries.m_calciumTarget, 420.0);
        EXPECT_EQ(entries.m_magnesiumTarget, 1300.0);
        EXPECT_EQ(entries.m_alkalinityMeasuredDkh, 8.0);
        EXPECT_EQ(entries.m_calciumMeasured, 420.0);
        EXPECT_EQ(entries.m_magnesiumMeasured, 1300.0);
    }
}

TEST(WaterSettings, WrittenWithAPointAndReadBackForTheSameWaterTypeOnly)
{
    MemoryProfileStore store;
    Entries entries;
    entries.m_scale = SalinityScale::SpecificGravity;
    // A salinity worked back from a gravity keeps all its digits, so the
    // gravity shows again as it was typed.
    entries.m_salinity = 34.98765432101234;
    entries.m_measuredOn = true;
    entries.m_measured = 36.5;
    entries.m_alkalinityDkh = 1.5;
    entries.m_calciumMgPerLitre = 12.5;
    entries.m_magnesiumMgPerLitre = 0.0;
    entries.m_changePercent = 25.0;
    entries.m_doseMeasuredOn = true;
    entries.m_alkalinityUnit = Dosing::AlkalinityUnit::PpmCalciumCarbonate;
    entries.m_calciumTarget = 440.0;
    entries.m_magnesiumMeasured = 1250.5;
    WaterSettings::write(store, WaterType::Salt, entries);

    EXPECT_EQ(store.readString("Settings", "WaterSalinitySalt", "?"), "34.98765432101234");
    EXPECT_EQ(store.readInt("Settings", "WaterSalinityEntry", -1), 1);
    EXPECT_EQ(store.readInt("Settings", "WaterMeasuredOnSalt", -1), 1);
    EXPECT_EQ(store.readString("Settings", "WaterMeasuredSalt", "?"), "36.5");
    EXPECT_EQ(store.readString("Settings", "WaterDoseAlk", "?"), "1.5");
    EXPECT_EQ(store.readString("Settings", "WaterDoseCa", "?"), "12.5");
    EXPECT_EQ(store.readString("Settings", "WaterDoseMg", "?"), "0");
    EXPECT_EQ(store.readString("Settings", "WaterChange", "?"), "25");
    EXPECT_EQ(store.readInt("Settings", "WaterDoseMeasuredOn", -1), 1);
    EXPECT_EQ(store.readInt("Settings", "WaterAlkUnit", -1), 2);
    EXPECT_EQ(store.readString("Settings", "WaterDoseCaTarget", "?"), "440");
    EXPECT_EQ(store.readString("Settings", "WaterDoseMgMeasured", "?"), "1250.5");
    for (const char *name : {"WaterSalinityFresh", "WaterMeasuredFresh", "WaterMeasuredOnFresh",
                             "WaterMeasured", "WaterMeasuredOn"})
        EXPECT_FALSE(store.Has("Settings", name)) << name;

    const Entries salt = WaterSettings::read(store, WaterType::Salt);
    EXPECT_EQ(salt.m_scale, SalinityScale::SpecificGravity);
    EXPECT_EQ(salt.m_salinity, 34.98765432101234);
    EXPECT_TRUE(salt.m_measuredOn);
    EXPECT_EQ(salt.m_measured, 36.5);
    EXPECT_EQ(salt.m_alkalinityDkh, 1.5);
    EXPECT_EQ(salt.m_calciumMgPerLitre, 12.5);
    EXPECT_EQ(salt.m_magnesiumMgPerLitre, 0.0);
    EXPECT_EQ(salt.m_changePercent, 25.0);
    EXPECT_EQ(salt, entries);
    // The other entries are shared; the salinities are not.
    const Entries brackish = WaterSettings::read(store, WaterType::Brackish);
    EXPECT_EQ(brackish.m_salinity, 10.0);
    EXPECT_FALSE(brackish.m_measuredOn);
    EXPECT_EQ(brackish.m_measured, 10.0);
    EXPECT_EQ(brackish.m_alkalinityDkh, 1.5);
    EXPECT_EQ(brackish.m_calciumTarget, 440.0);
}

TEST(WaterSettings, AValueThatDoesNotReadOrIsOutOfRangeGivesTheDefault)
{
    const struct {
        const char *name;
        const char *key;
        const char *text;
        double Entries::*field;
        double expected;
    } rows[] = {
        {"SalinityAboveTheEquationOfState", "WaterSalinityBrackish", "42.5", &Entries::m_salinity, 10.0},
        {"SalinityAtItsTop", "WaterSalinityBrackish", "42", &Entries::m_salinity, 42.0},
        {"NegativeSalinity", "WaterSalinityBrackish", "-1", &Entries::m_salinity, 10.0},
        {"CommaDecimal", "WaterSalinityBrackish", "12,5", &Entries::m_salinity, 10.0},
        {"TrailingLetters", "WaterDoseAlk", "2dKH", &Entries::m_alkalinityDkh, 1.0},
        {"NotANumber", "WaterDoseAlk", "nan", &Entries::m_alkalinityDkh, 1.0},
        {"ZeroDose", "WaterDoseCa", "0", &Entries::m_calciumMgPerLitre, 0.0},
        {"NegativeDose", "WaterDoseCa", "-5", &Entries::m_calciumMgPerLitre, 20.0},
        {"DoseAboveTheDialogsRange", "WaterDoseMg", "1000.5", &Entries::m_magnesiumMgPerLitre, 50.0},
        {"NoChange", "WaterChange", "0", &Entries::m_changePercent, 10.0},
        {"WholeWater", "WaterChange", "100", &Entries::m_changePercent, 100.0},
        {"MoreThanAllTheWater", "WaterChange", "100.1", &Entries::m_changePercent, 10.0},
        // A measured salinity that does not read starts at the target.
        {"MeasuredOutOfRange", "WaterMeasuredBrackish", "50", &Entries::m_measured, 10.0},
        // Only salt water takes the one measured salinity kept for all.
        {"SharedMeasured", "WaterMeasured", "12", &Entries::m_measured, 10.0},
        {"MagnesiumTargetAboveTheRange", "WaterDoseMgTarget", "3000.5", &Entries::m_magnesiumTarget, 1300.0},
        {"MagnesiumTargetAtTheTop", "WaterDoseMgTarget", "3000", &Entries::m_magnesiumTarget, 3000.0},
        // A level measured that does not read starts at its target.
        {"NegativeLevel", "WaterDoseAlkMeasured", "-1", &Entries::m_alkalinityMeasuredDkh, 8.0},
    };
    for (const auto &row : rows) {
        MemoryProfileStore store;
        store.writeString("Settings", row.key, row.text);
        EXPECT_EQ(WaterSettings::read(store, WaterType::Brackish).*row.field, row.expected) << row.name;
    }
    MemoryProfileStore store;
    store.writeInt("Settings", "WaterSalinityEntry", 3);
    store.writeInt("Settings", "WaterAlkUnit", -1);
    EXPECT_EQ(WaterSettings::read(store, WaterType::Fresh).m_scale, SalinityScale::Practical);
    EXPECT_EQ(WaterSettings::read(store, WaterType::Fresh).m_alkalinityUnit, Dosing::AlkalinityUnit::Dkh);
}

} // namespace
