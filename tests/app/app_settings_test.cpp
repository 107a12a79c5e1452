// The application's settings operations: the first-run rule of the unit
// codes, the output window's values, and the notices to an open sheet.

#include <QLineEdit>

#include "UiFixture.h"
#include "app/ReefwickApp.h"
#include "storage/SettingsKeys.h"
#include "wizard/TankPropSheet.h"

namespace {
using namespace SettingsKey;

class AppSettingsTest : public UiFixture {
protected:
    std::vector<int> Current() const
    {
        const UnitChoice units = app->GetUnits();
        return {units.length, units.volume, units.mass, units.weight, units.heat, units.temperature};
    }
    std::vector<int> Stored() const
    {
        std::vector<int> stored;
        for (const char *key : {UnitLength, UnitVolume, UnitMass, UnitWeight, UnitHeat, UnitTemperature})
            stored.push_back(profile.ReadInt(Section, key, -7));
        return stored;
    }
    const std::vector<int> defaults{2, 5, 2, 2, 1, 1};
};

TEST_F(AppSettingsTest, FirstRunAppliesAndStoresTheDefaults)
{
    const struct {
        const char *name;
        int length; // -7: Unit_Length absent
        bool readOnly;
        std::vector<int> stored;
    } rows[] = {
        {"NoValues", -7, false, defaults},
        {"LengthMinusOneOverridesTheOthers", -1, false, defaults},
        // A store that cannot be written makes every start a first run.
        {"StoreThatCannotBeWritten", -7, true, {-7, -7, -7, -7, -7, -7}},
    };
    for (const auto &row : rows) {
        profile.Clear();
        profile.SetReadOnly(false);
        for (const char *key : {UnitVolume, UnitMass, UnitWeight, UnitHeat, UnitTemperature})
            profile.WriteInt(Section, key, 0);
        if (row.length != -7)
            profile.WriteInt(Section, UnitLength, row.length);
        if (row.readOnly) {
            profile.Clear();
            profile.SetReadOnly(true);
        }
        app->SetUnits(0, 0, 0, 0, 0, 0, false);
        app->LoadUnitSettings();
        EXPECT_EQ(Current(), defaults) << row.name;
        EXPECT_EQ(Stored(), row.stored) << row.name;
    }
}

TEST_F(AppSettingsTest, StoredCodesAreTakenAsTheyAreAndNothingIsWritten)
{
    profile.WriteInt(Section, UnitLength, 3);
    profile.WriteInt(Section, UnitVolume, 9); // no such volume unit: kept
    profile.WriteInt(Section, UnitMass, 0);
    const int writes = profile.WriteCount();
    app->LoadUnitSettings();
    // Missing values take their defaults in memory only.
    EXPECT_EQ(Current(), (std::vector<int>{3, 9, 0, 2, 1, 1}));
    EXPECT_EQ(profile.WriteCount(), writes);
    EXPECT_FALSE(profile.Has(Section, UnitHeat));
}

TEST_F(AppSettingsTest, OutputWindowWishIsOneOnlyAndIsWrittenBackAsOneOrZero)
{
    const struct {
        const char *name;
        int stored; // -7: absent
        bool wanted;
        int written;
    } rows[] = {
        {"Absent", -7, false, 0},
        {"One", 1, true, 1},
        {"TwoIsNotWanted", 2, false, 0},
        {"MinusOneIsNotWanted", -1, false, 0},
    };
    for (const auto &row : rows) {
        profile.Clear();
        if (row.stored != -7)
            profile.WriteInt(Section, OutputWindow, row.stored);
        app->LoadOutputWindowSettings();
        EXPECT_EQ(app->m_bShowOutputWnd, row.wanted) << row.name;
        app->SaveOutputWindowSettings();
        EXPECT_EQ(profile.ReadInt(Section, OutputWindow, -7), row.written) << row.name;
    }
}

TEST_F(AppSettingsTest, RectangleDefaultsAndAnyStoredRectangleAreKept)
{
    app->LoadOutputWindowSettings();
    EXPECT_EQ((std::vector<int>{app->m_nOWX1, app->m_nOWY1, app->m_nOWX2, app->m_nOWY2}),
              (std::vector<int>{500, 100, 1000, 500}));
    profile.WriteInt(Section, OWX1, -3000);
    profile.WriteInt(Section, OWX2, -4000);
    app->LoadOutputWindowSettings();
    EXPECT_EQ(app->m_nOWX1, -3000);
    EXPECT_EQ(app->m_nOWX2, -4000);
}

TEST_F(AppSettingsTest, TogglingTwiceWritesTheSameWishAtClose)
{
    profile.WriteInt(Section, OutputWindow, 1);
    app->LoadOutputWindowSettings();
    app->OnToggleOutputWnd();
    EXPECT_FALSE(app->m_bShowOutputWnd);
    app->OnToggleOutputWnd();
    app->SaveOutputWindowSettings();
    EXPECT_EQ(profile.ReadInt(Section, OutputWindow, -7), 1);
}

TEST_F(AppSettingsTest, UnitChangeReachesAnOpenSheetAtOnceAndNothingWithoutOne)
{
    app->SetUnits(2, 5, 2, 2, 1, 1, false); // no sheet: nothing to tell
    app->m_tank.SetNewTank();
    CTankPropSheet sheet;
    sheet.LoadAllPages();
    ASSERT_TRUE(sheet.SetActivePage(1));
    auto *length = sheet.findChild<QLineEdit *>(QStringLiteral("editLength"));
    ASSERT_NE(length, nullptr);
    length->setText(QStringLiteral("36"));
    app->SetUnits(0, 5, 2, 2, 1, 1, true);
    EXPECT_EQ(length->text(), QStringLiteral("91.4399999999012"));
    EXPECT_EQ(profile.ReadInt(Section, UnitLength, -7), 0);
}
} // namespace
