// Tab walks each dialog's controls in the order they stand, from the one
// that has the focus when the dialog opens back to it: disabled controls
// are passed over, and no control keeps Tab for itself.

#include <QApplication>
#include <QTest>
#include <functional>

#include "CaseTable.h"
#include "SampleTanks.h"
#include "UiFixture.h"
#include "app/AboutDialog.h"
#include "app/FloorLoadDialog.h"
#include "app/TipDialog.h"
#include "app/UnitsDialog.h"
#include "app/WallStrengthDialog.h"
#include "app/WaterDialog.h"
#include "core/Units.h"

namespace {

using CaseTable::PrintTo;

class DialogTabOrderTest : public UiFixture {
protected:
    // The object names of the controls Tab stops at, starting with the one
    // that has the focus; at most 20.
    static QString Walk(QDialog &dialog)
    {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget *first = QApplication::focusWidget();
        if (!first)
            return QStringLiteral("(no focus)");
        QStringList stops{first->objectName()};
        for (int step = 0; step < 20; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            if (!focus || focus == first)
                break;
            stops << focus->objectName();
        }
        return stops.join(QLatin1Char(' '));
    }
};

struct TabCase {
    const char *name;
    std::function<std::unique_ptr<QDialog>(ReefwickApp &, Desktop &)> make;
    const char *stops;
};

class DialogTabOrderCases : public DialogTabOrderTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(DialogTabOrderCases, TabWalksTheControlsInTheOrderTheyStand)
{
    const TabCase &c = GetParam();
    const std::unique_ptr<QDialog> dialog = c.make(*app, desktop);
    EXPECT_EQ(Walk(*dialog).toStdString(), c.stops);
    EXPECT_TRUE(desktop.messages.empty()) << desktop.MessageTexts().join('|').toStdString();
}

Tank Circular()
{
    Tank tank = Samples::Hexagonal();
    tank.shape = Shape::Circular;
    tank.material = Material::Glass;
    return tank;
}

const TabCase TabCases[] = {
    // No tips file: Next Tip is disabled.
    {"TipOfTheDayWithoutTips",
     [](ReefwickApp &app, Desktop &desktop) -> std::unique_ptr<QDialog> {
         return std::make_unique<TipDialog>(app.preferences(), desktop);
     },
     "chkStartup btnClose"},
    {"About",
     [](ReefwickApp &, Desktop &) -> std::unique_ptr<QDialog> { return std::make_unique<AboutDialog>(); },
     "btnOK"},
    // Nothing is changed yet: Apply is disabled. Help stands in the column
    // of buttons, and Tab takes that column before the lists.
    {"Units",
     [](ReefwickApp &app, Desktop &) -> std::unique_ptr<QDialog> {
         return std::make_unique<UnitsDialog>(app);
     },
     "btnOK btnCancel btnDefaults btnHelp cboLength cboVolume cboMass cboWeight cboHeat cboTemperature"},
    // The table reads its rows with the arrow keys; Tab goes on past it.
    {"WallStrengthOfGlass",
     [](ReefwickApp &app, Desktop &desktop) -> std::unique_ptr<QDialog> {
         return std::make_unique<WallStrengthDialog>(Samples::Rectangular(), UnitCode::Inches,
                                                     app.preferences(), desktop);
     },
     "strengthTable targetSafety btnCopy btnHelp btnClose"},
    {"WallStrengthOfAcrylicHasNoTarget",
     [](ReefwickApp &app, Desktop &desktop) -> std::unique_ptr<QDialog> {
         return std::make_unique<WallStrengthDialog>(Samples::Hexagonal(), UnitCode::Inches,
                                                     app.preferences(), desktop);
     },
     "strengthTable btnCopy btnHelp btnClose"},
    {"WallStrengthNotCoveredHasNoTable",
     [](ReefwickApp &app, Desktop &desktop) -> std::unique_ptr<QDialog> {
         return std::make_unique<WallStrengthDialog>(Circular(), UnitCode::Inches, app.preferences(),
                                                     desktop);
     },
     "targetSafety btnCopy btnHelp btnClose"},
    // The measured salinity is passed over until its box is ticked; the
    // figures between the entries take no focus.
    {"Water",
     [](ReefwickApp &app, Desktop &desktop) -> std::unique_ptr<QDialog> {
         return std::make_unique<WaterDialog>(Samples::Rectangular(), app.preferences().units(),
                                              app.preferences(), desktop);
     },
     "salinityScale salinity measuredOn alkalinityUnit doseMeasuredOn alkalinity calcium magnesium "
     "changePercent "
     "btnCopy btnHelp btnClose"},
    {"WaterWithAMeasuredSalinity",
     [](ReefwickApp &app, Desktop &desktop) -> std::unique_ptr<QDialog> {
         const Tank tank = Samples::Rectangular();
         WaterSettings::Entries entries = app.preferences().waterEntries(tank.waterType);
         entries.m_measuredOn = true;
         app.preferences().setWaterEntries(tank.waterType, entries);
         return std::make_unique<WaterDialog>(tank, app.preferences().units(), app.preferences(), desktop);
     },
     "salinityScale salinity measuredOn measured alkalinityUnit doseMeasuredOn alkalinity calcium magnesium "
     "changePercent btnCopy btnHelp btnClose"},
    // With the doses from a target, each row's level measured now follows
    // its target.
    {"WaterWithMeasuredDoses",
     [](ReefwickApp &app, Desktop &desktop) -> std::unique_ptr<QDialog> {
         const Tank tank = Samples::Rectangular();
         WaterSettings::Entries entries = app.preferences().waterEntries(tank.waterType);
         entries.m_doseMeasuredOn = true;
         app.preferences().setWaterEntries(tank.waterType, entries);
         return std::make_unique<WaterDialog>(tank, app.preferences().units(), app.preferences(), desktop);
     },
     "salinityScale salinity measuredOn alkalinityUnit doseMeasuredOn alkalinity alkalinityMeasured calcium "
     "calciumMeasured magnesium magnesiumMeasured changePercent btnCopy btnHelp btnClose"},
    // The figures take no focus.
    {"FloorLoad",
     [](ReefwickApp &app, Desktop &desktop) -> std::unique_ptr<QDialog> {
         return std::make_unique<FloorLoadDialog>(Samples::Rectangular(), app.preferences().units(),
                                                  app.preferences(), desktop);
     },
     "footprintLength footprintWidth legs standMass extraMass btnCopy btnHelp btnClose"},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogTabOrderCases, ::testing::ValuesIn(TabCases), CaseTable::Name());

// With tips to show, Next Tip is a stop between the check box and Close.
TEST_F(DialogTabOrderTest, TipOfTheDayWithTipsStopsAtNextTip)
{
    WriteDataFile(QStringLiteral("tips.txt"), "A tip\nB tip\n");
    TipDialog dialog(app->preferences(), desktop);
    EXPECT_EQ(Walk(dialog).toStdString(), "chkStartup btnNextTip btnClose");
}

} // namespace
