// The application's settings operations: the first-run rule of the unit
// codes, the output window's values, and the notices to an open sheet; and
// the output window's place kept from one run to the next.

#include <QLineEdit>

#include "SettingsNames.h"
#include "ShellFixture.h"
#include "UiFixture.h"
#include "app/ReefwickApp.h"
#include "wizard/TankPropSheet.h"

namespace {
using namespace SettingsKey;

class AppSettingsTest : public UiFixture {
protected:
    std::vector<int> Current() const
    {
        const UnitChoice units = app->Units();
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
    EditTank([](CTankInfo &tank) { tank.SetNewTank(); });
    CTankPropSheet sheet(*app);
    sheet.LoadAllPages();
    ASSERT_TRUE(sheet.SetActivePage(1));
    auto *length = sheet.findChild<QLineEdit *>(QStringLiteral("editLength"));
    ASSERT_NE(length, nullptr);
    length->setText(QStringLiteral("36"));
    app->SetUnits(0, 5, 2, 2, 1, 1, true);
    EXPECT_EQ(length->text(), QStringLiteral("91.4399999999012"));
    EXPECT_EQ(profile.ReadInt(Section, UnitLength, -7), 0);
}

class OutputWindowPlaceTest : public ShellFixture {
protected:
    // The stored values under the names the settings file shows.
    std::vector<int> Stored() const
    {
        std::vector<int> stored;
        for (const char *key : {"OutputWindow", "OWX1", "OWY1", "OWX2", "OWY2"})
            stored.push_back(profile.ReadInt("Settings", key, -7));
        return stored;
    }
};

TEST_F(OutputWindowPlaceTest, RectangleIsReadAtStartUsedAndWrittenBackAtClose)
{
    // Four different numbers and a width unlike the height, so that two
    // edges swapped anywhere on the way show.
    profile.WriteInt("Settings", "OutputWindow", 1);
    profile.WriteInt("Settings", "OWX1", 130);
    profile.WriteInt("Settings", "OWY1", 170);
    profile.WriteInt("Settings", "OWX2", 610);
    profile.WriteInt("Settings", "OWY2", 530);
    Start();
    EXPECT_EQ((std::vector<int>{app->m_nOWX1, app->m_nOWY1, app->m_nOWX2, app->m_nOWY2}),
              (std::vector<int>{130, 170, 610, 530}));
    COutputWnd *wnd = OpenResults();
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(wnd->isVisible());
    EXPECT_EQ(wnd->frameGeometry(), QRect(130, 170, 480, 360));
    ASSERT_TRUE(frame->close());
    EXPECT_EQ(Stored(), (std::vector<int>{1, 130, 170, 610, 530}));

    // Moved, then turned off from the menu: the place where it was hidden
    // is the one kept.
    Restart();
    wnd = OpenResults();
    ASSERT_NE(wnd, nullptr);
    wnd->move(240, 250);
    frame->ToggleOutputAction()->trigger();
    EXPECT_FALSE(wnd->isVisible());
    ASSERT_TRUE(frame->close());
    EXPECT_EQ(Stored(), (std::vector<int>{0, 240, 250, 720, 610}));

    // The next run shows it there when it is turned on again.
    Restart();
    wnd = OpenResults();
    ASSERT_NE(wnd, nullptr);
    EXPECT_FALSE(wnd->isVisible());
    frame->ToggleOutputAction()->trigger();
    EXPECT_TRUE(wnd->isVisible());
    EXPECT_EQ(wnd->frameGeometry(), QRect(240, 250, 480, 360));
}
} // namespace
