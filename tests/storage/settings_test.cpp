// The table of stored settings and the operations over it.

#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "MemoryProfileStore.h"
#include "storage/Settings.h"

namespace {
using Settings::Key;
using Settings::Type;

// Every key as the settings file of earlier versions holds it, written out
// by hand: a row renamed, moved to the other section, of another kind or
// with another default would lose or change a user's setting.
TEST(Settings, EveryKeyKeepsTheSectionNameKindAndDefaultOfTheSettingsFile)
{
    const struct {
        Key key;
        const char *section;
        const char *name;
        Type type;
        int intDefault;
        const char *stringDefault;
    } rows[] = {
        {Key::UnitLength, "Settings", "Unit_Length", Type::Int, 2, nullptr},
        {Key::UnitVolume, "Settings", "Unit_Volume", Type::Int, 5, nullptr},
        {Key::UnitMass, "Settings", "Unit_Mass", Type::Int, 2, nullptr},
        {Key::UnitWeight, "Settings", "Unit_Weight", Type::Int, 2, nullptr},
        {Key::UnitHeat, "Settings", "Unit_Heat", Type::Int, 1, nullptr},
        {Key::UnitTemperature, "Settings", "Unit_Temperature", Type::Int, 1, nullptr},
        {Key::FontFace, "Settings", "FontFace", Type::String, 0, "Courier New"},
        {Key::FontSize, "Settings", "FontSize", Type::Int, 100, nullptr},
        {Key::OutputWindow, "Settings", "OutputWindow", Type::Int, 0, nullptr},
        {Key::OWX1, "Settings", "OWX1", Type::Int, 500, nullptr},
        {Key::OWY1, "Settings", "OWY1", Type::Int, 100, nullptr},
        {Key::OWX2, "Settings", "OWX2", Type::Int, 1000, nullptr},
        {Key::OWY2, "Settings", "OWY2", Type::Int, 500, nullptr},
        {Key::MakerWebPage, "Settings", "MakerWebPage", Type::String, 0, "https://marrowdale.example/"},
        {Key::ProductWebPage, "Settings", "ProductWebPage", Type::String, 0,
         "https://marrowdale.example/reefwick/"},
        {Key::WallSafety, "Settings", "WallSafety", Type::Int, 38, nullptr},
        {Key::LastFolder, "Settings", "LastFolder", Type::String, 0, ""},
        {Key::WaterSalinityFresh, "Settings", "WaterSalinityFresh", Type::String, 0, ""},
        {Key::WaterSalinityBrackish, "Settings", "WaterSalinityBrackish", Type::String, 0, ""},
        {Key::WaterSalinitySalt, "Settings", "WaterSalinitySalt", Type::String, 0, ""},
        {Key::WaterSalinityEntry, "Settings", "WaterSalinityEntry", Type::Int, 0, nullptr},
        {Key::WaterMeasuredOn, "Settings", "WaterMeasuredOn", Type::Int, 0, nullptr},
        {Key::WaterMeasured, "Settings", "WaterMeasured", Type::String, 0, ""},
        {Key::WaterDoseAlk, "Settings", "WaterDoseAlk", Type::String, 0, "1"},
        {Key::WaterDoseCa, "Settings", "WaterDoseCa", Type::String, 0, "20"},
        {Key::WaterDoseMg, "Settings", "WaterDoseMg", Type::String, 0, "50"},
        {Key::WaterChange, "Settings", "WaterChange", Type::String, 0, "10"},
        {Key::FloorLegs, "Settings", "FloorLegs", Type::Int, 0, nullptr},
        {Key::FloorStandMass, "Settings", "FloorStandMass", Type::String, 0, "0"},
        {Key::FloorExtraMass, "Settings", "FloorExtraMass", Type::String, 0, "0"},
        {Key::LogDays, "Settings", "LogDays", Type::Int, 14, nullptr},
        {Key::LogChart, "Settings", "LogChart", Type::Int, 3, nullptr},
        {Key::LogTargets, "Settings", "LogTargets", Type::String, 0, ""},
        {Key::LogKitUncertainty, "Settings", "LogKitUncertainty", Type::String, 0, ""},
        {Key::TipStartUp, "Tip", "StartUp", Type::Int, 0, nullptr},
        {Key::TipFilePos, "Tip", "FilePos", Type::Int, 0, nullptr},
        {Key::TipTimeStamp, "Tip", "TimeStamp", Type::String, 0, ""},
        {Key::WaterMeasuredOnFresh, "Settings", "WaterMeasuredOnFresh", Type::Int, 0, nullptr},
        {Key::WaterMeasuredOnBrackish, "Settings", "WaterMeasuredOnBrackish", Type::Int, 0, nullptr},
        {Key::WaterMeasuredOnSalt, "Settings", "WaterMeasuredOnSalt", Type::Int, 0, nullptr},
        {Key::WaterMeasuredFresh, "Settings", "WaterMeasuredFresh", Type::String, 0, ""},
        {Key::WaterMeasuredBrackish, "Settings", "WaterMeasuredBrackish", Type::String, 0, ""},
        {Key::WaterMeasuredSalt, "Settings", "WaterMeasuredSalt", Type::String, 0, ""},
        {Key::WaterAlkUnit, "Settings", "WaterAlkUnit", Type::Int, 0, nullptr},
        {Key::WaterDoseMeasuredOn, "Settings", "WaterDoseMeasuredOn", Type::Int, 0, nullptr},
        {Key::WaterDoseAlkTarget, "Settings", "WaterDoseAlkTarget", Type::String, 0, "8"},
        {Key::WaterDoseCaTarget, "Settings", "WaterDoseCaTarget", Type::String, 0, "420"},
        {Key::WaterDoseMgTarget, "Settings", "WaterDoseMgTarget", Type::String, 0, "1300"},
        {Key::WaterDoseAlkMeasured, "Settings", "WaterDoseAlkMeasured", Type::String, 0, ""},
        {Key::WaterDoseCaMeasured, "Settings", "WaterDoseCaMeasured", Type::String, 0, ""},
        {Key::WaterDoseMgMeasured, "Settings", "WaterDoseMgMeasured", Type::String, 0, ""},
    };
    ASSERT_EQ(std::size(rows), std::size(Settings::Directives));
    for (const auto &row : rows) {
        const Settings::Directive &d = Settings::directiveOf(row.key);
        EXPECT_STREQ(d.section, row.section) << row.name;
        EXPECT_STREQ(d.name, row.name) << row.name;
        EXPECT_EQ(d.type, row.type) << row.name;
        if (row.type == Type::Int)
            EXPECT_EQ(d.intDefault, row.intDefault) << row.name;
        else
            EXPECT_STREQ(d.stringDefault, row.stringDefault) << row.name;
    }
}

TEST(Settings, ReadsGiveTheStoredValueOrTheDefaultAndWritesLandUnderTheKeysName)
{
    MemoryProfileStore store;
    EXPECT_EQ(Settings::readInt(store, Key::OWY2), 500);
    EXPECT_EQ(Settings::readString(store, Key::ProductWebPage), "https://marrowdale.example/reefwick/");
    // A default of the caller's own, for a read that must see an absent key.
    EXPECT_EQ(Settings::readInt(store, Key::UnitLength, -1), -1);

    Settings::writeInt(store, Key::TipFilePos, 361);
    Settings::writeString(store, Key::LastFolder, "/home/reef/tanks");
    Settings::writeInt(store, Key::UnitLength, 2);
    EXPECT_EQ(store.readInt("Tip", "FilePos", -7), 361);
    EXPECT_FALSE(store.Has("Settings", "FilePos"));
    EXPECT_EQ(store.readString("Settings", "LastFolder", "?"), "/home/reef/tanks");

    store.writeInt("Settings", "WallSafety", 21);
    store.writeString("Settings", "FontFace", "DejaVu Sans Mono");
    EXPECT_EQ(Settings::readInt(store, Key::WallSafety), 21);
    EXPECT_EQ(Settings::readString(store, Key::FontFace), "DejaVu Sans Mono");
    // The caller's default applies only while the key is absent.
    EXPECT_EQ(Settings::readInt(store, Key::UnitLength, -1), 2);
}

// The target is kept in tenths, and read only within the Wall Strength
// dialog's 1.0 to 10.0; anything else is the default of 3.8.
TEST(Settings, WallSafetyIsReadWithinOneToTenAndElseIsTheDefault)
{
    const struct {
        int tenths;
        double target;
    } rows[] = {
        {10, 1.0}, {21, 2.1}, {100, 10.0}, {9, 3.8}, {101, 3.8}, {0, 3.8}, {-25, 3.8}, {150, 3.8},
    };
    for (const auto &row : rows) {
        MemoryProfileStore store;
        store.writeInt("Settings", "WallSafety", row.tenths);
        EXPECT_DOUBLE_EQ(Settings::readWallSafety(store), row.target) << row.tenths;
    }
    MemoryProfileStore store;
    EXPECT_DOUBLE_EQ(Settings::readWallSafety(store), 3.8) << "none stored";
}
} // namespace
