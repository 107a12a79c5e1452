// The application's settings operations: the first-run rule of the unit
// codes, the output window's values, and the notices to an open sheet; and
// the output window's place kept from one run to the next.

#include <QLineEdit>

#include "SettingsNames.h"
#include "ShellFixture.h"
#include "UiFixture.h"
#include "app/ReefwickApp.h"
#include "sheet/TankSheet.h"

namespace {
using namespace SettingsKey;

// Current() and Stored() list the codes in the same order, so one expected vector serves for what
// is in memory and what is in the store.
class AppSettingsTest : public UiFixture {
protected:
    std::vector<int> Current() const
    {
        const UnitChoice units = app->preferences().units();
        return {units.length, units.volume, units.mass, units.weight, units.heat, units.temperature};
    }
    std::vector<int> Stored() const
    {
        std::vector<int> stored;
        // An absent key shows as -7, a number no test here stores as a unit code, so it cannot
        // pass for a stored 0 or for a default.
        for (const char *key : {UnitLength, UnitVolume, UnitMass, UnitWeight, UnitHeat, UnitTemperature})
            stored.push_back(profile.readInt(Section, key, -7));
        return stored;
    }
    // Length, volume, mass, weight, heat, temperature. Written as plain numbers, so a changed
    // constant in core/Units.h does not change what the tests expect.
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
        // Units unlike the defaults, so that taking them shows.
        profile.SetReadOnly(false);
        app->preferences().setUnits({0, 0, 0, 0, 0, 0});
        profile.Clear();
        for (const char *key : {UnitVolume, UnitMass, UnitWeight, UnitHeat, UnitTemperature})
            profile.writeInt(Section, key, 0);
        if (row.length != -7)
            profile.writeInt(Section, UnitLength, row.length);
        if (row.readOnly) {
            profile.Clear();
            profile.SetReadOnly(true);
        }
        app->preferences().loadUnits();
        EXPECT_EQ(Current(), defaults) << row.name;
        EXPECT_EQ(Stored(), row.stored) << row.name;
    }
}

TEST_F(AppSettingsTest, StoredCodesAreTakenAsTheyAreAndNothingIsWritten)
{
    profile.writeInt(Section, UnitLength, 3);
    profile.writeInt(Section, UnitVolume, 9); // no such volume unit: kept
    profile.writeInt(Section, UnitMass, 0);
    // Taken after the test's own three writes, so an equal count at the end means the load wrote
    // nothing.
    const int writes = profile.WriteCount();
    app->preferences().loadUnits();
    // Missing values take their defaults in memory only.
    EXPECT_EQ(Current(), (std::vector<int>{3, 9, 0, 2, 1, 1}));
    EXPECT_EQ(profile.WriteCount(), writes);
    // Heat is 1 in memory by now, yet the key must still be absent from the store.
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
        // The rows share one profile, and the save at the end of each row leaves a value that the
        // "Absent" row must not find.
        profile.Clear();
        if (row.stored != -7)
            profile.writeInt(Section, OutputWindowKey, row.stored);
        app->preferences().loadOutputWindow();
        EXPECT_EQ(app->preferences().outputWindowWanted(), row.wanted) << row.name;
        app->preferences().saveOutputWindow();
        // A stored 2 or -1 comes back as 0, and an absent key is created with 0 and no longer
        // reads as -7.
        EXPECT_EQ(profile.readInt(Section, OutputWindowKey, -7), row.written) << row.name;
    }
}

TEST_F(AppSettingsTest, RectangleDefaultsAndAnyStoredRectangleAreKept)
{
    app->preferences().loadOutputWindow();
    EXPECT_EQ((std::vector<int>{app->preferences().outputWindowEdges().left,
                                app->preferences().outputWindowEdges().top,
                                app->preferences().outputWindowEdges().right,
                                app->preferences().outputWindowEdges().bottom}),
              (std::vector<int>{500, 100, 1000, 500}));
    // The right edge lies left of the left edge, and both are negative: a load that swapped,
    // clamped or replaced such a rectangle would fail here.
    profile.writeInt(Section, OWX1, -3000);
    profile.writeInt(Section, OWX2, -4000);
    app->preferences().loadOutputWindow();
    EXPECT_EQ(app->preferences().outputWindowEdges().left, -3000);
    EXPECT_EQ(app->preferences().outputWindowEdges().right, -4000);
}

TEST_F(AppSettingsTest, TogglingTwiceWritesTheSameWishAtClose)
{
    // From 1, the first toggle makes the wish false and the second makes it true again, which the
    // save writes as 1.
    profile.writeInt(Section, OutputWindowKey, 1);
    app->preferences().loadOutputWindow();
    app->toggleOutputWindow();
    EXPECT_FALSE(app->preferences().outputWindowWanted());
    app->toggleOutputWindow();
    app->preferences().saveOutputWindow();
    EXPECT_EQ(profile.readInt(Section, OutputWindowKey, -7), 1);
}

TEST_F(AppSettingsTest, UnitChangeReachesAnOpenSheetAtOnceAndNothingWithoutOne)
{
    app->preferences().setUnits({2, 5, 2, 2, 1, 1}); // no sheet: nothing to tell
    EditTank([](Tank &tank) { tank = Tank::newTank(); });
    TankSheet sheet(*app);
    sheet.loadAllPages();
    ASSERT_TRUE(sheet.setActivePage(1));
    auto *length = sheet.findChild<QLineEdit *>(QStringLiteral("editLength"));
    ASSERT_NE(length, nullptr);
    length->setText(QStringLiteral("36"));
    app->preferences().setUnits({0, 5, 2, 2, 1, 1});
    EXPECT_EQ(length->text(), QStringLiteral("91.4399999999012"));
    EXPECT_EQ(profile.readInt(Section, UnitLength, -7), 0);
}

// Runs the whole program from start to close and compares the stored wish, then left, top, right
// and bottom.
class OutputWindowPlaceTest : public ShellFixture {
protected:
    // The stored values under the names the settings file shows.
    std::vector<int> Stored() const
    {
        std::vector<int> stored;
        for (const char *key : {"OutputWindow", "OWX1", "OWY1", "OWX2", "OWY2"})
            stored.push_back(profile.readInt("Settings", key, -7));
        return stored;
    }
};

// Three runs over one profile: Restart() builds a new application but keeps the settings, so each
// later run starts from what the close before it wrote.
TEST_F(OutputWindowPlaceTest, RectangleIsReadAtStartUsedAndWrittenBackAtClose)
{
    // Four different numbers and a width unlike the height, so that two
    // edges swapped anywhere on the way show.
    profile.writeInt("Settings", "OutputWindow", 1);
    profile.writeInt("Settings", "OWX1", 130);
    profile.writeInt("Settings", "OWY1", 170);
    profile.writeInt("Settings", "OWX2", 610);
    profile.writeInt("Settings", "OWY2", 530);
    Start();
    EXPECT_EQ((std::vector<int>{app->preferences().outputWindowEdges().left,
                                app->preferences().outputWindowEdges().top,
                                app->preferences().outputWindowEdges().right,
                                app->preferences().outputWindowEdges().bottom}),
              (std::vector<int>{130, 170, 610, 530}));
    OutputWindow *wnd = OpenResults();
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(wnd->isVisible());
    // The store holds edges, while QRect takes a corner and a size: 610 - 130 = 480 wide and 530 -
    // 170 = 360 high. The frame is included in both.
    EXPECT_EQ(wnd->frameGeometry(), QRect(130, 170, 480, 360));
    // The values are written at close, so they are compared only once the close was accepted.
    ASSERT_TRUE(frame->close());
    EXPECT_EQ(Stored(), (std::vector<int>{1, 130, 170, 610, 530}));

    // Moved, then turned off from the menu: the place where it was hidden
    // is the one kept.
    Restart();
    // Restart() replaced the application and the frame, so the window is looked up afresh; the
    // pointer from the run before must not be used.
    wnd = OpenResults();
    ASSERT_NE(wnd, nullptr);
    wnd->move(240, 250);
    frame->toggleOutputAction()->trigger();
    EXPECT_FALSE(wnd->isVisible());
    ASSERT_TRUE(frame->close());
    // The move keeps the size, so the far edges follow the corner: 240 + 480 = 720 and 250 + 360 =
    // 610. The wish is 0 because the menu turned the window off.
    EXPECT_EQ(Stored(), (std::vector<int>{0, 240, 250, 720, 610}));

    // The next run shows it there when it is turned on again.
    Restart();
    wnd = OpenResults();
    ASSERT_NE(wnd, nullptr);
    // The window exists although the stored wish is 0: findChild() also finds hidden widgets, so a
    // non-null pointer says nothing about visibility.
    EXPECT_FALSE(wnd->isVisible());
    frame->toggleOutputAction()->trigger();
    EXPECT_TRUE(wnd->isVisible());
    EXPECT_EQ(wnd->frameGeometry(), QRect(240, 250, 480, 360));
}
} // namespace
