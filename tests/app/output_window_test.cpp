#include <QAction>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "UiFixture.h"
#include "app/OutputWnd.h"

namespace {

// A row of a case table prints as its name.
template <class Row>
requires requires(const Row &row)
{
    row.name;
}
void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

std::string Lines(int count, int length)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(std::size_t(length), char('a' + i % 26)) + "\r\n";
    return text;
}

bool AllWhite(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}

class OutputWndTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        font.setFamily(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(13);
        app->m_nOWX1 = 100;
        app->m_nOWY1 = 120;
        app->m_nOWX2 = 500;
        app->m_nOWY2 = 420;
        owner = std::make_unique<QWidget>();
        wnd = std::make_unique<COutputWnd>(app.get(), owner.get());
        wnd->ResetView();
        wnd->SetOutputFont(&font);
    }
    void TearDown() override
    {
        wnd.reset();
        owner.reset();
        UiFixture::TearDown();
    }
    void ShowText(const std::string &text)
    {
        wnd->SetText(text);
        wnd->Refresh();
        wnd->show();
    }

    QFont font;
    std::unique_ptr<QWidget> owner;
    std::unique_ptr<COutputWnd> wnd;
};

TEST_F(OutputWndTest, IsAHiddenTitledWindowAtTheSavedRectangle)
{
    EXPECT_TRUE(app->m_bOutputWndExists);
    EXPECT_TRUE(wnd->isWindow());
    EXPECT_FALSE(wnd->isVisible());
    EXPECT_EQ(wnd->windowTitle(), QStringLiteral("Reefwick Output Window"));
    EXPECT_EQ(wnd->parentWidget(), owner.get());
    EXPECT_EQ(wnd->frameGeometry(), QRect(100, 120, 400, 300));
    wnd.reset();
    EXPECT_FALSE(app->m_bOutputWndExists);
}

TEST_F(OutputWndTest, PlacementIsRecordedOnShowAndHideOnly)
{
    wnd->show();
    EXPECT_EQ(std::tie(app->m_nOWX1, app->m_nOWY1, app->m_nOWX2, app->m_nOWY2),
              std::tuple(100, 120, 500, 420));
    wnd->move(200, 220);
    wnd->resize(300, 250);
    EXPECT_EQ(app->m_nOWX1, 100) << "a move while shown is not recorded";
    const QRect outer = wnd->frameGeometry();
    EXPECT_EQ(outer.topLeft(), QPoint(200, 220));
    wnd->hide();
    EXPECT_EQ(std::tie(app->m_nOWX1, app->m_nOWY1, app->m_nOWX2, app->m_nOWY2),
              std::tuple(200, 220, 200 + outer.width(), 220 + outer.height()));
}

TEST_F(OutputWndTest, CloseBoxTurnsTheWishOffAndKeepsTheWindow)
{
    app->m_bShowOutputWnd = true;
    ShowText("Report\r\n");
    EXPECT_FALSE(wnd->close());
    EXPECT_FALSE(app->m_bShowOutputWnd);
    QAction action(QStringLiteral("&Floating Output Window"));
    app->OnUpdateToggleOutputWnd(&action);
    EXPECT_FALSE(action.isChecked());
    EXPECT_EQ(wnd->Text(), "Report\r\n");

    // A hidden window that is told to close has no wish to turn off.
    wnd->hide();
    app->m_bShowOutputWnd = true;
    wnd->close();
    EXPECT_TRUE(app->m_bShowOutputWnd);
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
    EXPECT_EQ(wnd->HorizontalBar()->isVisible(), c.horizontal);
    EXPECT_EQ(wnd->VerticalBar()->isVisible(), c.vertical);
    EXPECT_EQ(wnd->Scroll().m_nViewWidth, wnd->ClientRect().width());
    EXPECT_EQ(wnd->Scroll().m_nViewHeight, wnd->ClientRect().height());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputWndBarsTest,
    ::testing::Values(BarsCase{"PromptNeedsNoBar", "Click on Calculate to compute aquarium results.", false,
                               false},
                      BarsCase{"ManyLinesNeedTheVerticalBar", Lines(60, 10), false, true},
                      BarsCase{"LongLinesNeedTheHorizontalBar", Lines(2, 200), true, false},
                      BarsCase{"BothWays", Lines(60, 200), true, true}),
    [](const auto &info) { return std::string(info.param.name); });

struct KeyCase {
    const char *name;
    Qt::Key key;
    // Expected offsets from the state before the key, given the measures.
    std::function<std::pair<int, int>(const COutputScroll &)> expected;
};

class OutputWndKeyTest : public OutputWndTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(OutputWndKeyTest, KeysScrollLikeTheBars)
{
    ShowText(Lines(60, 200));
    wnd->OnVScroll(ScrollRequest::BoxReleased, 50);
    wnd->OnHScroll(ScrollRequest::BoxReleased, 50);
    const COutputScroll before = wnd->Scroll();
    QTest::keyClick(wnd.get(), GetParam().key);
    const auto [x, y] = GetParam().expected(before);
    EXPECT_EQ(wnd->Scroll().m_nScrollX, x);
    EXPECT_EQ(wnd->Scroll().m_nScrollY, y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputWndKeyTest,
    ::testing::Values(KeyCase{"UpIsOneLine", Qt::Key_Up,
                              [](const COutputScroll &s) {
                                  return std::pair(s.m_nScrollX, s.m_nScrollY - s.m_nLineHeight);
                              }},
                      KeyCase{"DownIsOneLine", Qt::Key_Down,
                              [](const COutputScroll &s) {
                                  return std::pair(s.m_nScrollX, s.m_nScrollY + s.m_nLineHeight);
                              }},
                      KeyCase{"PageUpIsOneView", Qt::Key_PageUp,
                              [](const COutputScroll &s) {
                                  return std::pair(s.m_nScrollX, s.m_nScrollY - s.m_nViewHeight);
                              }},
                      KeyCase{"PageDownIsOneView", Qt::Key_PageDown,
                              [](const COutputScroll &s) {
                                  return std::pair(s.m_nScrollX,
                                                   std::min(s.m_nScrollY + s.m_nViewHeight,
                                                            s.m_nContentHeight - s.m_nViewHeight));
                              }},
                      KeyCase{"HomeGoesToTheTop", Qt::Key_Home,
                              [](const COutputScroll &s) { return std::pair(s.m_nScrollX, 0); }},
                      KeyCase{"EndGoesToTheBottom", Qt::Key_End,
                              [](const COutputScroll &s) {
                                  return std::pair(s.m_nScrollX, s.m_nContentHeight - s.m_nViewHeight);
                              }},
                      KeyCase{"LeftIsAWholeViewWidth", Qt::Key_Left,
                              [](const COutputScroll &s) {
                                  return std::pair(s.m_nScrollX - s.m_nViewWidth, s.m_nScrollY);
                              }},
                      KeyCase{"RightIsAWholeViewWidth", Qt::Key_Right,
                              [](const COutputScroll &s) {
                                  return std::pair(s.m_nScrollX + s.m_nViewWidth, s.m_nScrollY);
                              }},
                      KeyCase{"OtherKeysScrollNothing", Qt::Key_A,
                              [](const COutputScroll &s) { return std::pair(s.m_nScrollX, s.m_nScrollY); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OutputWndTest, BarBoxMovesTheTextOnlyWhenReleased)
{
    ShowText(Lines(60, 10));
    QScrollBar *bar = wnd->VerticalBar();
    bar->setSliderDown(true);
    bar->setSliderPosition(50);
    EXPECT_EQ(wnd->Scroll().m_nScrollY, 0) << "dragging moves nothing";
    bar->setSliderDown(false);
    const COutputScroll &s = wnd->Scroll();
    EXPECT_EQ(s.m_nScrollY, std::min(s.m_nContentHeight * 50 / 100, s.m_nContentHeight - s.m_nViewHeight));
    EXPECT_EQ(bar->value(), s.m_nVScrollPct);

    // The bar's own steps give way to the window's: the box stands where
    // the text is.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(s.m_nScrollY, 0);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(s.m_nScrollY, s.m_nLineHeight);
    EXPECT_EQ(bar->value(), s.m_nVScrollPct);
}

TEST_F(OutputWndTest, WheelScrollsLinesAndATouchpadsSmallStepsAddUp)
{
    ShowText(Lines(60, 10));
    const int notch = QApplication::wheelScrollLines() * wnd->Scroll().m_nLineHeight;
    auto turn = [](QWidget *target, int angle) {
        QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    turn(wnd.get(), -120);
    EXPECT_EQ(wnd->Scroll().m_nScrollY, notch);
    for (int i = 0; i < 3; ++i)
        turn(wnd.get(), -40);
    EXPECT_EQ(wnd->Scroll().m_nScrollY, 2 * notch);
    // Over the bar the text moves, not just the box.
    turn(wnd->VerticalBar(), 120);
    EXPECT_EQ(wnd->Scroll().m_nScrollY, notch);
    EXPECT_EQ(wnd->VerticalBar()->value(), wnd->Scroll().m_nVScrollPct);
}

TEST_F(OutputWndTest, MinimisedWindowPaintsNothingAndRestoringRepaints)
{
    ShowText(Lines(5, 20));
    wnd->OnVScroll(ScrollRequest::LineForward);
    const int offset = wnd->Scroll().m_nScrollY;
    wnd->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(wnd->IsMinimized());
    EXPECT_TRUE(AllWhite(wnd->grab().toImage(), wnd->ClientRect()));
    wnd->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(wnd->IsMinimized());
    EXPECT_FALSE(AllWhite(wnd->grab().toImage(), wnd->ClientRect()));
    EXPECT_EQ(wnd->Scroll().m_nScrollY, offset);
}

TEST_F(OutputWndTest, NewFontKeepsOffsetsAndBars)
{
    ShowText(Lines(60, 30));
    wnd->OnVScroll(ScrollRequest::LineForward);
    const int offset = wnd->Scroll().m_nScrollY;
    const int lineHeight = wnd->Scroll().m_nLineHeight;
    QFont larger = font;
    larger.setPixelSize(30);
    wnd->SetOutputFont(&larger);
    EXPECT_GT(wnd->Scroll().m_nLineHeight, lineHeight);
    EXPECT_EQ(wnd->Scroll().m_nScrollY, offset);
    EXPECT_TRUE(wnd->VerticalBar()->isVisible());
    EXPECT_FALSE(wnd->HorizontalBar()->isVisible()) << "the bars wait for the next report or resize";
    wnd->SetOutputFont(&font); // `larger` goes before the window
}

} // namespace
