#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "ResultsFixture.h"
#include "app/OutputWindow.h"
#include "core/Report.h"
#include "core/TankCalc.h"

namespace {

const std::string Prompt = ResultsPage::Prompt;

using ResultsPageTest = ResultsFixture;

class ResultsPageFirstDisplayTest : public ResultsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ResultsPageFirstDisplayTest, ShowsThePromptInTheBoxAndInANewWindow)
{
    app->preferences().setOutputWindowWanted(GetParam());
    MakeSheet(Samples::NewTank());
    EXPECT_EQ(OutputWndOf(Page()), nullptr) << "the window comes with the page's first display";
    EXPECT_FALSE(OutputWindowExists());

    ShowResults();
    EXPECT_EQ(BoxText(), QString::fromLatin1(ResultsPage::Prompt));
    OutputWindow *wnd = OutputWndOf(Page());
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(OutputWindowExists());
    EXPECT_EQ(wnd->text(), Prompt);
    EXPECT_EQ(wnd->scrollState().lines(), std::vector<std::string>{Prompt});
    EXPECT_EQ(wnd->isVisible(), GetParam());
    ASSERT_TRUE(Page()->outputFont().has_value());
    EXPECT_EQ(wnd->reportFont(), Page()->outputFont());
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
    MakeSheet(Samples::Rectangular());
    ShowResults();
    // What the pages show must win over anything the record held before:
    // the commit comes before the calculation.
    EditTank([&](Tank &tank) { tank.m_length = 0.5; });
    Button("btnCalculate")->click();

    EXPECT_EQ(Page()->results(), Samples::RectangularReport);
    EXPECT_EQ(BoxText(), Shown(Samples::RectangularReport));
    OutputWindow *wnd = OutputWndOf(Page());
    EXPECT_FALSE(wnd->isVisible());
    EXPECT_EQ(wnd->text(), Samples::RectangularReport) << "a hidden window is given the report as well";
    EXPECT_EQ(wnd->scrollState().lineCount(), 22);
    EXPECT_EQ(wnd->scrollState().lines()[1], " ");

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
    EditTank([](Tank &tank) { tank.setNewTank(); });
    sheet->loadAllPages();
    EXPECT_EQ(Page()->results(), Prompt);
    EXPECT_EQ(BoxText(), QString::fromLatin1(ResultsPage::Prompt));
    EXPECT_EQ(OutputWndOf(Page())->text(), Samples::RectangularReport);
}

TEST_F(ResultsPageTest, ChangedUnitsWaitForTheNextCalculate)
{
    MakeSheet(Samples::Hexagonal());
    ShowResults();
    Page()->calculate();
    const std::string inInches = Page()->results();
    ASSERT_NE(inInches.find("Diameter.......................24.00 in\r\n"), std::string::npos);
    const UnitChoice metric = Samples::MetricUnits;
    app->preferences().setUnits(
        {metric.length, metric.volume, metric.mass, metric.weight, metric.heat, metric.temperature}, false);
    EXPECT_EQ(Page()->results(), inInches);
    EXPECT_EQ(BoxText(), Shown(inInches));

    Page()->calculate();
    EXPECT_EQ(Page()->results(), Samples::HexagonalReport);
    EXPECT_EQ(BoxText(), Shown(Samples::HexagonalReport));
    EXPECT_EQ(OutputWndOf(Page())->text(), Samples::HexagonalReport);
}

TEST_F(ResultsPageTest, ToggleBeforeTheFirstDisplayIsAppliedWhenTheWindowIsMade)
{
    MakeSheet(Samples::NewTank());
    app->toggleOutputWindow();
    EXPECT_EQ(OutputWndOf(Page()), nullptr);
    ShowResults();
    EXPECT_TRUE(OutputWndOf(Page())->isVisible());
}

TEST_F(ResultsPageTest, CloseBoxHidesTheWindowAndTheMenuShowsItAgainInPlace)
{
    app->preferences().setOutputWindowWanted(true);
    MakeSheet(Samples::NewTank());
    ShowResults();
    OutputWindow *wnd = OutputWndOf(Page());
    ASSERT_TRUE(wnd->isVisible());
    const QRect place = wnd->frameGeometry();

    wnd->close();
    EXPECT_FALSE(app->preferences().outputWindowWanted());
    EXPECT_FALSE(wnd->isVisible());
    EXPECT_EQ(OutputWndOf(Page()), wnd) << "closing only hides";

    app->toggleOutputWindow();
    EXPECT_TRUE(wnd->isVisible());
    EXPECT_EQ(wnd->frameGeometry(), place);
}

TEST_F(ResultsPageTest, ChosenFontReachesTheBoxAndTheWindowAtOnce)
{
    MakeSheet(Samples::NewTank());
    ShowResults();
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSize(20);
    desktop.fonts.push_back(chosen);
    app->chooseOutputFont();

    const std::optional<QFont> font = Page()->outputFont();
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(font->pixelSize(), 27) << "20 points at 96 dpi: 20 x 96 / 72 = 26.7 pixels";
    EXPECT_EQ(Page()->findChild<QPlainTextEdit *>("editResults")->font(), *font);
    EXPECT_EQ(OutputWndOf(Page())->reportFont(), font);
    EXPECT_EQ(OutputWndOf(Page())->scrollState().m_lineHeight,
              QFontMetrics(*font).height() + QFontMetrics(*font).leading());
}

TEST_F(ResultsPageTest, FontChangeBeforeTheFirstDisplayIsPickedUpThen)
{
    MakeSheet(Samples::NewTank());
    SetOutputFontHeight(*app, -21);
    ShowResults();
    EXPECT_EQ(Page()->outputFont()->pixelSize(), 21);
    EXPECT_EQ(OutputWndOf(Page())->reportFont(), Page()->outputFont());
}

TEST_F(ResultsPageTest, ClosingTheTankHidesAndDestroysTheWindowRecordingItsPlace)
{
    app->preferences().setOutputWindowWanted(true);
    MakeSheet(Samples::NewTank());
    ShowResults();
    OutputWindow *wnd = OutputWndOf(Page());
    wnd->move(321, 234);
    const QRect outer = wnd->frameGeometry();
    sheet.reset();
    EXPECT_FALSE(OutputWindowExists());
    EXPECT_EQ(
        std::tie(app->preferences().outputWindowEdges().left, app->preferences().outputWindowEdges().top,
                 app->preferences().outputWindowEdges().right, app->preferences().outputWindowEdges().bottom),
        std::tuple(321, 234, 321 + outer.width(), 234 + outer.height()));
    EXPECT_TRUE(app->preferences().outputWindowWanted()) << "the wish outlives the window";
}

} // namespace
