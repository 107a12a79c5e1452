// The Water dialog over the example tanks: the figures it shows, checked
// against the sample lines worked out for the 48 x 13 x 21 in tank (53.22
// US gallons at 77 F) and the 60.96 cm hexagon (178.06 L at 25.6 C); the
// entries kept from one dialog to the next; Copy and Help.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "CaseTable.h"
#include "SampleTanks.h"
#include "SettingsNames.h"
#include "UiFixture.h"
#include "app/WaterDialog.h"
#include "core/Seawater.h"

namespace {

using CaseTable::PrintTo;

// Inches, US gallons, milligrams, pounds force, watts, Fahrenheit.
constexpr UnitChoice SampleUnits{2, 5, 2, 2, 1, 1};

class WaterDialogTest : public UiFixture {
protected:
    void Open(const Tank &tank, const UnitChoice &units)
    {
        dialog = std::make_unique<WaterDialog>(tank, units, profile, desktop);
        dialog->show();
    }

    // The entries of the sample lines: 35 ppt measured at 36, doses of
    // 1.5 dKH, 20 and 50 mg/L, a 10 % change.
    void KeepSampleEntries(const char *salinityKey)
    {
        profile.writeString(SettingsKey::Section, salinityKey, "35");
        profile.writeInt(SettingsKey::Section, "WaterMeasuredOn", 1);
        profile.writeString(SettingsKey::Section, "WaterMeasured", "36");
        profile.writeString(SettingsKey::Section, "WaterDoseAlk", "1.5");
        profile.writeString(SettingsKey::Section, "WaterDoseCa", "20");
        profile.writeString(SettingsKey::Section, "WaterDoseMg", "50");
        profile.writeString(SettingsKey::Section, "WaterChange", "10");
    }

    template <class T = QLabel> T *Find(const char *name) const
    {
        T *widget = dialog->findChild<T *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    std::string Text(const char *name) const { return Find(name)->text().toStdString(); }

    // Types `text` over the box's value, a key at a time.
    void Type(const char *box, const QString &text) const
    {
        auto *spin = Find<QDoubleSpinBox>(box);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, text);
    }

    void Close() const { QTest::mouseClick(Find<QPushButton>("btnClose"), Qt::LeftButton); }

    std::unique_ptr<WaterDialog> dialog;
};

// One row per figure: the object name of its label and its text.
using Figures = std::vector<std::pair<const char *, std::string>>;

struct ExampleCase {
    const char *name;
    Tank tank;
    const char *salinityKey;
    UnitChoice units;
    Figures figures;
};

class WaterDialogExamples : public WaterDialogTest, public ::testing::WithParamInterface<ExampleCase> {};

TEST_P(WaterDialogExamples, ShowTheFiguresOfTheSampleLines)
{
    const ExampleCase &c = GetParam();
    KeepSampleEntries(c.salinityKey);
    Open(c.tank, c.units);
    for (const auto &[name, expected] : c.figures)
        EXPECT_EQ(Text(name), expected) << name;
    EXPECT_FALSE(Find("salinityNotCovered")->isVisible());
    EXPECT_FALSE(Find("beyondSubstrate")->isVisible());
}

const ExampleCase ExampleCases[] = {
    {"RectangularInInchesAndGallons",
     Samples::Rectangular(),
     "WaterSalinityFresh",
     SampleUnits,
     {{"waterSummary", "Water in the tank, once the substrate is in: 53.22 gal (US) at 77.00 \u00B0F."},
      {"practicalSalinity", "35.00 ppt"},
      {"specificGravity", "1.0264 (77/77 \u00B0F)"},
      {"conductivity", "53.07 mS/cm at 77 \u00B0F"},
      {"density", "1023.34 kg/m^3"},
      {"drySalt", "7.25 kg (15.98 lbm)"},
      {"dilution",
       "replace 1.52 gal (US) of tank water with fresh water, or add 1.56 gal (US) of fresh water"},
      {"alkalinityEquivalent", "+0.53 meq/L"},
      {"alkalinityFirst", "9.05 g sodium bicarbonate"},
      {"alkalinitySecond", "or 5.71 g sodium carbonate"},
      {"calciumFirst", "14.78 g calcium chloride dihydrate"},
      {"calciumSecond", "or 11.16 g anhydrous calcium chloride"},
      {"magnesiumFirst", "84.25 g magnesium chloride hexahydrate"},
      {"magnesiumSecond", "or 102.14 g magnesium sulfate heptahydrate"},
      {"changeVolume", "5.32 gal (US)"},
      {"levelDrop", "1.970 in (2.70 gal (US) per 1 in)"},
      {"pollutantLeft", "90.0 % (half after 7 changes)"}}},
    // The salt-water hexagon at 25.6 degrees Celsius: its own temperature
    // for the density, 25 degrees for gravity and conductivity.
    {"HexagonInCentimetresAndLitres",
     Samples::Hexagonal(),
     "WaterSalinitySalt",
     Samples::MetricUnits,
     {{"waterSummary", "Water in the tank, once the substrate is in: 178.06 L at 25.60 \u00B0C."},
      {"practicalSalinity", "35.00 ppt"},
      {"specificGravity", "1.0264 (25/25 \u00B0C)"},
      {"conductivity", "53.07 mS/cm at 25 \u00B0C"},
      {"density", "1023.16 kg/m^3"},
      {"drySalt", "6.41 kg (14.12 lbm)"},
      {"dilution", "replace 5.07 L of tank water with fresh water, or add 5.23 L of fresh water"},
      {"changeVolume", "17.81 L"},
      {"levelDrop", "7.377 cm (2.41 L per 1 cm)"},
      {"pollutantLeft", "90.0 % (half after 7 changes)"}}},
};

INSTANTIATE_TEST_SUITE_P(Tanks, WaterDialogExamples, ::testing::ValuesIn(ExampleCases), CaseTable::Name());

// 53.22 gal (US) is 12292.8 in^3 over a floor of 48 x 13 = 624 in^2.
TEST_F(WaterDialogTest, TheFiguresFollowEachKeystrokeAndTheEntriesAreKeptOnClosing)
{
    Open(Samples::Rectangular(), SampleUnits);
    Type("changePercent", QStringLiteral("5"));
    EXPECT_EQ(Text("changeVolume"), "2.66 gal (US)");
    EXPECT_EQ(Text("pollutantLeft"), "95.0 % (half after 14 changes)");
    QTest::keyClick(Find<QDoubleSpinBox>("changePercent"), Qt::Key_0);
    EXPECT_EQ(Text("changeVolume"), "26.61 gal (US)");
    EXPECT_EQ(Text("levelDrop"), "9.850 in (2.70 gal (US) per 1 in)");
    EXPECT_EQ(Text("pollutantLeft"), "50.0 % (half after 1 change)");
    // A keystroke does not write the settings; closing does, by Close or
    // by Esc alike.
    EXPECT_FALSE(profile.Has(SettingsKey::Section, "WaterChange"));
    Close();
    EXPECT_EQ(profile.readString(SettingsKey::Section, "WaterChange", "?"), "50");

    Open(Samples::Rectangular(), SampleUnits);
    Type("changePercent", QStringLiteral("25"));
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(profile.readString(SettingsKey::Section, "WaterChange", "?"), "25");
}

TEST_F(WaterDialogTest, ASpecificGravityTypedInGivesTheOtherFigures)
{
    Open(Samples::Rectangular(), SampleUnits);
    EXPECT_EQ(Text("practicalSalinity"), "0.00 ppt");
    Find<QComboBox>("salinityScale")->setCurrentIndex(1);
    EXPECT_EQ(Find<QDoubleSpinBox>("salinity")->text().toStdString(), "1.0000");
    // 35 ppt has a gravity of 1023.343 / 997.048 = 1.026373, and each ppt
    // adds about 0.000757 at 25 degrees Celsius: 1.0264 is 35.04 ppt,
    // with 0.036 x 1.37 mS/cm and 35.04 / 35 of the dry salt more than the
    // sample lines give for 35.
    Type("salinity", QStringLiteral("1.0264"));
    EXPECT_EQ(Text("practicalSalinity"), "35.04 ppt");
    EXPECT_EQ(Text("conductivity"), "53.12 mS/cm at 77 \u00B0F");
    EXPECT_EQ(Text("drySalt"), "7.26 kg (16.00 lbm)");
    Close();
    EXPECT_EQ(profile.readInt(SettingsKey::Section, "WaterSalinityEntry", -1), 1);
}

TEST_F(WaterDialogTest, EntriesComeBackInTheNextDialog)
{
    Open(Samples::Hexagonal(), Samples::MetricUnits);
    Type("changePercent", QStringLiteral("25"));
    Type("calcium", QStringLiteral("12.5"));
    Find<QCheckBox>("measuredOn")->setChecked(true);
    Type("measured", QStringLiteral("37"));
    Find<QComboBox>("salinityScale")->setCurrentIndex(2);
    Close();

    Open(Samples::Hexagonal(), Samples::MetricUnits);
    EXPECT_EQ(Find<QComboBox>("salinityScale")->currentIndex(), 2);
    EXPECT_TRUE(Find<QCheckBox>("measuredOn")->isChecked());
    EXPECT_TRUE(Find<QDoubleSpinBox>("measured")->isEnabled());
    EXPECT_EQ(Find<QDoubleSpinBox>("changePercent")->value(), 25.0);
    EXPECT_EQ(Find<QDoubleSpinBox>("calcium")->value(), 12.5);
    // Kept as practical salinity, shown in the scale chosen.
    EXPECT_EQ(Text("practicalSalinity"), "35.00 ppt");
    EXPECT_EQ(profile.readString(SettingsKey::Section, "WaterMeasured", "?"), "37");
    EXPECT_EQ(profile.readString(SettingsKey::Section, "WaterDoseCa", "?"), "12.5");
}

// A freshwater tank does not open on sea water: each water type has its
// own target, which starts at its usual salinity.
TEST_F(WaterDialogTest, EachWaterTypeKeepsItsOwnSalinity)
{
    const struct {
        WaterType waterType;
        double salinity;
    } rows[] = {{WaterType::Fresh, 0.0}, {WaterType::Brackish, 10.0}, {WaterType::Salt, 35.0}};
    for (const auto &row : rows) {
        Tank tank = Samples::Rectangular();
        tank.waterType = row.waterType;
        Open(tank, SampleUnits);
        EXPECT_EQ(Find<QDoubleSpinBox>("salinity")->value(), row.salinity) << codeOf(row.waterType);
    }
    Type("salinity", QStringLiteral("30"));
    Close();
    EXPECT_EQ(profile.readString(SettingsKey::Section, "WaterSalinitySalt", "?"), "30");

    Tank brackish = Samples::Rectangular();
    brackish.waterType = WaterType::Brackish;
    Open(brackish, SampleUnits);
    EXPECT_EQ(Find<QDoubleSpinBox>("salinity")->value(), 10.0);
    EXPECT_FALSE(profile.Has(SettingsKey::Section, "WaterSalinityBrackish"));
}

// What lies outside the method cannot be typed in: each box's range.
TEST_F(WaterDialogTest, BoxesRefuseWhatTheMethodDoesNotCover)
{
    Open(Samples::Rectangular(), SampleUnits);
    auto *salinity = Find<QDoubleSpinBox>("salinity");
    EXPECT_EQ(salinity->minimum(), 0.0);
    EXPECT_EQ(salinity->maximum(), 42.0);
    // The 5 of "45" is refused.
    Type("salinity", QStringLiteral("45"));
    EXPECT_EQ(salinity->value(), 4.0);
    EXPECT_EQ(Text("practicalSalinity"), "4.00 ppt");
    EXPECT_EQ(Find<QDoubleSpinBox>("changePercent")->minimum(), 0.1);
    EXPECT_EQ(Find<QDoubleSpinBox>("changePercent")->maximum(), 100.0);
    for (const char *dose : {"alkalinity", "calcium", "magnesium"})
        EXPECT_EQ(Find<QDoubleSpinBox>(dose)->minimum(), 0.0) << dose;

    // The ends of the gravity and conductivity boxes, as shown, still
    // stand for salinities of 0 to 42: fresh water has a gravity of 1.
    Find<QComboBox>("salinityScale")->setCurrentIndex(1);
    EXPECT_EQ(salinity->minimum(), 1.0);
    EXPECT_TRUE(Seawater::coversSalinity(Seawater::salinityFromSpecificGravity(salinity->maximum())));
    EXPECT_GT(Seawater::salinityFromSpecificGravity(salinity->maximum()), 41.8);
    Find<QComboBox>("salinityScale")->setCurrentIndex(2);
    EXPECT_TRUE(Seawater::coversSalinity(Seawater::salinityFromConductivity(salinity->minimum())));
    EXPECT_TRUE(Seawater::coversSalinity(Seawater::salinityFromConductivity(salinity->maximum())));
    EXPECT_GT(Seawater::salinityFromConductivity(salinity->maximum()), 41.9);
}

TEST_F(WaterDialogTest, BeyondTheEquationOfStateOnlyTheNotCoveredLineShows)
{
    Tank tank = Samples::Rectangular();
    tank.waterTemp = 45.0;
    Open(tank, SampleUnits);
    EXPECT_TRUE(Find("salinityNotCovered")->isVisible());
    EXPECT_EQ(
        Text("salinityNotCovered"),
        "Salinity: not covered at 113.00 \u00B0F (the equation of state holds from 28.4 to 104 \u00B0F)");
    for (const char *figure : {"practicalSalinity", "specificGravity", "density", "drySalt", "dilution"})
        EXPECT_FALSE(Find(figure)->isVisible()) << figure;
    EXPECT_FALSE(Find<QDoubleSpinBox>("salinity")->isEnabled());
    // The doses do not depend on it.
    EXPECT_TRUE(Find("alkalinityFirst")->isVisible());
}

TEST_F(WaterDialogTest, AChangeBeyondTheWaterAboveTheSubstrateSaysSo)
{
    Open(Samples::Rectangular(), SampleUnits);
    Type("changePercent", QStringLiteral("99"));
    EXPECT_FALSE(Find("beyondSubstrate")->isHidden());
    EXPECT_EQ(Text("beyondSubstrate"),
              "The change is more than the 96.45 % of the water above the substrate.");
    EXPECT_TRUE(Find("levelDrop")->isHidden());
    EXPECT_TRUE(Find("changeVolume")->isHidden());
}

TEST_F(WaterDialogTest, CopyPutsTheReportToolsLinesOnTheClipboard)
{
    KeepSampleEntries("WaterSalinityFresh");
    Open(Samples::Rectangular(), SampleUnits);
    QTest::mouseClick(Find<QPushButton>("btnCopy"), Qt::LeftButton);
    EXPECT_EQ(
        QGuiApplication::clipboard()->text().toStdString(),
        "Salinity 35.00 ppt at 77.00 \u00B0F: density 1023.34 kg/m^3, specific gravity 1.0264 (77/77 "
        "\u00B0F), conductivity 53.07 mS/cm at 77 \u00B0F; dry salt for 53.22 gal (US): 7.25 kg (15.98 "
        "lbm)\n"
        "Salinity 36.00 ppt to 35.00 ppt: replace 1.52 gal (US) of tank water with fresh water, or add "
        "1.56 gal (US) of fresh water\n"
        "Alkalinity +1.50 dKH (+0.53 meq/L) in 53.22 gal (US): 9.05 g sodium bicarbonate, or 5.71 g "
        "sodium carbonate\n"
        "Calcium +20.0 mg/L in 53.22 gal (US): 14.78 g calcium chloride dihydrate, or 11.16 g anhydrous "
        "calcium chloride\n"
        "Magnesium +50.0 mg/L in 53.22 gal (US): 84.25 g magnesium chloride hexahydrate, or 102.14 g "
        "magnesium sulfate heptahydrate\n"
        "Water change 10.0 %: 5.32 gal (US), level down 1.970 in (2.70 gal (US) per 1 in); a pollutant "
        "falls to 90.0 % (half after 7 changes)\n");

    // Without a measured salinity its line is left out.
    Find<QCheckBox>("measuredOn")->setChecked(false);
    QTest::mouseClick(Find<QPushButton>("btnCopy"), Qt::LeftButton);
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(QStringLiteral("ppt to")));
}

// A tank of length 0 holds no water: one line says so, in the dialog and in
// Copy, no entry is offered, and the entries kept for the next tank stay.
TEST_F(WaterDialogTest, ATankWithoutWaterShowsOneLineAndKeepsTheEntries)
{
    KeepSampleEntries("WaterSalinityFresh");
    Tank tank = Samples::Rectangular();
    tank.length = 0.0;
    Open(tank, SampleUnits);
    EXPECT_EQ(Text("waterSummary"), "No water figures: the tank as described holds no water");
    EXPECT_TRUE(dialog->findChildren<QDoubleSpinBox *>().isEmpty());
    QTest::mouseClick(Find<QPushButton>("btnCopy"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "No water figures: the tank as described holds no water\n");
    Close();
    EXPECT_EQ(profile.readString(SettingsKey::Section, "WaterDoseCa", "?"), "20");
    EXPECT_EQ(profile.readString(SettingsKey::Section, "WaterChange", "?"), "10");
}

// 0.2014 m^3 of water, 10 % of it 0.0201 m^3, 0.0040 m^3 per centimetre.
TEST_F(WaterDialogTest, CubicMetresShowFourDecimals)
{
    KeepSampleEntries("WaterSalinityFresh");
    Open(Samples::Rectangular(), UnitChoice{0, 3, 0, 0, 0, 0});
    EXPECT_EQ(Text("waterSummary"),
              "Water in the tank, once the substrate is in: 0.2014 m^3 at 25.00 \u00B0C.");
    EXPECT_EQ(Text("changeVolume"), "0.0201 m^3");
    EXPECT_EQ(Text("levelDrop"), "5.004 cm (0.0040 m^3 per 1 cm)");
    EXPECT_TRUE(
        dialog->linesText().contains(QStringLiteral("\nWater change 10.0 %: 0.0201 m^3, level down")));
}

TEST_F(WaterDialogTest, HelpButtonAndF1OpenTopicSeven)
{
    Open(Samples::Rectangular(), SampleUnits);
    QTest::mouseClick(Find<QPushButton>("btnHelp"), Qt::LeftButton);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QTest::keyClick(Find<QDoubleSpinBox>("alkalinity"), Qt::Key_F1);
    EXPECT_EQ(desktop.helpTopics, (std::vector<int>{7, 7}));
}

// A screen reader names each entry by what it is, not by its value.
TEST_F(WaterDialogTest, EntriesHaveAccessibleNames)
{
    Open(Samples::Rectangular(), SampleUnits);
    // A combo box reads out its current item as its name; its own name is
    // what the screen reader says before it.
    EXPECT_EQ(Find<QComboBox>("salinityScale")->accessibleName().toStdString(), "Salinity entered as");
    const std::pair<const char *, const char *> rows[] = {
        {"salinity", "Salinity"},    {"measured", "Salinity measured now"}, {"alkalinity", "Alkalinity rise"},
        {"calcium", "Calcium rise"}, {"magnesium", "Magnesium rise"},       {"changePercent", "Water change"},
    };
    for (const auto &[name, accessible] : rows) {
        QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(Find<QWidget>(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->text(QAccessible::Name).toStdString(), accessible) << name;
    }
}

} // namespace
