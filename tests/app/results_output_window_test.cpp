// The Results page over the application, whose output window is the real
// one: the Settings menu's window and font commands, the window's close box
// and the place it records belong to the program around the sheet.

#include <QPlainTextEdit>
#include <memory>
#include <tuple>

#include "SampleTanks.h"
#include "UiFixture.h"
#include "app/OutputWindow.h"
#include "sheet/ResultsPage.h"
#include "sheet/TankSheet.h"

namespace {

class ResultsPageTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        app->preferences().setUnits({2, 5, 2, 2, 1, 1});
        app->preferences().loadOutputWindow();
        app->preferences().loadOutputFont(app->displayDpi());
    }
    void TearDown() override
    {
        sheet.reset();
        UiFixture::TearDown();
    }

    // A sheet whose pages hold `tank`, as after opening it.
    void MakeSheet(const Tank &tank)
    {
        app->document().setTank(tank);
        sheet = std::make_unique<TankSheet>(*app);
        sheet->loadAllPages();
    }
    void ShowResults() { ASSERT_TRUE(sheet->setActivePage(4)); }
    ResultsPage *Page() const { return sheet->resultsPage(); }

    std::unique_ptr<TankSheet> sheet;
};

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
    EXPECT_EQ(OutputWndOf(Page())->scrollState().lineHeight(),
              QFontMetrics(*font).height() + QFontMetrics(*font).leading());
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
