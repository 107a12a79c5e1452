// The Floor Load dialog over the example tanks: the footprint it starts
// from, the figures for a stand typed in, in two unit choices each (worked
// by hand from the report's total weight, g = 9.80665 and 47.880 Pa to the
// psf), the refusals of entries that do not read, and the entries kept in
// a settings file from one dialog to the next.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "CaseTable.h"
#include "SampleTanks.h"
#include "UiFixture.h"
#include "app/FloorLoadDialog.h"
#include "core/FloorLoad.h"
#include "platform/Preferences.h"
#include "platform/QtProfileStore.h"

namespace {

using CaseTable::PrintTo;

// Inches, US gallons, pounds mass, pounds force, watts, Fahrenheit: the
// units of reefwick-report's sample.
constexpr UnitChoice PoundUnits{2, 5, 3, 2, 1, 1};
// Centimetres, litres, kilograms, kilograms force, kilowatts, Celsius.
constexpr UnitChoice KilogramUnits{0, 6, 1, 0, 0, 0};

class FloorLoadDialogTest : public UiFixture {
protected:
    // The dialog keeps its entries through a Preferences of its own over
    // `store`; Finish() lets it go, which stores what it held back.
    void Open(const Tank &tank, const UnitChoice &units, ProfileStore &store)
    {
        dialog.reset();
        preferences = std::make_unique<Preferences>(store);
        dialog = std::make_unique<FloorLoadDialog>(tank, units, *preferences, desktop);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
    }

    template <class T = QLabel> T *Find(const char *name) const
    {
        T *widget = dialog->findChild<T *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    std::string Text(const char *name) const
    {
        if (auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name)))
            return edit->text().toStdString();
        return Find(name)->text().toStdString();
    }
    void Type(const char *name, const QString &text) const
    {
        auto *edit = Find<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void Close() const { QTest::mouseClick(Find<QPushButton>("btnClose"), Qt::LeftButton); }

    void Finish()
    {
        dialog.reset();
        preferences.reset();
    }

    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<FloorLoadDialog> dialog;
};

struct StandCase {
    const char *name;
    Tank tank;
    UnitChoice units;
    const char *tankWeight;
    const char *startLength, *startWidth;
    const char *length, *width;
    int legs;
    const char *standMass, *extraMass;
    const char *load, *pressure, *perLeg; // perLeg empty: no leg line
    bool legNote;
    std::vector<std::string> lines; // before the design loads
};

class FloorLoadDialogStands : public FloorLoadDialogTest, public ::testing::WithParamInterface<StandCase> {};

TEST_P(FloorLoadDialogStands, ShowTheFiguresOfReefwickReport)
{
    const StandCase &c = GetParam();

    Open(c.tank, c.units, profile);
    EXPECT_EQ(Text("tankWeight"),
              std::string("The tank with its water and substrate, as the report weighs it: ") + c.tankWeight +
                  ".");
    EXPECT_EQ(Text("footprintLength"), c.startLength);
    EXPECT_EQ(Text("footprintWidth"), c.startWidth);

    Type("footprintLength", QLatin1String(c.length));
    Type("footprintWidth", QLatin1String(c.width));
    Find<QSpinBox>("legs")->setValue(c.legs);
    Type("standMass", QLatin1String(c.standMass));
    Type("extraMass", QLatin1String(c.extraMass));
    EXPECT_EQ(Text("wholeLoad"), c.load);
    EXPECT_EQ(Text("pressure"), c.pressure);
    EXPECT_EQ(Find("legLoad")->isVisible(), *c.perLeg != '\0');
    if (*c.perLeg) {
        EXPECT_EQ(Text("legLoad"), c.perLeg);
    }
    EXPECT_EQ(Find("legNote")->isVisible(), c.legNote);
    EXPECT_TRUE(desktop.messages.empty());

    std::string lines;
    for (const std::string &line : c.lines)
        lines += line + "\n";
    lines += std::string(FloorLoad::DesignLoads) + "\n";
    EXPECT_EQ(dialog->linesText().toStdString(), lines);
    QTest::mouseClick(Find<QPushButton>("btnCopy"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), lines);
}

// Rectangular: 635.24 lbf, 48 + 2 x 0.3937 in = 48.787 by 13.787 in
// outside (123.92 by 35.02 cm). Hexagonal: 210.14 kgf, 60.96 + 4 x 1.27 /
// sqrt(3) = 63.893 cm corner to corner, 55.333 cm across the sides.
const StandCase StandCases[] = {
    {"RectangularInInchesAndPounds",
     Samples::Rectangular(),
     PoundUnits,
     "635.24 lbf",
     "48.79",
     "13.79",
     "48.8",
     "13.8",
     4,
     "60",
     "80",
     "775.24 lbf",
     "7.94 kPa (165.8 psf)",
     "193.81 lbf, if the stand shares it equally",
     true,
     {"Floor load: 775.24 lbf on 673.44 in^2 of stand footprint: 7.94 kPa (165.8 psf)",
      "Each of 4 legs: 193.81 lbf, if the stand shares the load equally"}},
    {"RectangularInCentimetresAndKilograms",
     Samples::Rectangular(),
     KilogramUnits,
     "288.14 kgf",
     "123.92",
     "35.02",
     "124",
     "35.1",
     0,
     "25",
     "30",
     "343.14 kgf",
     "7.73 kPa (161.5 psf)",
     "",
     false,
     {"Floor load: 343.14 kgf on 4352.40 cm^2 of stand footprint: 7.73 kPa (161.5 psf)"}},
    {"HexagonalInCentimetresOnThreeLegs",
     Samples::Hexagonal(),
     KilogramUnits,
     "210.14 kgf",
     "63.9",
     "55.34",
     "65",
     "56",
     3,
     "12",
     "20",
     "242.14 kgf",
     "6.52 kPa (136.2 psf)",
     "80.71 kgf, if the stand shares it equally",
     false,
     {"Floor load: 242.14 kgf on 3640.00 cm^2 of stand footprint: 6.52 kPa (136.2 psf)",
      "Each of 3 legs: 80.71 kgf, if the stand shares the load equally"}},
    {"HexagonalInInchesOnSixLegs",
     Samples::Hexagonal(),
     PoundUnits,
     "463.27 lbf",
     "25.16",
     "21.79",
     "26",
     "22",
     6,
     "20",
     "10",
     "493.27 lbf",
     "5.95 kPa (124.2 psf)",
     "82.21 lbf, if the stand shares it equally",
     true,
     {"Floor load: 493.27 lbf on 572.00 in^2 of stand footprint: 5.95 kPa (124.2 psf)",
      "Each of 6 legs: 82.21 lbf, if the stand shares the load equally"}},
};

INSTANTIATE_TEST_SUITE_P(Tanks, FloorLoadDialogStands, ::testing::ValuesIn(StandCases), CaseTable::Name());

TEST_F(FloorLoadDialogTest, AnEntryThatDoesNotReadIsRefusedWhereItIsTyped)
{

    Open(Samples::Rectangular(), PoundUnits, profile);
    const struct {
        const char *field;
        const char *typed;
        const char *message;
    } rows[] = {
        {"footprintLength", "0", "Please enter a footprint larger than 0."},
        {"footprintWidth", "-3", "Please enter a footprint larger than 0."},
        {"standMass", "-0.5", "Please enter a mass of 0 or more."},
        {"extraMass", "lots", "Please enter a number."},
    };
    for (const auto &row : rows) {
        desktop.messages.clear();
        Type(row.field, QLatin1String(row.typed));
        EXPECT_EQ(Text("wholeLoad"), "(enter the stand above)") << row.field;
        desktop.answers.push_back(Desktop::Answer::Ok);
        QTest::keyClick(Find<QLineEdit>(row.field), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(desktop.MessageTexts(), QStringList{QLatin1String(row.message)}) << row.field;
        EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(row.field)) << row.field;

        // Close refuses it too, and the dialog stays.
        desktop.answers.push_back(Desktop::Answer::Ok);
        Close();
        QApplication::processEvents();
        EXPECT_TRUE(dialog->isVisible()) << row.field;
        EXPECT_EQ(desktop.MessageTexts().size(), 2) << row.field;
        Type(row.field, QStringLiteral("1"));
    }
    EXPECT_NE(Text("wholeLoad"), "(enter the stand above)");
    Close();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FloorLoadDialogTest, TheStandIsKeptInTheSettingsFileButNotTheFootprint)
{
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("settings.ini"));
    {
        QtProfileStore store(ini);
        Open(Samples::Rectangular(), PoundUnits, store);
        Type("footprintLength", QStringLiteral("50"));
        Find<QSpinBox>("legs")->setValue(4);
        Type("standMass", QStringLiteral("60"));
        Type("extraMass", QStringLiteral("80"));
        Close();
        Finish();
    }
    {
        // Kept in kilograms, shown again in grams: 60 / 2.20462262185 kg.
        QtProfileStore store(ini);
        Open(Samples::Hexagonal(), Samples::MetricUnits, store);
        EXPECT_EQ(Text("footprintLength"), "63.9");
        EXPECT_EQ(Find<QSpinBox>("legs")->value(), 4);
        EXPECT_EQ(Text("standMass"), "27215.5421999849");
        EXPECT_EQ(Text("extraMass"), "36287.3895999798");
        // Esc keeps what reads and leaves a refused entry as it was kept.
        Find<QSpinBox>("legs")->setValue(0);
        Type("standMass", QStringLiteral("-1"));
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
        Finish();
    }
    QtProfileStore store(ini);
    EXPECT_EQ(store.readInt("Settings", "FloorLegs", -1), 0);
    EXPECT_EQ(store.readString("Settings", "FloorStandMass", "?"), "27.21554219998489");
    EXPECT_EQ(store.readString("Settings", "FloorExtraMass", "?"), "36.287389599979846");
}

} // namespace
