#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "PagesTest.h"
#include "ResultsFixture.h"
#include "core/Report.h"
#include "core/TankCalc.h"

namespace {

const std::string Prompt = ResultsPage::Prompt;

using ResultsPageTest = ResultsFixture;

class ResultsPageFirstDisplayTest : public ResultsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ResultsPageFirstDisplayTest, ShowsThePromptInTheBoxAndInANewWindow)
{
    host.preferences().setOutputWindowWanted(GetParam());
    MakeSheet(Samples::NewTank());
    EXPECT_EQ(View(), nullptr) << "the window comes with the page's first display";
    EXPECT_TRUE(host.viewOwners.isEmpty());

    ShowResults();
    EXPECT_EQ(BoxText(), QString::fromLatin1(ResultsPage::Prompt));
    RecordingOutputView *view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(host.viewOwners, QList<QWidget *>{Page()});
    EXPECT_EQ(view->text(), Prompt);
    EXPECT_EQ(view->drawnText(), Prompt);
    EXPECT_EQ(view->isVisible(), GetParam());
    ASSERT_TRUE(Page()->outputFont().has_value());
    EXPECT_EQ(view->reportFont(), Page()->outputFont());
    EXPECT_EQ(Page()->findChild<QPlainTextEdit *>("editResults")->font(), *Page()->outputFont());
}

INSTANTIATE_TEST_SUITE_P(Setting, ResultsPageFirstDisplayTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "WindowWanted" : "WindowNotWanted"; });

TEST_F(ResultsPageTest, BoxIsReadOnlyAndWrapsAndButtonsAreNeverDefault)
{
    MakeSheet(Samples::NewTank());
    ShowResults();
    auto *box = Page()->findChild<QPlainTextEdit *>("editResults");
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (const char *name : {"btnCalculate", "btnPrev", "btnPrint"}) {
        ASSERT_NE(Button(name), nullptr) << name;
        EXPECT_FALSE(Button(name)->autoDefault()) << name;
        EXPECT_FALSE(Button(name)->isDefault()) << name;
    }
    EXPECT_EQ(Button("btnCalculate")->text(), QStringLiteral("&Calculate"));
    EXPECT_EQ(Button("btnPrev")->text(), QStringLiteral("<< &Prev"));
    EXPECT_EQ(Button("btnPrint")->text(), QStringLiteral("P&rint..."));
    Button("btnPrev")->click();
    EXPECT_EQ(sheet->activeIndex(), 3);
}

TEST_F(ResultsPageTest, CalculateCommitsThePagesFirstAndShowsTheReportInBothViews)
{
    Tank shorter = Samples::Rectangular();
    shorter.length = 0.5;
    MakeSheet(shorter);
    ASSERT_TRUE(sheet->setActivePage(1));
    ShowResults();
    // Text a page shows and has not read yet goes into the document before
    // the calculation.
    sheet->geometryPage()
        ->findChild<QLineEdit *>(QStringLiteral("editLength"))
        ->setText(QStringLiteral("48"));
    Button("btnCalculate")->click();

    EXPECT_EQ(Page()->results(), Samples::RectangularReport);
    EXPECT_EQ(BoxText(), Shown(Samples::RectangularReport));
    RecordingOutputView *view = View();
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->text(), Samples::RectangularReport) << "a hidden window is given the report as well";
    EXPECT_EQ(view->drawnText(), Samples::RectangularReport);

    Button("btnCalculate")->click();
    EXPECT_EQ(Page()->results(), Samples::RectangularReport);
}

TEST_F(ResultsPageTest, KeyboardSelectsAndCopiesTheReport)
{
    MakeSheet(Samples::Rectangular());
    ShowResults();
    Page()->calculate();
    auto *box = Page()->findChild<QPlainTextEdit *>("editResults");
    QClipboard *clipboard = QGuiApplication::clipboard();
    const std::string shown = Shown(Samples::RectangularReport).toStdString();
    // Selecting with the cursor keys, then all at once.
    for (const QKeyCombination select : {Qt::CTRL | Qt::SHIFT | Qt::Key_End, Qt::CTRL | Qt::Key_A}) {
        clipboard->clear();
        QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(box, select.key(), select.keyboardModifiers());
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text().toStdString(), shown) << select.toCombined();
    }
    EXPECT_EQ(Page()->results(), Samples::RectangularReport) << "the box stays read-only";
}

TEST_F(ResultsPageTest, NewTankValuesGiveZeroDimensionsAndNoHeating)
{
    MakeSheet(Samples::NewTank());
    ShowResults();
    Page()->calculate();
    EXPECT_NE(Page()->results().find("Length.........................0.00 in\r\n"), std::string::npos);
    EXPECT_NE(Page()->results().find("Heating Capability Required....0.00 W\r\n"), std::string::npos);
}

TEST_F(ResultsPageTest, NewTankPutsThePromptBackWhileTheWindowKeepsTheReport)
{
    MakeSheet(Samples::Rectangular());
    ShowResults();
    Page()->calculate();
    EditTank([](Tank &tank) { tank = Tank::newTank(); });
    sheet->loadAllPages();
    EXPECT_EQ(Page()->results(), Prompt);
    EXPECT_EQ(BoxText(), QString::fromLatin1(ResultsPage::Prompt));
    EXPECT_EQ(View()->text(), Samples::RectangularReport);
}

TEST_F(ResultsPageTest, ChangedUnitsWaitForTheNextCalculate)
{
    MakeSheet(Samples::Hexagonal());
    ShowResults();
    Page()->calculate();
    const std::string inInches = Page()->results();
    ASSERT_NE(inInches.find("Diameter.......................24.00 in\r\n"), std::string::npos);
    const UnitChoice metric = Samples::MetricUnits;
    host.preferences().setUnits(
        {metric.length, metric.volume, metric.mass, metric.weight, metric.heat, metric.temperature});
    EXPECT_EQ(Page()->results(), inInches);
    EXPECT_EQ(BoxText(), Shown(inInches));

    Page()->calculate();
    EXPECT_EQ(Page()->results(), Samples::HexagonalReport);
    EXPECT_EQ(BoxText(), Shown(Samples::HexagonalReport));
    EXPECT_EQ(View()->text(), Samples::HexagonalReport);
}

TEST_F(ResultsPageTest, FontChangeBeforeTheFirstDisplayIsPickedUpThen)
{
    MakeSheet(Samples::NewTank());
    SetOutputFontHeight(-21);
    ShowResults();
    EXPECT_EQ(Page()->outputFont()->pixelSize(), 21);
    EXPECT_EQ(View()->reportFont(), Page()->outputFont());
}

// The page's row of the entry pages' tab-order table; it shows no hint and
// holds no choice.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(HintTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ChoiceModifiedTest);

INSTANTIATE_TEST_SUITE_P(Pages, TabOrderTest,
                         ::testing::Values(TabOrderCase{"Results", 4, nullptr,
                                                        "btnCalculate btnPrev editResults btnPrint"}),
                         CaseTable::Name());

} // namespace
