// The Wall Strength dialog: its rows and verdicts in the user's length
// unit, the target safety factor kept in the settings, Copy and Help. The
// expected figures were worked out by hand from the plate tables for the
// worked example of a 3 m front holding 1 m of fresh water behind 19 mm of
// glass (r = 3, beta = 0.37), not by the program.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "CaseTable.h"
#include "SampleTanks.h"
#include "ScopedLanguageLocale.h"
#include "SettingsNames.h"
#include "UiFixture.h"
#include "app/DecimalSpinBox.h"
#include "app/WallStrengthDialog.h"
#include "core/Units.h"

namespace {

// Fresh water, glass, rectangular 3 x 1 x 1 m inside, 19 mm walls.
Tank WorkedTank()
{
    return Tank{.shape = Shape::Rectangular,
                .waterType = WaterType::Fresh,
                .material = Material::Glass,
                .length = 3.0,
                .width = 1.0,
                .height = 1.0,
                .wallThickness = 0.019,
                .substrate = Substrate::MediumRock,
                .substrateDepth = 0.0,
                .airTemp = 20.0,
                .waterTemp = 25.0};
}

using Row = std::vector<std::string>;

class WallStrengthDialogTest : public UiFixture {
protected:
    void Open(const Tank &tank, int lengthUnit)
    {
        dialog = std::make_unique<WallStrengthDialog>(tank, lengthUnit, app->preferences(), desktop);
        dialog->show();
    }

    QTableWidget *Table() const { return dialog->findChild<QTableWidget *>(QStringLiteral("strengthTable")); }
    DecimalSpinBox *Target() const
    {
        return dialog->findChild<DecimalSpinBox *>(QStringLiteral("targetSafety"));
    }
    void TypeTarget(const QString &text) const
    {
        Target()->setFocus();
        Target()->selectAll();
        QTest::keyClicks(Target(), text);
        QTest::keyClick(Target(), Qt::Key_Return);
    }
    void Close() const
    {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnClose")), Qt::LeftButton);
    }
    int StoredTarget() const { return profile.readInt(SettingsKey::Section, SettingsKey::WallSafety, 0); }
    QLabel *Label(const char *name) const { return dialog->findChild<QLabel *>(QLatin1String(name)); }

    std::vector<Row> Rows() const
    {
        std::vector<Row> rows;
        QTableWidget *table = Table();
        Row heading;
        for (int column = 0; column < table->columnCount(); ++column)
            heading.push_back(table->horizontalHeaderItem(column)->text().toStdString());
        rows.push_back(heading);
        for (int row = 0; row < table->rowCount(); ++row) {
            Row cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells.push_back(table->item(row, column)->text().toStdString());
            rows.push_back(cells);
        }
        return rows;
    }

    std::unique_ptr<WallStrengthDialog> dialog;
};

TEST_F(WallStrengthDialogTest, RowsAndVerdictsInMillimetres)
{
    Open(WorkedTank(), UnitCode::Millimeters);
    const std::vector<Row> expected = {
        {"Panel", "Minimum (mm)", "Deflection (mm)", "Stress (N/mm\u00B2)", "Safety factor", "Verdict"},
        {"Front and back", "26.76", "1.38", "10.02", "1.92", "too thin"},
        {"Ends", "17.60", "0.45", "4.33", "4.43", "thick enough"},
        {"Bottom", "37.16", "2.76", "19.32", "0.99", "too thin"},
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(
        Label("wallSummary")->text().toStdString(),
        "Annealed glass walls 19.00 mm thick; allowed stress 5.05 N/mm\u00B2 (19.2 divided by the target).");
    EXPECT_FALSE(Label("notCovered")->isVisible());
    EXPECT_EQ(Label("assumptions")->text().left(int(std::strlen(WallStrengthDialog::Assumptions))),
              QString::fromLatin1(WallStrengthDialog::Assumptions));
}

// The worked front 1100 mm high with the water 100 mm below the top is
// loaded as the worked one, 1000 mm deep, and the summary says so.
TEST_F(WallStrengthDialogTest, WaterBelowTheTopLoadsThePanelsToItsDepth)
{
    Tank tank = WorkedTank();
    tank.height = 1.1;
    tank.waterGap = 0.1;
    Open(tank, UnitCode::Millimeters);
    EXPECT_EQ(Rows().at(1), (Row{"Front and back", "26.76", "1.38", "10.02", "1.92", "too thin"}));
    EXPECT_EQ(
        Label("wallSummary")->text().toStdString(),
        "Annealed glass walls 19.00 mm thick; allowed stress 5.05 N/mm\u00B2 (19.2 divided by the target); "
        "water 100.00 mm below the top.");
    // What the figures assume says so too, in place of water to the top.
    EXPECT_TRUE(
        Label("assumptions")
            ->text()
            .startsWith(QStringLiteral("Annealed float glass (or cast acrylic), each panel held on all "
                                       "four edges (top braced), water 100.00 mm below the top and the "
                                       "panels loaded to its depth, bottom supported at its edges. "
                                       "Not covered: ")))
        << Label("assumptions")->text().toStdString();
}

TEST_F(WallStrengthDialogTest, RowsAndVerdictsInInches)
{
    Open(WorkedTank(), UnitCode::DefaultLength);
    const std::vector<Row> expected = {
        {"Panel", "Minimum (in)", "Deflection (in)", "Stress (N/mm\u00B2)", "Safety factor", "Verdict"},
        {"Front and back", "1.054", "0.054", "10.02", "1.92", "too thin"},
        {"Ends", "0.693", "0.018", "4.33", "4.43", "thick enough"},
        {"Bottom", "1.463", "0.109", "19.32", "0.99", "too thin"},
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(Label("wallSummary")->text().left(30).toStdString(), "Annealed glass walls 0.748 in ");
}

// Two decimals of a metre or a foot would show every wall of a home
// aquarium as 0.02 or 0.06: each unit gets the decimals that keep a
// hundredth of a millimetre or so. The worked tank's figures in mm (26.759
// and 1.3843 for the front, 17.597 and 0.45454 for the ends, 37.157 and
// 2.7582 for the bottom, a 19 mm wall) divided by 10, 304.8 and 1000.
struct UnitCase {
    const char *name;
    int unit;
    const char *wall;
    std::vector<std::pair<std::string, std::string>> minimumAndDeflection;
};

using CaseTable::PrintTo;

class WallStrengthUnitTest : public WallStrengthDialogTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(WallStrengthUnitTest, ThicknessesAndDeflectionsKeepTheirHundredthsOfAMillimetre)
{
    const UnitCase &c = GetParam();
    Open(WorkedTank(), c.unit);
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), c.minimumAndDeflection.size() + 1);
    for (std::size_t i = 0; i < c.minimumAndDeflection.size(); ++i) {
        EXPECT_EQ(rows[i + 1][1], c.minimumAndDeflection[i].first) << rows[i + 1][0];
        EXPECT_EQ(rows[i + 1][2], c.minimumAndDeflection[i].second) << rows[i + 1][0];
    }
    const std::string summary = Label("wallSummary")->text().toStdString();
    EXPECT_EQ(summary.substr(0, summary.find(" thick")), std::string("Annealed glass walls ") + c.wall);
}

const UnitCase UnitCases[] = {
    {"Centimetres",
     UnitCode::Centimeters,
     "1.900 cm",
     {{"2.676", "0.138"}, {"1.760", "0.045"}, {"3.716", "0.276"}}},
    {"Feet", UnitCode::Feet, "0.0623 ft", {{"0.0878", "0.0045"}, {"0.0577", "0.0015"}, {"0.1219", "0.0090"}}},
    {"Metres",
     UnitCode::Meters,
     "0.01900 m",
     {{"0.02676", "0.00138"}, {"0.01760", "0.00045"}, {"0.03716", "0.00276"}}},
};

INSTANTIATE_TEST_SUITE_P(Units, WallStrengthUnitTest, ::testing::ValuesIn(UnitCases), CaseTable::Name());

TEST_F(WallStrengthDialogTest, TargetIsReadFromTheSettingsAndWrittenInTenths)
{
    // 1.9 allows 19.2 / 1.9 = 10.105 N/mm^2: the 10.02 of the front is
    // within it, and the front needs only 26.76 x sqrt(1.9 / 3.8) mm.
    profile.writeInt(SettingsKey::Section, SettingsKey::WallSafety, 19);
    Open(WorkedTank(), UnitCode::Millimeters);
    EXPECT_EQ(Target()->text().toStdString(), "1.9");
    EXPECT_EQ(Rows()[1], (Row{"Front and back", "18.92", "1.38", "10.02", "1.92", "thick enough"}));

    // Two steps up with the keyboard: 2.1, and the table follows at once;
    // it is stored, as 21, when the dialog closes.
    const int writes = profile.WriteCount();
    Target()->setFocus();
    QTest::keyClick(Target(), Qt::Key_Up);
    QTest::keyClick(Target(), Qt::Key_Up);
    EXPECT_EQ(Rows()[1][5], "too thin");
    EXPECT_EQ(profile.WriteCount(), writes);
    Close();
    EXPECT_EQ(StoredTarget(), 21);
    EXPECT_EQ(profile.WriteCount(), writes + 1);

    // The range is 1.0 to 10.0: a stored 150 is outside it and opens at the
    // default, 3.8, not at the end of the range.
    profile.writeInt(SettingsKey::Section, SettingsKey::WallSafety, 150);
    Open(WorkedTank(), UnitCode::Millimeters);
    EXPECT_EQ(Target()->text().toStdString(), "3.8");
}

// On the way to "1.9" the box reads 1: the table may not take that, or
// every panel would read thick enough at 1.0. Enter takes the entry, and
// the dialog stays.
TEST_F(WallStrengthDialogTest, TypedTargetAppliesWhenTheEntryIsFinished)
{
    profile.writeInt(SettingsKey::Section, SettingsKey::WallSafety, 38);
    Open(WorkedTank(), UnitCode::Millimeters);
    Target()->setFocus();
    Target()->selectAll();
    QTest::keyClicks(Target(), QStringLiteral("1"));
    EXPECT_EQ(Rows()[1][5], "too thin");

    QTest::keyClicks(Target(), QStringLiteral(".9"));
    QTest::keyClick(Target(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Rows()[1], (Row{"Front and back", "18.92", "1.38", "10.02", "1.92", "thick enough"}));
    QTest::keyClick(Target(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(StoredTarget(), 19);
}

// A target out of the range stays as typed, and nothing it decides is
// shown, copied or stored: today "11" is cut to 1, stored as 10, and the
// too-thin front reads "thick enough".
TEST_F(WallStrengthDialogTest, ATargetOutOfRangeIsShownAsSuchAndNeverUsed)
{
    for (const char *typed : {"11", "12.5", "0.5", "-2"}) {
        profile.writeInt(SettingsKey::Section, SettingsKey::WallSafety, 38);
        Open(WorkedTank(), UnitCode::Millimeters);
        TypeTarget(QString::fromLatin1(typed));
        EXPECT_EQ(Target()->text().toStdString(), typed);
        EXPECT_EQ(Label("targetSafetyNote")->text().toStdString(), "(between 1.0 and 10.0)") << typed;
        // Deflection, stress and the panel's own safety factor do not
        // depend on the target; the thickness needed and the verdict do.
        EXPECT_EQ(Rows()[1], (Row{"Front and back", "", "1.38", "10.02", "1.92", ""})) << typed;
        EXPECT_EQ(Label("wallSummary")->text().toStdString(), "Annealed glass walls 19.00 mm thick.")
            << typed;
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnCopy")), Qt::LeftButton);
        EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Front and back\t\t1.38\t")))
            << typed;
        Close();
        EXPECT_EQ(StoredTarget(), 38) << typed;
    }
    // In the range again, the figures come back.
    Open(WorkedTank(), UnitCode::Millimeters);
    TypeTarget(QStringLiteral("11"));
    TypeTarget(QStringLiteral("1.9"));
    EXPECT_EQ(Label("targetSafetyNote")->text().toStdString(), "");
    EXPECT_EQ(Rows()[1][5], "thick enough");
}

// A German program shows the target and the figures with a decimal comma
// and reads a typed comma or point; the setting keeps its tenths.
TEST_F(WallStrengthDialogTest, GermanShowsACommaAndReadsEitherMark)
{
    const ScopedLanguageLocale german(QLocale::German);
    profile.writeInt(SettingsKey::Section, SettingsKey::WallSafety, 38);
    Open(WorkedTank(), UnitCode::Millimeters);
    EXPECT_EQ(Target()->text().toStdString(), "3,8");
    EXPECT_EQ(Rows()[1], (Row{"Front and back", "26,76", "1,38", "10,02", "1,92", "too thin"}));
    EXPECT_TRUE(Label("wallSummary")->text().contains(QStringLiteral("19,00 mm")))
        << Label("wallSummary")->text().toStdString();
    EXPECT_TRUE(Label("wallSummary")->text().contains(QStringLiteral("(19,2 divided")))
        << Label("wallSummary")->text().toStdString();

    for (const auto &[typed, verdict] : {std::pair{"2,5", "too thin"}, std::pair{"1.9", "thick enough"}}) {
        TypeTarget(QString::fromLatin1(typed));
        // 19.2 / 1.9 allows the 10.02 of the front; 19.2 / 2.5 does not.
        EXPECT_EQ(Rows()[1][5], verdict) << typed;
    }
    EXPECT_EQ(Target()->text().toStdString(), "1,9");
    TypeTarget(QStringLiteral("12,5"));
    EXPECT_EQ(Label("targetSafetyNote")->text().toStdString(), "(between 1,0 and 10,0)");
    TypeTarget(QStringLiteral("1,9"));
    Close();
    EXPECT_EQ(StoredTarget(), 19);
}

TEST_F(WallStrengthDialogTest, AcrylicHasNoSafetyFactorAndNoTarget)
{
    // The hexagonal sample: salt water behind 12.7 mm of acrylic; the sides
    // need 8.52 mm, and the floor is not a rectangle.
    Open(Samples::Hexagonal(), UnitCode::Millimeters);
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (Row{"Sides", "8.52", "1.21", "2.33", "", "thick enough"}));
    EXPECT_EQ(rows[2], (Row{"Bottom", "", "", "", "", "not covered (bottom of a hexagonal tank)"}));
    EXPECT_FALSE(Target()->isEnabled());
    EXPECT_EQ(Label("wallSummary")->text().toStdString(),
              "Cast acrylic walls 12.70 mm thick; allowed stress 5.17 N/mm\u00B2.");
}

TEST_F(WallStrengthDialogTest, CircularTankIsNotCoveredAndSaysWhy)
{
    Tank tank = WorkedTank();
    tank.shape = Shape::Circular;
    Open(tank, UnitCode::Millimeters);
    EXPECT_FALSE(Table()->isVisible());
    EXPECT_TRUE(Label("notCovered")->isVisible());
    EXPECT_EQ(
        Label("notCovered")->text().toStdString(),
        "Not covered: a circular tank. Its curved wall carries the water in hoop tension, not by bending, so "
        "the tables for flat panels do not apply.");
}

TEST_F(WallStrengthDialogTest, CopyPutsTheTableOnTheClipboardAsTabbedText)
{
    Open(WorkedTank(), UnitCode::Millimeters);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnCopy")), Qt::LeftButton);
    EXPECT_EQ(
        QGuiApplication::clipboard()->text().toStdString(),
        "Annealed glass walls 19.00 mm thick; allowed stress 5.05 N/mm\u00B2 (19.2 divided by the target).\n"
        "Panel\tMinimum (mm)\tDeflection (mm)\tStress (N/mm\u00B2)\tSafety factor\tVerdict\n"
        "Front and back\t26.76\t1.38\t10.02\t1.92\ttoo thin\n"
        "Ends\t17.60\t0.45\t4.33\t4.43\tthick enough\n"
        "Bottom\t37.16\t2.76\t19.32\t0.99\ttoo thin\n");
}

TEST_F(WallStrengthDialogTest, HelpButtonAndF1OpenTopicSix)
{
    Open(WorkedTank(), UnitCode::Millimeters);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnHelp")), Qt::LeftButton);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QTest::keyClick(Target(), Qt::Key_F1);
    EXPECT_EQ(desktop.helpTopics, (std::vector<int>{6, 6}));
}

} // namespace
