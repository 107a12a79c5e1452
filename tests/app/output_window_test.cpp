#include <QAction>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <optional>

#include "CaseTable.h"
#include "UiFixture.h"
#include "app/OutputWindow.h"

namespace {

using CaseTable::PrintTo;

// Each line repeats one letter, so neighbouring lines differ: lines(2, 3) gives "aaa" and "bbb",
// each ended by CR LF. The letters start again at 'a' on the 27th line.
std::string lines(int count, int length)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(std::size_t(length), char('a' + i % 26)) + "\r\n";
    return text;
}

bool AllWhite(const QImage &image, const QRect &area)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops. An empty area counts as white.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}

// Where the text is in a rendering: the rows holding dark pixels, in bands
// of consecutive rows, and the leftmost dark column.
struct Ink {
    // Both rows are inclusive, so a band one row high has top equal to bottom.
    struct Band {
        int top, bottom;
        friend bool operator==(const Band &, const Band &) = default;
    };
    std::vector<Band> bands;
    int left = -1; // -1: no ink at all

    // Scans row by row from the top, so bands come out in order and never touch. Dark rows 3, 4, 5
    // and 9 give the bands {3,5} and {9,9}. The area must lie inside the image.
    Ink(const QImage &image, const QRect &area)
    {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            bool dark = false;
            for (int x = area.left(); x <= area.right(); ++x) {
                // Only pixels darker than mid-grey count, so the faint edges of smoothed glyphs
                // don't widen a band.
                if (qGray(image.pixel(x, y)) < 128) {
                    dark = true;
                    if (left < 0 || x < left)
                        left = x;
                }
            }
            if (!dark)
                continue;
            // A dark row directly below the last band extends it; a gap of even one light row
            // starts a new one.
            if (!bands.empty() && bands.back().bottom == y - 1)
                bands.back().bottom = y;
            else
                bands.push_back({y, y});
        }
    }
};

// Lets GoogleTest print bands as [top,bottom] when a comparison fails. It is found through the
// namespace Band lives in, so the two have to stay together.
[[maybe_unused]] std::ostream &operator<<(std::ostream &os, const Ink::Band &band)
{
    return os << '[' << band.top << ',' << band.bottom << ']';
}

// The window's measures as the test works them out: the font's line
// height and character width, the client left by the two bars, and the
// offsets after the boxes were let go.
struct Measures {
    // All in pixels. x and y are already limited to the furthest offset that still fills the view.
    int line, charWidth, viewWidth, viewHeight, contentWidth, contentHeight, x, y;
};

class OutputWndTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        font.setFamily(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(13);
        // The edges are left, top, right and bottom, and are set before the window is built, since
        // it takes its rectangle from them.
        app->preferences().setOutputWindowEdges({100, 120, 500, 420});
        owner = std::make_unique<QWidget>();
        wnd = std::make_unique<OutputWindow>(app->preferences(), owner.get());
        wnd->resetView();
        wnd->setOutputFont(font);
    }
    void TearDown() override
    {
        // The window goes before its parent: a QWidget deletes its children, so resetting the
        // owner first would leave wnd holding a deleted object. Both go before the base teardown
        // because the window was built on the app's preferences.
        wnd.reset();
        owner.reset();
        UiFixture::TearDown();
    }
    void ShowText(const std::string &text)
    {
        wnd->setText(text);
        wnd->refresh();
        wnd->show();
    }
    // For `lines` lines of `length` characters shown with both bars, the
    // boxes let go at `boxX` and `boxY` of 100.
    Measures Worked(int lines, int length, int boxX, int boxY) const
    {
        const QFontMetrics metrics(font);
        Measures m{};
        m.line = metrics.height() + metrics.leading();
        m.charWidth = metrics.averageCharWidth();
        // The vertical bar stands at the right edge, so its x equals the width left for text; the
        // horizontal bar's y gives the height in the same way.
        m.viewWidth = wnd->verticalBar()->x();
        m.viewHeight = wnd->horizontalBar()->y();
        m.contentWidth = length * m.charWidth;
        m.contentHeight = lines * m.line;
        // Multiplied before dividing, since 40 / 100 alone would be 0 in integers: 200 characters
        // of 8 pixels make 1600, and 1600 * 40 / 100 is 640. The cap assumes content larger than
        // the view; otherwise it would turn negative.
        m.x = std::min(m.contentWidth * boxX / 100, m.contentWidth - m.viewWidth);
        m.y = std::min(m.contentHeight * boxY / 100, m.contentHeight - m.viewHeight);
        return m;
    }

    QFont font;
    // Declared before wnd, so that wnd is also the first of the two to go if the members are
    // destroyed without TearDown.
    std::unique_ptr<QWidget> owner;
    std::unique_ptr<OutputWindow> wnd;
};

TEST_F(OutputWndTest, IsAHiddenTitledWindowAtTheSavedRectangle)
{
    EXPECT_TRUE(OutputWindowExists());
    EXPECT_TRUE(wnd->isWindow());
    EXPECT_FALSE(wnd->isVisible());
    EXPECT_EQ(wnd->windowTitle(), QStringLiteral("Reefwick Output Window"));
    EXPECT_EQ(wnd->parentWidget(), owner.get());
    // Right minus left and bottom minus top: 500 - 100 is 400 wide and 420 - 120 is 300 high,
    // frame included.
    EXPECT_EQ(wnd->frameGeometry(), QRect(100, 120, 400, 300));
    // TearDown resets the pointer again, which does nothing on an empty one.
    wnd.reset();
    EXPECT_FALSE(OutputWindowExists());
}

TEST_F(OutputWndTest, PlacementIsRecordedOnShowAndHideOnly)
{
    wnd->show();
    EXPECT_EQ(
        std::tie(app->preferences().outputWindowEdges().left, app->preferences().outputWindowEdges().top,
                 app->preferences().outputWindowEdges().right, app->preferences().outputWindowEdges().bottom),
        std::tuple(100, 120, 500, 420));
    wnd->move(200, 220);
    wnd->resize(300, 250);
    EXPECT_EQ(app->preferences().outputWindowEdges().left, 100) << "a move while shown is not recorded";
    // resize() sets the size without the frame, while the recorded edges include it, so the
    // expected size is read from the frame instead of being taken as 300 by 250.
    const QRect outer = wnd->frameGeometry();
    EXPECT_EQ(outer.topLeft(), QPoint(200, 220));
    wnd->hide();
    EXPECT_EQ(
        std::tie(app->preferences().outputWindowEdges().left, app->preferences().outputWindowEdges().top,
                 app->preferences().outputWindowEdges().right, app->preferences().outputWindowEdges().bottom),
        std::tuple(200, 220, 200 + outer.width(), 220 + outer.height()));
}

TEST_F(OutputWndTest, CloseBoxTurnsTheWishOffAndKeepsTheWindow)
{
    app->preferences().setOutputWindowWanted(true);
    ShowText("Report\r\n");
    EXPECT_FALSE(wnd->close());
    EXPECT_FALSE(app->preferences().outputWindowWanted());
    EXPECT_EQ(wnd->text(), "Report\r\n");

    // A hidden window that is told to close has no wish to turn off.
    wnd->hide();
    app->preferences().setOutputWindowWanted(true);
    wnd->close();
    EXPECT_TRUE(app->preferences().outputWindowWanted());
}

struct BarsCase {
    const char *name;
    std::string text;
    bool horizontal, vertical;
};

class OutputWndBarsTest : public OutputWndTest, public ::testing::WithParamInterface<BarsCase> {};

TEST_P(OutputWndBarsTest, BarsFollowTheContent)
{
    const BarsCase &c = GetParam();
    ShowText(c.text);
    EXPECT_EQ(wnd->horizontalBar()->isVisible(), c.horizontal);
    EXPECT_EQ(wnd->verticalBar()->isVisible(), c.vertical);
    EXPECT_EQ(wnd->scrollState().viewWidth(), wnd->clientRect().width());
    EXPECT_EQ(wnd->scrollState().viewHeight(), wnd->clientRect().height());
}

// In the 13-pixel font, 60 lines are 900 high and 200 characters 1600 wide, well past the 400 by
// 300 window; 10 characters (80) and 2 lines (30) fit easily.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutputWndBarsTest,
    ::testing::Values(BarsCase{"PromptNeedsNoBar", "Click on Calculate to compute aquarium results.", false,
                               false},
                      BarsCase{"ManyLinesNeedTheVerticalBar", lines(60, 10), false, true},
                      BarsCase{"LongLinesNeedTheHorizontalBar", lines(2, 200), true, false},
                      BarsCase{"BothWays", lines(60, 200), true, true}),
    CaseTable::Name());

struct KeyCase {
    const char *name;
    Qt::Key key;
    // Gets the measures with the starting offsets in x and y and returns the offsets after the
    // key, so a case can state a change instead of a fixed number.
    std::function<std::pair<int, int>(const Measures &)> expected; // offsets across and down
};

class OutputWndKeyTest : public OutputWndTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(OutputWndKeyTest, KeysScrollLikeTheBars)
{
    ShowText(lines(60, 200));
    ASSERT_TRUE(wnd->verticalBar()->isVisible());
    ASSERT_TRUE(wnd->horizontalBar()->isVisible());
    const Measures m = Worked(60, 200, 50, 50);
    wnd->scrollVertically(ScrollRequest::BoxReleased, 50);
    wnd->scrollHorizontally(ScrollRequest::BoxReleased, 50);
    ASSERT_EQ(wnd->scrollState().scrollX(), m.x);
    ASSERT_EQ(wnd->scrollState().scrollY(), m.y);
    QTest::keyClick(wnd.get(), GetParam().key);
    const auto [x, y] = GetParam().expected(m);
    EXPECT_EQ(wnd->scrollState().scrollX(), x);
    EXPECT_EQ(wnd->scrollState().scrollY(), y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputWndKeyTest,
    ::testing::Values(
        KeyCase{"UpIsOneLine", Qt::Key_Up, [](const Measures &m) { return std::pair(m.x, m.y - m.line); }},
        KeyCase{"DownIsOneLine", Qt::Key_Down,
                [](const Measures &m) { return std::pair(m.x, m.y + m.line); }},
        KeyCase{"PageUpIsOneView", Qt::Key_PageUp,
                [](const Measures &m) { return std::pair(m.x, std::max(0, m.y - m.viewHeight)); }},
        KeyCase{"PageDownIsOneView", Qt::Key_PageDown,
                [](const Measures &m) {
                    // From 450 of 900, a page down reaches the end as soon as the view is taller
                    // than 225 pixels; the cap is then the expected value.
                    return std::pair(m.x, std::min(m.y + m.viewHeight, m.contentHeight - m.viewHeight));
                }},
        KeyCase{"HomeGoesToTheTop", Qt::Key_Home, [](const Measures &m) { return std::pair(m.x, 0); }},
        KeyCase{"EndGoesToTheBottom", Qt::Key_End,
                [](const Measures &m) { return std::pair(m.x, m.contentHeight - m.viewHeight); }},
        KeyCase{"LeftIsAWholeViewWidth", Qt::Key_Left,
                [](const Measures &m) { return std::pair(std::max(0, m.x - m.viewWidth), m.y); }},
        KeyCase{"RightIsAWholeViewWidth", Qt::Key_Right,
                [](const Measures &m) {
                    // From 800 of 1600, the cap would matter only for a view wider than 400
                    // pixels.
                    return std::pair(std::min(m.x + m.viewWidth, m.contentWidth - m.viewWidth), m.y);
                }},
        KeyCase{"OtherKeysScrollNothing", Qt::Key_A, [](const Measures &m) { return std::pair(m.x, m.y); }}),
    CaseTable::Name());

// What the scroll bar is asked: one of its actions, or (the context menu's
// "Scroll here") a box position set directly.
struct BarCase {
    const char *name;
    bool vertical;
    // Empty means that the test sets the bar's value to scrollHere; otherwise scrollHere is
    // ignored.
    std::optional<QAbstractSlider::SliderAction> action;
    int scrollHere; // the box position, when there is no action
    // The offset expected along the bar from the one before: start, one
    // step (a line or a character), one view, and the limit (content minus
    // view).
    int (*expected)(int start, int step, int view, int limit);
};

class OutputBarActionTest : public OutputWndTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(OutputBarActionTest, EveryBarActionMovesTheTextAndTheBoxFollowsIt)
{
    const BarCase &c = GetParam();
    ShowText(lines(60, 200));
    ASSERT_TRUE(wnd->verticalBar()->isVisible());
    ASSERT_TRUE(wnd->horizontalBar()->isVisible());
    // Somewhere in the middle, more than a page from either end, so that
    // no action is cut short by an end.
    const Measures m = Worked(60, 200, 40, 34);
    wnd->scrollVertically(ScrollRequest::BoxReleased, 34);
    wnd->scrollHorizontally(ScrollRequest::BoxReleased, 40);
    const OutputScroll &s = wnd->scrollState();
    ASSERT_EQ(s.scrollX(), m.x);
    ASSERT_EQ(s.scrollY(), m.y);
    ASSERT_GT(m.y, m.viewHeight);
    ASSERT_LT(m.y + m.viewHeight, m.contentHeight - m.viewHeight);
    ASSERT_GT(m.x, m.viewWidth);
    ASSERT_LT(m.x + m.viewWidth, m.contentWidth - m.viewWidth);

    QScrollBar *bar = c.vertical ? wnd->verticalBar() : wnd->horizontalBar();
    if (c.action)
        bar->triggerAction(*c.action);
    else
        bar->setValue(c.scrollHere);

    if (c.vertical) {
        EXPECT_EQ(s.scrollY(), c.expected(m.y, m.line, m.viewHeight, m.contentHeight - m.viewHeight));
        EXPECT_EQ(s.scrollX(), m.x) << "the other axis stays";
        EXPECT_EQ(bar->value(), s.verticalPercent());
    } else {
        EXPECT_EQ(s.scrollX(), c.expected(m.x, m.charWidth, m.viewWidth, m.contentWidth - m.viewWidth));
        EXPECT_EQ(s.scrollY(), m.y) << "the other axis stays";
        EXPECT_EQ(bar->value(), s.horizontalPercent());
    }
}

using A = QAbstractSlider;
// The arrow and page cases return plain sums without a cap, which holds only because the test
// checks that a full view is free on both sides. The ScrollHere cases ignore the start, since the
// box position alone decides: 10 per cent of 900 is 90.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutputBarActionTest,
    ::testing::Values(
        BarCase{"DownArrowIsOneLine", true, A::SliderSingleStepAdd, 0,
                [](int start, int step, int, int) { return start + step; }},
        BarCase{"UpArrowIsOneLine", true, A::SliderSingleStepSub, 0,
                [](int start, int step, int, int) { return start - step; }},
        BarCase{"PageDownIsOneView", true, A::SliderPageStepAdd, 0,
                [](int start, int, int view, int) { return start + view; }},
        BarCase{"PageUpIsOneView", true, A::SliderPageStepSub, 0,
                [](int start, int, int view, int) { return start - view; }},
        BarCase{"TopIsTheFirstLine", true, A::SliderToMinimum, 0, [](int, int, int, int) { return 0; }},
        BarCase{"BottomShowsTheLastLine", true, A::SliderToMaximum, 0,
                [](int, int, int, int limit) { return limit; }},
        // 60 lines of the 13-pixel font, 15 pixels apart: 900 high; 70 per
        // cent of it is 630.
        BarCase{"ScrollHereDown", true, std::nullopt, 70,
                [](int, int, int, int limit) { return std::min(630, limit); }},
        BarCase{"ScrollHereUp", true, std::nullopt, 10, [](int, int, int, int) { return 90; }},
        BarCase{"RightArrowIsOneCharacter", false, A::SliderSingleStepAdd, 0,
                [](int start, int step, int, int) { return start + step; }},
        BarCase{"LeftArrowIsOneCharacter", false, A::SliderSingleStepSub, 0,
                [](int start, int step, int, int) { return start - step; }},
        BarCase{"PageRightIsOneView", false, A::SliderPageStepAdd, 0,
                [](int start, int, int view, int) { return start + view; }},
        BarCase{"PageLeftIsOneView", false, A::SliderPageStepSub, 0,
                [](int start, int, int view, int) { return start - view; }},
        BarCase{"LeftEdge", false, A::SliderToMinimum, 0, [](int, int, int, int) { return 0; }},
        BarCase{"RightEdge", false, A::SliderToMaximum, 0, [](int, int, int, int limit) { return limit; }},
        // 200 characters 8 pixels wide: 1600 across; 10 per cent is 160.
        BarCase{"ScrollHereLeft", false, std::nullopt, 10, [](int, int, int, int) { return 160; }}),
    CaseTable::Name());

// The literal offsets above (and the font they were worked out for).
TEST_F(OutputBarActionTest, MeasuresAreThoseTheExpectedOffsetsAssume)
{
    ShowText(lines(60, 200));
    const Measures m = Worked(60, 200, 0, 0);
    EXPECT_EQ(m.line, 15);
    EXPECT_EQ(m.charWidth, 8);
    EXPECT_EQ(wnd->scrollState().contentHeight(), 900);
    EXPECT_EQ(wnd->scrollState().contentWidth(), 1600);
}

TEST_F(OutputWndTest, BarBoxMovesTheTextOnlyWhenReleased)
{
    ShowText(lines(60, 10));
    QScrollBar *bar = wnd->verticalBar();
    bar->setSliderDown(true);
    bar->setSliderPosition(50);
    EXPECT_EQ(wnd->scrollState().scrollY(), 0) << "dragging moves nothing";
    bar->setSliderDown(false);
    const OutputScroll &s = wnd->scrollState();
    EXPECT_EQ(s.scrollY(), std::min(s.contentHeight() * 50 / 100, s.contentHeight() - s.viewHeight()));
    EXPECT_EQ(bar->value(), s.verticalPercent());

    // The bar's own steps give way to the window's: the box stands where
    // the text is.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(s.scrollY(), 0);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(s.scrollY(), s.lineHeight());
    EXPECT_EQ(bar->value(), s.verticalPercent());
}

TEST_F(OutputWndTest, WheelScrollsLinesAndATouchpadsSmallStepsAddUp)
{
    ShowText(lines(60, 10));
    const int notch = QApplication::wheelScrollLines() * wnd->scrollState().lineHeight();
    auto turn = [](QWidget *target, int angle) {
        QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    turn(wnd.get(), -120);
    EXPECT_EQ(wnd->scrollState().scrollY(), notch);
    for (int i = 0; i < 3; ++i)
        turn(wnd.get(), -40);
    EXPECT_EQ(wnd->scrollState().scrollY(), 2 * notch);
    // Over the bar the text moves, not just the box.
    turn(wnd->verticalBar(), 120);
    EXPECT_EQ(wnd->scrollState().scrollY(), notch);
    EXPECT_EQ(wnd->verticalBar()->value(), wnd->scrollState().verticalPercent());
}

TEST_F(OutputWndTest, MinimisedWindowPaintsNothingAndRestoringRepaints)
{
    ShowText(lines(5, 20));
    wnd->scrollVertically(ScrollRequest::LineForward);
    const int offset = wnd->scrollState().scrollY();
    wnd->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(wnd->minimizedSeen());
    EXPECT_TRUE(AllWhite(wnd->grab().toImage(), wnd->clientRect()));
    wnd->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(wnd->minimizedSeen());
    EXPECT_FALSE(AllWhite(wnd->grab().toImage(), wnd->clientRect()));
    EXPECT_EQ(wnd->scrollState().scrollY(), offset);
}

// Lines of capitals, so that every line's ink takes the same rows of its
// cell; `indent` blanks lead each line.
std::string Capitals(int count, int indent, int length)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text +=
            std::string(std::size_t(indent), ' ') + std::string(std::size_t(length - indent), 'H') + "\r\n";
    return text;
}

class OutputWndPaintTest : public OutputWndTest {
protected:
    void SetUp() override
    {
        // Has to come first, since it sets up the font measured below.
        OutputWndTest::SetUp();
        const QFontMetrics metrics(font);
        lineHeight = metrics.height() + metrics.leading();
        charWidth = metrics.averageCharWidth();
    }
    // The client area as the bars leave it.
    QRect Client() const
    {
        QRect client = wnd->rect();
        // right() is the last column inside, so a bar at x leaves the columns up to x - 1; the
        // bottom works the same way.
        if (wnd->verticalBar()->isVisible())
            client.setRight(wnd->verticalBar()->x() - 1);
        if (wnd->horizontalBar()->isVisible())
            client.setBottom(wnd->horizontalBar()->y() - 1);
        return client;
    }
    // Limited to the client, since dark pixels in a scroll bar would otherwise count as text.
    Ink Rendered() const { return Ink(wnd->grab().toImage(), Client()); }

    int lineHeight = 0;
    int charWidth = 0;
};

TEST_F(OutputWndPaintTest, LinePartlyScrolledOffTheTopIsNotDrawn)
{
    ShowText(Capitals(60, 0, 10));
    const Ink before = Rendered();
    ASSERT_GE(before.bands.size(), 6u);
    for (std::size_t i = 1; i < before.bands.size(); ++i)
        EXPECT_EQ(before.bands[i].top - before.bands[i - 1].top, lineHeight) << "one line step apart";

    // The box let go at 2 of 100: 60 lines x 2 / 100 = 1.2 lines down, so
    // line 1 would stand a fifth of a line above the top.
    wnd->scrollVertically(ScrollRequest::BoxReleased, 2);
    const int offset = 60 * lineHeight * 2 / 100;
    ASSERT_EQ(wnd->scrollState().scrollY(), offset);
    ASSERT_GT(offset, lineHeight);
    ASSERT_LT(offset, 2 * lineHeight);
    const Ink after = Rendered();
    ASSERT_GE(after.bands.size(), 4u);
    // Line 2 is the first drawn, at its own place less the offset; above it
    // the client is blank.
    for (std::size_t j = 0; j < 4; ++j) {
        const Ink::Band &line = before.bands[j + 2];
        EXPECT_EQ(after.bands[j], (Ink::Band{line.top - offset, line.bottom - offset})) << "band " << j;
    }
}

TEST_F(OutputWndPaintTest, HorizontalOffsetShiftsTheTextByWholeCharacters)
{
    // 150 characters wide; the box let go at 13 of 100 puts the offset at
    // 19.5 characters, so the lines are drawn from their character 19: 40
    // leading blanks become 21, whatever a character's exact advance.
    ShowText(Capitals(5, 21, 131));
    const Ink reference = Rendered();
    ASSERT_GE(reference.left, 0);

    ShowText(Capitals(5, 40, 150));
    const Ink before = Rendered();
    wnd->scrollHorizontally(ScrollRequest::BoxReleased, 13);
    const int offset = 150 * charWidth * 13 / 100;
    ASSERT_EQ(wnd->scrollState().scrollX(), offset);
    ASSERT_NE(offset % charWidth, 0) << "the case must fall between two characters";
    const Ink after = Rendered();
    EXPECT_EQ(after.left, reference.left);
    EXPECT_LT(after.left, before.left - 18 * charWidth) << "moved by some 19 characters";
    EXPECT_EQ(after.bands, before.bands) << "the rows stay where they were";
}

TEST_F(OutputWndPaintTest, EndKeyBringsTheLastLineWhollyIntoView)
{
    // The last line is told apart by six leading blanks.
    ShowText(Capitals(59, 0, 10) + "      HHHH\r\n");
    ASSERT_FALSE(wnd->horizontalBar()->isVisible());
    const Ink before = Rendered();
    ASSERT_FALSE(before.bands.empty());
    const Ink::Band firstLine = before.bands.front(); // line 0, whose cell starts at 0

    wnd->setFocus();
    QTest::keyClick(wnd.get(), Qt::Key_End);
    const int view = wnd->height();
    EXPECT_EQ(wnd->scrollState().scrollY(), 60 * lineHeight - view);
    const Ink after = Rendered();
    ASSERT_FALSE(after.bands.empty());
    // The last cell ends at the bottom of the view.
    const int lastCell = view - lineHeight;
    EXPECT_EQ(after.bands.back(), (Ink::Band{lastCell + firstLine.top, lastCell + firstLine.bottom}));
    const QRect lastRow(0, lastCell, Client().width(), lineHeight);
    EXPECT_GT(Ink(wnd->grab().toImage(), lastRow).left, before.left + 5 * charWidth) << "it is the last line";
}

TEST_F(OutputWndTest, NewFontKeepsOffsetsAndBars)
{
    ShowText(lines(60, 30));
    wnd->scrollVertically(ScrollRequest::LineForward);
    const int offset = wnd->scrollState().scrollY();
    const int lineHeight = wnd->scrollState().lineHeight();
    QFont larger = font;
    larger.setPixelSize(30);
    wnd->setOutputFont(larger);
    EXPECT_GT(wnd->scrollState().lineHeight(), lineHeight);
    EXPECT_EQ(wnd->scrollState().scrollY(), offset);
    EXPECT_TRUE(wnd->verticalBar()->isVisible());
    EXPECT_FALSE(wnd->horizontalBar()->isVisible()) << "the bars wait for the next report or resize";
}

} // namespace
