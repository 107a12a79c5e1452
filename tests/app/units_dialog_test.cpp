// The Units dialog: its lists, and when Apply, Defaults, OK and Cancel
// apply, save and enable.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "CaseTable.h"
#include "SettingsNames.h"
#include "UiFixture.h"
#include "app/UnitsDialog.h"
#include "platform/Preferences.h"

namespace {

using CaseTable::PrintTo;
using namespace SettingsKey;

// The lists and the keys below run in the same order, which is also that of the code vectors in
// the fixture. A new quantity has to go to the same place in each.
const char *const Lists[] = {"cboLength", "cboVolume", "cboMass", "cboWeight", "cboHeat", "cboTemperature"};
const char *const Keys[] = {UnitLength, UnitVolume, UnitMass, UnitWeight, UnitHeat, UnitTemperature};

class UnitsDialogTest : public UiFixture {
protected:
    // The program runs on `units`, as read from its settings.
    void Use(const UnitChoice &units)
    {
        const int codes[] = {units.length, units.volume, units.mass,
                             units.weight, units.heat,   units.temperature};
        for (int i = 0; i < 6; ++i)
            profile.writeInt(Section, Keys[i], codes[i]);
        app->preferences().setUnits(units);
    }

    void Open()
    {
        // In a loop the new dialog is built first and the old one is destroyed by the assignment.
        dialog = std::make_unique<UnitsDialog>(*app);
        dialog->show();
    }

    QComboBox *List(const char *name) const { return dialog->findChild<QComboBox *>(QLatin1String(name)); }
    QPushButton *Button(const char *name) const
    {
        return dialog->findChild<QPushButton *>(QLatin1String(name));
    }

    std::vector<int> Shown() const
    {
        std::vector<int> shown;
        for (const char *name : Lists)
            shown.push_back(List(name)->currentIndex());
        return shown;
    }
    // The fallback of -7 differs from -1, which the dialog can really store for a list without a
    // selection.
    std::vector<int> Stored() const
    {
        std::vector<int> stored;
        for (const char *key : Keys)
            stored.push_back(profile.readInt(Section, key, -7));
        return stored;
    }
    // The units in use, which change only when the dialog applies them, as opposed to the codes in
    // the settings file.
    std::vector<int> Current() const
    {
        const UnitChoice units = app->preferences().units();
        return {units.length, units.volume, units.mass, units.weight, units.heat, units.temperature};
    }

    void TearDown() override
    {
        // The dialog was given a reference to the application, so it goes before the fixture takes
        // that down.
        dialog.reset();
        UiFixture::TearDown();
    }

    std::unique_ptr<UnitsDialog> dialog;
    // Differs from the defaults in all six codes, so a quantity that was left out shows in any
    // comparison of the two.
    const UnitChoice metric{3, 6, 1, 1, 0, 0};
    const std::vector<int> metricCodes{3, 6, 1, 1, 0, 0};
    // The same codes as a default-constructed UnitChoice.
    const std::vector<int> defaultCodes{2, 5, 2, 2, 1, 1};
};

TEST_F(UnitsDialogTest, ListsHoldTheLongNamesInCodeOrder)
{
    Open();
    const struct {
        const char *list;
        // An item's index is the stored code, so a list that grows or changes its order would give
        // old settings another meaning.
        int count;
        const char *first, *last;
    } rows[] = {
        {"cboLength", 5, "centimeters (cm)", "millimeters (mm)"},
        {"cboVolume", 7, "cubic centimeters (cm^3)", "liters (L)"},
        {"cboMass", 5, "grams (g)", "slugs (slug)"},
        {"cboWeight", 3, "kilograms force (kgf)", "pounds force (lbf)"},
        {"cboHeat", 2, "kilowatts (kW)", "watts (W)"},
        {"cboTemperature", 2, "Celsius (\u00B0C)", "Fahrenheit (\u00B0F)"},
    };
    for (const auto &row : rows) {
        QComboBox *list = List(row.list);
        ASSERT_NE(list, nullptr) << row.list;
        ASSERT_EQ(list->count(), row.count) << row.list;
        // Read as UTF-8 because of the degree signs.
        EXPECT_EQ(list->itemText(0), QString::fromUtf8(row.first)) << row.list;
        EXPECT_EQ(list->itemText(row.count - 1), QString::fromUtf8(row.last)) << row.list;
    }
    EXPECT_EQ(List("cboVolume")->itemText(4), QStringLiteral("gallons UK (gal (UK))"));
}

TEST_F(UnitsDialogTest, ShowsTheChoiceInUseWithApplyDisabled)
{
    Use(metric);
    Open();
    EXPECT_EQ(Shown(), metricCodes);
    EXPECT_FALSE(dialog->applyButton()->isEnabled());
    EXPECT_EQ(dialog->cancelButton()->text(), QStringLiteral("Cancel"));
}

// The choice is kept in the settings file on Linux and in the registry on
// Windows; the dialog says what holds on both.
TEST_F(UnitsDialogTest, ExplanationSaysTheChoiceIsSavedOnEverySystem)
{
    Open();
    auto *explanation = dialog->findChild<QLabel *>(QStringLiteral("lblExplanation"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(
        explanation->text(),
        QStringLiteral("These selections determine the output of Reefwick's calculations. When you click OK "
                       "or Apply, the selections are saved. To revert to the original Reefwick settings, "
                       "click on Defaults."));
}

// Opening reads nothing from the settings and writes nothing to them: the
// dialog shows the units the program uses.
TEST_F(UnitsDialogTest, OpeningShowsTheUnitsInUseAndWritesNothing)
{
    Open();
    EXPECT_EQ(Stored(), (std::vector<int>{-7, -7, -7, -7, -7, -7}));
    EXPECT_EQ(Shown(), defaultCodes);
}

// The same choice again is no change: nothing is written or announced.
TEST_F(UnitsDialogTest, OKWithoutChangesWritesAndAnnouncesNothing)
{
    Use(metric);
    Open();
    const int writes = profile.WriteCount();
    int announced = 0;
    QObject::connect(&app->preferences(), &Preferences::unitsChanged, [&] { ++announced; });
    Button("btnOK")->click();
    EXPECT_EQ(profile.WriteCount(), writes);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(Current(), metricCodes);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(UnitsDialogTest, ApplySavesRelabelsCancelAndStaysAfterClose)
{
    Use(metric);
    Open();
    List("cboLength")->setCurrentIndex(4);
    EXPECT_TRUE(dialog->applyButton()->isEnabled());
    Button("btnApply")->click();
    EXPECT_EQ(app->preferences().units().length, 4);
    EXPECT_EQ(profile.readInt(Section, UnitLength, -7), 4);
    EXPECT_FALSE(dialog->applyButton()->isEnabled());
    EXPECT_EQ(dialog->cancelButton()->text(), QStringLiteral("Close"));
    dialog->cancelButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(app->preferences().units().length, 4);
    EXPECT_EQ(profile.readInt(Section, UnitLength, -7), 4);
}

TEST_F(UnitsDialogTest, DefaultsRules)
{
    const struct {
        const char *name;
        UnitChoice stored;
        int changedLength; // -1: the user leaves the lists alone
        bool applyAfterDefaults;
    } rows[] = {
        {"AlreadyShowingDefaultsLeavesApplyAsItWas", UnitChoice{}, -1, false},
        {"OtherHeldCodesEnableApply", metric, -1, true},
        // The lists changed without Apply: Apply is on from the change.
        {"UnappliedChangeIsReplacedByTheDefaults", UnitChoice{}, 0, true},
    };
    for (const auto &row : rows) {
        Use(row.stored);
        Open();
        if (row.changedLength >= 0)
            List("cboLength")->setCurrentIndex(row.changedLength);
        const std::vector<int> before = Current();
        Button("btnDefaults")->click();
        EXPECT_EQ(dialog->applyButton()->isEnabled(), row.applyAfterDefaults) << row.name;
        EXPECT_EQ(Shown(), defaultCodes) << row.name;
        // Nothing is applied until OK or Apply; OK applies what the lists show.
        EXPECT_EQ(Current(), before) << row.name;
        Button("btnOK")->click();
        EXPECT_EQ(Current(), defaultCodes) << row.name;
        EXPECT_EQ(Stored(), defaultCodes) << row.name;
    }
}

TEST_F(UnitsDialogTest, CodeOutsideItsListShowsNoSelectionAndAppliesMinusOne)
{
    UnitChoice stored = metric;
    stored.volume = 9;
    Use(stored);
    Open();
    EXPECT_EQ(List("cboVolume")->currentIndex(), -1);
    EXPECT_FALSE(dialog->applyButton()->isEnabled());
    Button("btnOK")->click();
    EXPECT_EQ(app->preferences().units().volume, -1);
    EXPECT_EQ(profile.readInt(Section, UnitVolume, -7), -1);
}

TEST_F(UnitsDialogTest, HelpOpensTheUnitsTopic)
{
    Open();
    Button("btnHelp")->click();
    // Comparing the whole vector also rules out a second call for help.
    EXPECT_EQ(desktop.helpTopics, std::vector<int>{10});
}
// Each list on its own makes Apply available, and Apply hands that list's
// choice to its own quantity. All six start at their first unit; the user
// steps one list down with the keyboard.
struct ListCase {
    const char *name;
    const char *list;
    // 1 at the place of the changed list and 0 elsewhere, so a choice that reached the wrong
    // quantity shows.
    std::vector<int> applied; // length, volume, mass, weight, heat, temperature
};

class UnitsListTest : public UnitsDialogTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(UnitsListTest, ChangeEnablesApplyWhichAppliesThatQuantity)
{
    const ListCase &c = GetParam();
    Use(UnitChoice{0, 0, 0, 0, 0, 0});
    Open();
    ASSERT_FALSE(dialog->applyButton()->isEnabled());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(List(c.list), &down);
    ASSERT_EQ(List(c.list)->currentIndex(), 1);
    EXPECT_TRUE(dialog->applyButton()->isEnabled());
    Button("btnApply")->click();
    EXPECT_EQ(Current(), c.applied);
    EXPECT_EQ(Stored(), c.applied);
}

INSTANTIATE_TEST_SUITE_P(Lists, UnitsListTest,
                         ::testing::Values(ListCase{"Length", "cboLength", {1, 0, 0, 0, 0, 0}},
                                           ListCase{"Volume", "cboVolume", {0, 1, 0, 0, 0, 0}},
                                           ListCase{"Mass", "cboMass", {0, 0, 1, 0, 0, 0}},
                                           ListCase{"Weight", "cboWeight", {0, 0, 0, 1, 0, 0}},
                                           ListCase{"HeatPower", "cboHeat", {0, 0, 0, 0, 1, 0}},
                                           ListCase{"Temperature", "cboTemperature", {0, 0, 0, 0, 0, 1}}),
                         CaseTable::Name());
} // namespace
