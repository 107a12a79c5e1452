#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CaseTable.h"
#include "app/OutputScroll.h"

namespace {

using CaseTable::PrintTo;

TEST(OutputScrollTest, HoldsAnyNumberOfLines)
{
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "line\r\n";
    OutputScroll scroll;
    scroll.setText(text);
    scroll.setFontMeasures(10, 5);
    scroll.computeExtent();
    EXPECT_EQ(scroll.lineCount(), 100);
    EXPECT_EQ(scroll.contentHeight(), 1000);
    EXPECT_EQ(scroll.contentWidth(), 20);
}

// A scroll state with the given content and view; the font is 20 high and
// 10 wide.
OutputScroll Scrolled(int contentWidth, int contentHeight, int viewWidth, int viewHeight, int scrollX = 0,
                      int scrollY = 0)
{
    OutputScroll scroll;
    scroll.setFontMeasures(20, 10);
    scroll.setContentSize(contentWidth, contentHeight);
    scroll.setViewSize(viewWidth, viewHeight);
    scroll.scrollTo(scrollX, scrollY);
    return scroll;
}

// The content and view sizes of one case and the bars they should bring up. Each axis is judged by
// its own pair of sizes.
struct BarCase {
    const char *name;
    int contentWidth, contentHeight, viewWidth, viewHeight;
    bool horizontal, vertical;
};

class ShowHideScrollBarsTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(ShowHideScrollBarsTest, ShowsABarOnlyWhereTheContentIsNotSmaller)
{
    const BarCase &c = GetParam();
    OutputScroll scroll = Scrolled(c.contentWidth, c.contentHeight, c.viewWidth, c.viewHeight, 30, 40);
    const OutputScroll::BarVisibility bars = scroll.neededBars();
    EXPECT_EQ(bars.horizontal, c.horizontal);
    EXPECT_EQ(bars.vertical, c.vertical);
    // An axis without a bar goes back to its start; one with a bar stays.
    EXPECT_EQ(scroll.scrollX(), c.horizontal ? 30 : 0);
    EXPECT_EQ(scroll.scrollY(), c.vertical ? 40 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowHideScrollBarsTest,
                         ::testing::Values(BarCase{"SmallerBothWays", 200, 100, 300, 200, false, false},
                                           BarCase{"TallerOnly", 200, 400, 300, 300, false, true},
                                           BarCase{"WiderOnly", 800, 100, 300, 300, true, false},
                                           BarCase{"ExactlyAsLargeKeepsBothBars", 300, 300, 300, 300, true,
                                                   true}),
                         CaseTable::Name());

// The same numbers serve both axes: the view's extent, the offset into the content, the content's
// extent, and the percentage expected for the box.
struct PosCase {
    const char *name;
    int view, offset, content, pct;
};

class UpdateScrollPosTest : public ::testing::TestWithParam<PosCase> {};

TEST_P(UpdateScrollPosTest, PutsTheBoxWhereTheMiddleOfTheViewIs)
{
    const PosCase &c = GetParam();
    OutputScroll vertical = Scrolled(0, c.content, 0, c.view, 0, c.offset);
    EXPECT_EQ(vertical.updateVerticalPercent(), c.pct);
    EXPECT_EQ(vertical.verticalPercent(), c.pct);
    OutputScroll horizontal = Scrolled(c.content, 0, c.view, 0, c.offset, 0);
    EXPECT_EQ(horizontal.updateHorizontalPercent(), c.pct);
    EXPECT_EQ(horizontal.horizontalPercent(), c.pct);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateScrollPosTest,
                         ::testing::Values(PosCase{"AtTheStart", 300, 0, 1000, 0},
                                           PosCase{"AtTheEnd", 300, 700, 1000, 100},
                                           PosCase{"ContentSmallerThanView", 300, 0, 100, 100},
                                           PosCase{"MiddleOfViewTruncated", 300, 101, 1000, 25}),
                         CaseTable::Name());

enum class Axis { Vertical, Horizontal };

// One request on one axis. boxPos is a percentage of the content and matters for a released box;
// newOffset is the offset expected afterwards, in pixels.
struct StepCase {
    const char *name;
    Axis axis;
    int content, view, offset;
    ScrollRequest request;
    int boxPos;
    bool changed;
    int newOffset;
};

class ScrollStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ScrollStepTest, MovesTheOffsetByTheTable)
{
    const StepCase &c = GetParam();
    const bool vertical = c.axis == Axis::Vertical;
    OutputScroll scroll = vertical ? Scrolled(0, c.content, 0, c.view, 0, c.offset)
                                   : Scrolled(c.content, 0, c.view, 0, c.offset, 0);
    const OutputScroll::Step step = vertical ? scroll.scrollVertically(c.request, c.boxPos)
                                             : scroll.scrollHorizontally(c.request, c.boxPos);
    EXPECT_EQ(step.changed, c.changed);
    EXPECT_EQ(vertical ? scroll.scrollY() : scroll.scrollX(), c.newOffset);
    EXPECT_EQ(step.delta, c.offset - c.newOffset);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollStepTest,
                         ::testing::Values(StepCase{"PageDownStopsAtTheLimit", Axis::Vertical, 400, 300, 0,
                                                    ScrollRequest::PageForward, 0, true, 100},
                                           StepCase{"PageDownAtTheLimitDoesNothing", Axis::Vertical, 400, 300,
                                                    100, ScrollRequest::PageForward, 0, false, 100},
                                           StepCase{"LineDownIsOneLineHeight", Axis::Vertical, 400, 300, 0,
                                                    ScrollRequest::LineForward, 0, true, 20},
                                           StepCase{"LineUpAtTheTopDoesNothing", Axis::Vertical, 400, 300, 0,
                                                    ScrollRequest::LineBack, 0, false, 0},
                                           StepCase{"PageUpStopsAtTheTop", Axis::Vertical, 1000, 300, 200,
                                                    ScrollRequest::PageBack, 0, true, 0},
                                           StepCase{"ToTheBottom", Axis::Vertical, 1000, 300, 40,
                                                    ScrollRequest::ToEnd, 0, true, 700},
                                           StepCase{"ToTheTop", Axis::Vertical, 1000, 300, 500,
                                                    ScrollRequest::ToStart, 0, true, 0},
                                           StepCase{"ReleasedBoxIsClampedToTheLimit", Axis::Vertical, 440,
                                                    300, 0, ScrollRequest::BoxReleased, 50, true, 140},
                                           StepCase{"ReleasedBoxRedrawsEvenWithoutMoving", Axis::Vertical,
                                                    440, 300, 0, ScrollRequest::BoxReleased, 0, true, 0},
                                           StepCase{"DraggedBoxMovesNothing", Axis::Vertical, 1000, 300, 0,
                                                    ScrollRequest::BoxDragged, 70, false, 0},
                                           StepCase{"EndOfScrollingMovesNothing", Axis::Vertical, 1000, 300,
                                                    60, ScrollRequest::EndScroll, 0, false, 60},
                                           StepCase{"ContentSmallerThanViewStaysAtZero", Axis::Vertical, 100,
                                                    300, 0, ScrollRequest::PageForward, 0, false, 0},
                                           StepCase{"HorizontalReleasedBoxAtHalf", Axis::Horizontal, 800, 300,
                                                    0, ScrollRequest::BoxReleased, 50, true, 400},
                                           StepCase{"HorizontalLineIsOneCharacter", Axis::Horizontal, 800,
                                                    300, 0, ScrollRequest::LineForward, 0, true, 10},
                                           StepCase{"HorizontalPageIsOneViewWidth", Axis::Horizontal, 800,
                                                    300, 0, ScrollRequest::PageForward, 0, true, 300},
                                           StepCase{"HorizontalRightEndIsAnswered", Axis::Horizontal, 800,
                                                    300, 0, ScrollRequest::ToEnd, 0, true, 500},
                                           StepCase{"HorizontalLeftEndIsAnswered", Axis::Horizontal, 800, 300,
                                                    250, ScrollRequest::ToStart, 0, true, 0}),
                         CaseTable::Name());

TEST(OutputScrollTest, PageDownTwiceInAContentOf400AndAViewOf300)
{
    OutputScroll scroll = Scrolled(0, 400, 0, 300);
    EXPECT_TRUE(scroll.scrollVertically(ScrollRequest::PageForward).changed);
    EXPECT_EQ(scroll.scrollY(), 100);
    EXPECT_EQ(scroll.verticalPercent(), 100);
    EXPECT_FALSE(scroll.scrollVertically(ScrollRequest::PageForward).changed);
    EXPECT_EQ(scroll.verticalPercent(), 100);
}

TEST(OutputScrollTest, HorizontalOffsetDrawsFromWholeCharacters)
{
    OutputScroll scroll = Scrolled(800, 0, 300, 0);
    scroll.scrollHorizontally(ScrollRequest::BoxReleased, 50);
    EXPECT_EQ(scroll.firstVisibleChar(), 40);
    scroll.scrollTo(405, 0);
    EXPECT_EQ(scroll.firstVisibleChar(), 40);
}

TEST(OutputScrollTest, ResizeClampsTheOffsetsToTheContentAndPlacesTheBoxes)
{
    OutputScroll scroll = Scrolled(500, 600, 100, 100, 480, 590);
    scroll.setContentSize(300, 200); // a shorter report arrived meanwhile
    const OutputScroll::BarVisibility bars = scroll.resize(250, 150);
    EXPECT_EQ(scroll.scrollY(), 200);
    EXPECT_EQ(scroll.scrollX(), 300);
    EXPECT_EQ(scroll.verticalPercent(), 100);
    EXPECT_EQ(scroll.horizontalPercent(), 100);
    EXPECT_TRUE(bars.vertical);
    EXPECT_TRUE(bars.horizontal);
}

TEST(OutputScrollTest, ResetViewZeroesEveryMeasureButKeepsTheLines)
{
    OutputScroll scroll = Scrolled(500, 600, 100, 100, 40, 50);
    scroll.setText("a\r\nb\r\n");
    ASSERT_NE(scroll.updateVerticalPercent(), 0);
    scroll.resetView();
    EXPECT_EQ(scroll.scrollX() + scroll.scrollY() + scroll.verticalPercent() + scroll.horizontalPercent(), 0);
    EXPECT_EQ(scroll.contentWidth() + scroll.contentHeight() + scroll.lineHeight() + scroll.charWidth(), 0);
    EXPECT_EQ(scroll.viewWidth() + scroll.viewHeight(), 0);
    EXPECT_EQ(scroll.lineCount(), 2);
}

} // namespace
