// The Water dialog over the example tanks: the figures it shows, checked
// against the sample lines worked out for the 48 x 13 x 21 in tank (53.22
// US gallons at 77 F, 201.443 L) and the 60.96 cm hexagon (178.06 L at
// 25.6 C); the entries kept from one dialog to the next, for each water
// type; what is typed out of range; Enter; Copy and Help.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "CaseTable.h"
#include "SampleTanks.h"
#include "ScopedLanguageLocale.h"
#include "SettingsNames.h"
#include "UiFixture.h"
#include "app/DecimalSpinBox.h"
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
        dialog = std::make_unique<WaterDialog>(tank, units, app->preferences(), desktop);
        dialog->show();
    }

    // The entries of the sample lines: 35 ppt measured at 36, doses of
    // 1.5 dKH, 20 and 50 mg/L, a 10 % change.
    void KeepSampleEntries(const char *salinityKey)
    {
        const std::string type = std::string(salinityKey).substr(std::strlen("WaterSalinity"));
        profile.writeString(SettingsKey::Section, salinityKey, "35");
        profile.writeInt(SettingsKey::Section, "WaterMeasuredOn" + type, 1);
        profile.writeString(SettingsKey::Section, "WaterMeasured" + type, "36");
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
        auto *spin = Find<DecimalSpinBox>(box);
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
      {"alkalinityRise", "+0.53 meq/L"},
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
    QTest::keyClick(Find<DecimalSpinBox>("changePercent"), Qt::Key_0);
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
    EXPECT_EQ(Find<DecimalSpinBox>("salinity")->text().toStdString(), "1.0000");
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
    EXPECT_TRUE(Find<DecimalSpinBox>("measured")->isEnabled());
    EXPECT_EQ(Find<DecimalSpinBox>("changePercent")->value(), 25.0);
    EXPECT_EQ(Find<DecimalSpinBox>("calcium")->value(), 12.5);
    // Kept as practical salinity, shown in the scale chosen.
    EXPECT_EQ(Text("practicalSalinity"), "35.00 ppt");
    EXPECT_EQ(profile.readString(SettingsKey::Section, "WaterMeasuredSalt", "?"), "37");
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
        EXPECT_EQ(Find<DecimalSpinBox>("salinity")->value(), row.salinity) << codeOf(row.waterType);
    }
    Type("salinity", QStringLiteral("30"));
    Close();
    EXPECT_EQ(profile.readString(SettingsKey::Section, "WaterSalinitySalt", "?"), "30");

    Tank brackish = Samples::Rectangular();
    brackish.waterType = WaterType::Brackish;
    Open(brackish, SampleUnits);
    EXPECT_EQ(Find<DecimalSpinBox>("salinity")->value(), 10.0);
    EXPECT_FALSE(profile.Has(SettingsKey::Section, "WaterSalinityBrackish"));
}

// A number out of a box's range stays as typed: the box says its range,
// the figures that depend on it are blank, Copy leaves its line out and
// the settings keep what they held. Today's boxes cut each of these to the
// number before the last keystroke, and worked that out.
struct OutOfRangeCase {
    const char *name;
    int scale; // how salinity is entered
    const char *box;
    const char *typed;
    const char *note;      // the box's note; null: not checked
    const char *figure;    // blank while the entry is out of range
    const char *lineStart; // of the Copy line the entry makes
    const char *key;       // what the settings held, and keep
    const char *held;
};

class WaterDialogOutOfRange : public WaterDialogTest, public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(WaterDialogOutOfRange, StaysAsTypedAndIsNeitherWorkedOutNorCopiedNorKept)
{
    const OutOfRangeCase &c = GetParam();
    KeepSampleEntries("WaterSalinityFresh");
    profile.writeInt(SettingsKey::Section, "WaterSalinityEntry", c.scale);
    Open(Samples::Rectangular(), SampleUnits);
    Type(c.box, QString::fromLatin1(c.typed));
    QTest::keyClick(Find<DecimalSpinBox>(c.box), Qt::Key_Tab);
    EXPECT_EQ(Find<DecimalSpinBox>(c.box)->text().toStdString(), c.typed);
    EXPECT_EQ(Find<DecimalSpinBox>(c.box)->value(), std::nullopt);
    if (c.note)
        EXPECT_EQ(Text((std::string(c.box) + "Note").c_str()), c.note);
    else
        EXPECT_TRUE(Find((std::string(c.box) + "Note").c_str())->text().contains(QStringLiteral("between")));
    EXPECT_EQ(Text(c.figure), "");
    QTest::mouseClick(Find<QPushButton>("btnCopy"), Qt::LeftButton);
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied.find(c.lineStart), std::string::npos) << copied;
    // The other entries' lines are still there.
    const char *other = std::string(c.box) == "changePercent" ? "Calcium +20.0 mg/L" : "Water change 10.0 %";
    EXPECT_NE(copied.find(other), std::string::npos) << copied;
    Close();
    EXPECT_EQ(profile.readString(SettingsKey::Section, c.key, "?"), c.held);
}

const OutOfRangeCase OutOfRangeCases[] = {
    {"Salinity", 0, "salinity", "50", "ppt (between 0.00 and 42.00)", "practicalSalinity", "Salinity 3",
     "WaterSalinityFresh", "35"},
    // 1.0317 is the gravity of 42 ppt, as the dialog shows it.
    {"SpecificGravity", 1, "salinity", "1.05", "(between 1.0000 and 1.0317)", "specificGravity", "Salinity 3",
     "WaterSalinityFresh", "35"},
    {"Conductivity", 2, "salinity", "70", nullptr, "conductivity", "Salinity 3", "WaterSalinityFresh", "35"},
    {"MeasuredSalinity", 0, "measured", "50", "ppt (between 0.00 and 42.00)", "dilution", "Salinity 36",
     "WaterMeasuredFresh", "36"},
    {"Alkalinity", 0, "alkalinity", "60", "dKH (between 0.00 and 50.00)", "alkalinityFirst", "Alkalinity",
     "WaterDoseAlk", "1.5"},
    {"Calcium", 0, "calcium", "2000", "mg/L (between 0.0 and 1000.0)", "calciumFirst", "Calcium",
     "WaterDoseCa", "20"},
    {"NegativeMagnesium", 0, "magnesium", "-5", "mg/L (between 0.0 and 1000.0)", "magnesiumSecond",
     "Magnesium", "WaterDoseMg", "50"},
    {"WaterChange", 0, "changePercent", "150", "% (between 0.1 and 100.0)", "changeVolume", "Water change",
     "WaterChange", "10"},
};

INSTANTIATE_TEST_SUITE_P(Entries, WaterDialogOutOfRange, ::testing::ValuesIn(OutOfRangeCases),
                         CaseTable::Name());

// The gravity and the conductivity the dialog shows for 42 ppt, the end of
// the range, read back as 42 ppt when typed in: no end of a box is rounded
// inwards past a figure shown.
TEST_F(WaterDialogTest, EveryFigureShownAtTheEndOfTheRangeCanBeTypedBack)
{
    Open(Samples::Rectangular(), SampleUnits);
    Type("salinity", QStringLiteral("42"));
    const QString gravity = Find("specificGravity")->text().section(QLatin1Char(' '), 0, 0);
    const QString conductivity = Find("conductivity")->text().section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(gravity.toStdString(), "1.0317");
    for (const auto &[scale, typed] : {std::pair{1, gravity}, std::pair{2, conductivity}}) {
        Find<QComboBox>("salinityScale")->setCurrentIndex(scale);
        Type("salinity", typed);
        EXPECT_EQ(Find<DecimalSpinBox>("salinity")->text(), typed);
        EXPECT_EQ(Text("practicalSalinity"), "42.00 ppt") << typed.toStdString();
    }
}

// Enter takes what was typed and the dialog stays; Esc closes it.
TEST_F(WaterDialogTest, EnterKeepsTheDialogOpen)
{
    Open(Samples::Rectangular(), SampleUnits);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    Type("changePercent", QStringLiteral("50"));
    for (const char *name : {"changePercent", "salinity", "salinityScale", "measuredOn", "doseMeasuredOn"}) {
        auto *widget = Find<QWidget>(name);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClick(widget, Qt::Key_Enter);
        EXPECT_TRUE(dialog->isVisible()) << name;
    }
    EXPECT_EQ(Text("changeVolume"), "26.61 gal (US)");
    QTest::keyClick(Find<QWidget>("changePercent"), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(profile.readString(SettingsKey::Section, "WaterChange", "?"), "50");
}

// A German program shows a comma, and reads a comma or a point typed.
TEST_F(WaterDialogTest, GermanBoxesShowACommaAndReadEitherMark)
{
    const ScopedLanguageLocale german(QLocale::German);
    Open(Samples::Rectangular(), SampleUnits);
    EXPECT_EQ(Find<DecimalSpinBox>("changePercent")->text().toStdString(), "10,0");
    for (const char *typed : {"12.5", "12,5"}) {
        Type("changePercent", QString::fromLatin1(typed));
        EXPECT_EQ(Find<DecimalSpinBox>("changePercent")->text().toStdString(), "12,5") << typed;
        EXPECT_EQ(Find<DecimalSpinBox>("changePercent")->value(), 12.5) << typed;
    }
    Type("changePercent", QStringLiteral("150,5"));
    EXPECT_EQ(Text("changePercentNote"), "% (between 0,1 and 100,0)");
}

// 36 ppt measured in a salt tank is not what a freshwater tank opens on:
// the measured salinity, and whether it is compared, go with the water
// type, as the target does.
TEST_F(WaterDialogTest, EachWaterTypeKeepsItsOwnMeasuredSalinity)
{
    Open(Samples::Hexagonal(), Samples::MetricUnits);
    Find<QCheckBox>("measuredOn")->setChecked(true);
    Type("measured", QStringLiteral("36"));
    Close();

    Tank fresh = Samples::Hexagonal();
    fresh.waterType = WaterType::Fresh;
    Open(fresh, Samples::MetricUnits);
    EXPECT_FALSE(Find<QCheckBox>("measuredOn")->isChecked());
    EXPECT_EQ(Find<DecimalSpinBox>("measured")->text().toStdString(), "0.00");
    EXPECT_EQ(Text("dilution"), "");
    Close();

    Open(Samples::Hexagonal(), Samples::MetricUnits);
    EXPECT_TRUE(Find<QCheckBox>("measuredOn")->isChecked());
    EXPECT_EQ(Find<DecimalSpinBox>("measured")->text().toStdString(), "36.00");
    EXPECT_EQ(profile.readString(SettingsKey::Section, "WaterMeasuredSalt", "?"), "36");
    EXPECT_EQ(profile.readString(SettingsKey::Section, "WaterMeasuredFresh", "?"), "0");
}

// The one measured salinity an earlier version kept for every water type
// is taken for salt water alone, where it was most likely measured.
TEST_F(WaterDialogTest, AnEarlierSharedMeasuredSalinityIsTakenForSaltWaterOnly)
{
    profile.writeInt(SettingsKey::Section, "WaterMeasuredOn", 1);
    profile.writeString(SettingsKey::Section, "WaterMeasured", "36");
    Open(Samples::Hexagonal(), Samples::MetricUnits);
    EXPECT_TRUE(Find<QCheckBox>("measuredOn")->isChecked());
    EXPECT_EQ(Text("dilution"),
              "replace 5.07 L of tank water with fresh water, or add 5.23 L of fresh water");
    Tank brackish = Samples::Hexagonal();
    brackish.waterType = WaterType::Brackish;
    Open(brackish, Samples::MetricUnits);
    EXPECT_FALSE(Find<QCheckBox>("measuredOn")->isChecked());
}

// With "measured now" the boxes take a target and a level, whose
// difference is the rise the sample lines dose for: 9.00 - 7.50 dKH and
// 420 - 400 mg/L. A level at or above its target needs no dose.
TEST_F(WaterDialogTest, DosesFromATargetAndALevelMeasuredNow)
{
    Open(Samples::Rectangular(), SampleUnits);
    auto *measuredOn = Find<QCheckBox>("doseMeasuredOn");
    EXPECT_FALSE(Find<DecimalSpinBox>("alkalinityMeasured")->isEnabled());
    measuredOn->setChecked(true);
    EXPECT_EQ(Text("doseEntryHeading"), "Target");
    EXPECT_EQ(Find<DecimalSpinBox>("alkalinity")->accessibleName().toStdString(), "Alkalinity target");
    const std::pair<const char *, const char *> typed[] = {
        {"alkalinity", "9"},        {"alkalinityMeasured", "7.5"}, {"calcium", "420"},
        {"calciumMeasured", "400"}, {"magnesium", "1300"},         {"magnesiumMeasured", "1350"}};
    for (const auto &[box, text] : typed)
        Type(box, QString::fromLatin1(text));
    EXPECT_EQ(Text("alkalinityRise"), "+1.50 dKH (+0.53 meq/L)");
    EXPECT_EQ(Text("alkalinityFirst"), "9.05 g sodium bicarbonate");
    EXPECT_EQ(Text("alkalinitySecond"), "or 5.71 g sodium carbonate");
    EXPECT_EQ(Text("calciumRise"), "+20.0 mg/L");
    EXPECT_EQ(Text("calciumFirst"), "14.78 g calcium chloride dihydrate");
    EXPECT_EQ(Text("magnesiumRise"), "no dose needed");
    EXPECT_EQ(Text("magnesiumFirst"), "");

    // Copy gives the lines of the rises, as --dose prints them.
    QTest::mouseClick(Find<QPushButton>("btnCopy"), Qt::LeftButton);
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    for (const char *line :
         {"Alkalinity +1.50 dKH (+0.53 meq/L) in 53.22 gal (US): 9.05 g sodium bicarbonate, or 5.71 g "
          "sodium carbonate\n",
          "Calcium +20.0 mg/L in 53.22 gal (US): 14.78 g calcium chloride dihydrate, or 11.16 g anhydrous "
          "calcium chloride\n",
          "Magnesium +0.0 mg/L in 53.22 gal (US): 0.00 g magnesium chloride hexahydrate, or 0.00 g "
          "magnesium sulfate heptahydrate\n"})
        EXPECT_NE(copied.find(line), std::string::npos) << copied;

    // The rise typed before stays the rise, and both are kept.
    measuredOn->setChecked(false);
    EXPECT_EQ(Find<DecimalSpinBox>("alkalinity")->text().toStdString(), "1.00");
    EXPECT_EQ(Text("doseEntryHeading"), "Rise");
    measuredOn->setChecked(true);
    Close();
    EXPECT_EQ(profile.readInt(SettingsKey::Section, "WaterDoseMeasuredOn", -1), 1);
    EXPECT_EQ(profile.readString(SettingsKey::Section, "WaterDoseAlkTarget", "?"), "9");
    EXPECT_EQ(profile.readString(SettingsKey::Section, "WaterDoseCaMeasured", "?"), "400");
    Open(Samples::Rectangular(), SampleUnits);
    EXPECT_EQ(Find<DecimalSpinBox>("alkalinityMeasured")->text().toStdString(), "7.50");
    EXPECT_EQ(Text("calciumRise"), "+20.0 mg/L");
}

// Alkalinity in the unit of the keeper's test kit: 1.5 dKH is 0.535 meq/L
// (one meq/L is 2.804 dKH, 56.077 / 20) and 26.77 ppm as CaCO3 (50.04 mg
// of calcium carbonate per meq); each gives the sample's 9.05 g.
TEST_F(WaterDialogTest, AlkalinityIsEnteredInTheUnitChosenAndHeldInDkh)
{
    Open(Samples::Rectangular(), SampleUnits);
    auto *unit = Find<QComboBox>("alkalinityUnit");
    const struct {
        int unit;
        const char *typed;
        const char *note;
    } rows[] = {{1, "0.535", "meq/L"}, {2, "26.77", "ppm as CaCO\u2083"}};
    for (const auto &row : rows) {
        unit->setCurrentIndex(row.unit);
        Type("alkalinity", QString::fromLatin1(row.typed));
        EXPECT_EQ(Text("alkalinityNote"), row.note);
        EXPECT_EQ(Text("alkalinityRise"), "+1.50 dKH") << row.typed;
        EXPECT_EQ(Text("alkalinityFirst"), "9.05 g sodium bicarbonate") << row.typed;
    }
    // 50 dKH, the highest rise, in ppm.
    Type("alkalinity", QStringLiteral("900"));
    EXPECT_EQ(Text("alkalinityNote"), "ppm as CaCO\u2083 (between 0.0 and 892.4)");
    Type("alkalinity", QStringLiteral("26.77"));
    // What was entered is shown again in another unit.
    unit->setCurrentIndex(0);
    EXPECT_EQ(Find<DecimalSpinBox>("alkalinity")->text().toStdString(), "1.50");
    unit->setCurrentIndex(1);
    Close();
    EXPECT_EQ(profile.readInt(SettingsKey::Section, "WaterAlkUnit", -1), 1);
    const std::string kept = profile.readString(SettingsKey::Section, "WaterDoseAlk", "0");
    EXPECT_NEAR(QString::fromStdString(kept).toDouble(), 1.5, 1e-3) << kept;
    Open(Samples::Rectangular(), SampleUnits);
    EXPECT_EQ(Find<QComboBox>("alkalinityUnit")->currentIndex(), 1);
    EXPECT_EQ(Find<DecimalSpinBox>("alkalinity")->text().toStdString(), "0.53");
}

// A rise above the log's daily limit (1 dKH, 20 mg/L of calcium, 100 mg/L
// of magnesium) is cautioned with the days to spread it over, rounded up:
// 1.5 dKH takes 2 days, 1 meq/L (2.804 dKH) 3, 45 mg/L of calcium 3 and
// 250 mg/L of magnesium 3. A rise of exactly the limit is a day's dose.
TEST_F(WaterDialogTest, ARiseAboveTheDailyLimitIsCautioned)
{
    Open(Samples::Rectangular(), SampleUnits);
    const struct {
        int unit;
        const char *alkalinity, *calcium, *magnesium;
        const char *caution;
    } rows[] = {
        {0, "1", "20", "100", ""},
        {0, "1.5", "20", "100", "Alkalinity: spread this dose over 2 days (at most 1.00 dKH a day)"},
        {1, "1", "45", "250",
         "Alkalinity: spread this dose over 3 days (at most 0.36 meq/L a day)\n"
         "Calcium: spread this dose over 3 days (at most 20.0 mg/L a day)\n"
         "Magnesium: spread this dose over 3 days (at most 100.0 mg/L a day)"},
    };
    for (const auto &row : rows) {
        Find<QComboBox>("alkalinityUnit")->setCurrentIndex(row.unit);
        Type("alkalinity", QString::fromLatin1(row.alkalinity));
        Type("calcium", QString::fromLatin1(row.calcium));
        Type("magnesium", QString::fromLatin1(row.magnesium));
        EXPECT_EQ(Text("doseCaution"), row.caution) << row.alkalinity;
    }

    // From a target and a level measured now: 9 over 7.5 dKH. The
    // caution is no line of Copy's.
    Find<QComboBox>("alkalinityUnit")->setCurrentIndex(0);
    Find<QCheckBox>("doseMeasuredOn")->setChecked(true);
    const std::pair<const char *, const char *> typed[] = {
        {"alkalinity", "9"},        {"alkalinityMeasured", "7.5"}, {"calcium", "420"},
        {"calciumMeasured", "410"}, {"magnesium", "1300"},         {"magnesiumMeasured", "1350"}};
    for (const auto &[box, text] : typed)
        Type(box, QString::fromLatin1(text));
    EXPECT_EQ(Text("doseCaution"), "Alkalinity: spread this dose over 2 days (at most 1.00 dKH a day)");
    QTest::mouseClick(Find<QPushButton>("btnCopy"), Qt::LeftButton);
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(QStringLiteral("spread")));
}

// A screen reader names a figure by its text; an empty one, blank while
// its entry is out of range or with nothing to show, has no name, where a
// plain label would be read out as its group's title.
TEST_F(WaterDialogTest, EmptyFiguresHaveNoAccessibleName)
{
    Open(Samples::Rectangular(), SampleUnits);
    Type("salinity", QStringLiteral("50"));
    Type("calcium", QStringLiteral("2000"));
    const char *const empty[] = {"practicalSalinity", "specificGravity", "dilution",     "calciumRise",
                                 "calciumFirst",      "calciumSecond",   "magnesiumRise"};
    for (const char *name : empty) {
        QAccessibleInterface *figure = QAccessible::queryAccessibleInterface(Find(name));
        ASSERT_NE(figure, nullptr) << name;
        EXPECT_EQ(Find(name)->text().toStdString(), "") << name;
        EXPECT_EQ(figure->text(QAccessible::Name).toStdString(), "") << name;
    }
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(Find("magnesiumFirst"));
    EXPECT_EQ(shown->text(QAccessible::Name).toStdString(), "84.25 g magnesium chloride hexahydrate");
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
    EXPECT_FALSE(Find<DecimalSpinBox>("salinity")->isEnabled());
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
    EXPECT_TRUE(dialog->findChildren<DecimalSpinBox *>().isEmpty());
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
    QTest::keyClick(Find<DecimalSpinBox>("alkalinity"), Qt::Key_F1);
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
        {"salinity", "Salinity"},          {"measured", "Salinity measured now"},
        {"alkalinity", "Alkalinity rise"}, {"alkalinityMeasured", "Alkalinity measured now"},
        {"calcium", "Calcium rise"},       {"magnesium", "Magnesium rise"},
        {"changePercent", "Water change"},
    };
    for (const auto &[name, accessible] : rows) {
        QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(Find<QWidget>(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->text(QAccessible::Name).toStdString(), accessible) << name;
    }
}

} // namespace
