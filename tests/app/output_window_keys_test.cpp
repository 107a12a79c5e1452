// What the scroll bars' own actions (their arrows, groove and context menu)
// do to the output window's text, and the keys that close a tank.

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "CaseTable.h"
#include "ShellFixture.h"
#include "app/OutputWnd.h"

namespace {

using CaseTable::PrintTo;

// What the scroll bar is asked: one of its actions, or (the context menu's
// "Scroll here") a box position set directly.
struct BarCase {
    const char *name;
    bool vertical;
    std::optional<QAbstractSlider::SliderAction> action;
    int scrollHere; // the box position, when there is no action
    // The offset expected along the bar from the one before: start, one
    // step (a line or a character), one view, and the limit (content minus
    // view).
    int (*expected)(int start, int step, int view, int limit);
};

class OutputBarActionTest : public UiFixture, public ::testing::WithParamInterface<BarCase> {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        font.setFamily(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(13);
        app->m_nOWX1 = 100;
        app->m_nOWY1 = 100;
        app->m_nOWX2 = 500;
        app->m_nOWY2 = 400;
        owner = std::make_unique<QWidget>();
        wnd = std::make_unique<COutputWnd>(app.get(), owner.get());
        wnd->ResetView();
        wnd->SetOutputFont(font);
        // 60 lines of 200 characters: both bars, with room both ways.
        std::string text;
        for (int i = 0; i < 60; ++i)
            text += std::string(200, char('a' + i % 26)) + "\r\n";
        wnd->SetText(text);
        wnd->Refresh();
        wnd->show();
    }
    void TearDown() override
    {
        wnd.reset();
        owner.reset();
        UiFixture::TearDown();
    }

    QFont font;
    std::unique_ptr<QWidget> owner;
    std::unique_ptr<COutputWnd> wnd;
};

TEST_P(OutputBarActionTest, EveryBarActionMovesTheTextAndTheBoxFollowsIt)
{
    const BarCase &c = GetParam();
    // Somewhere in the middle, more than a page from either end, so that
    // no action is cut short by an end.
    wnd->OnVScroll(ScrollRequest::BoxReleased, 34);
    wnd->OnHScroll(ScrollRequest::BoxReleased, 40);
    const COutputScroll &s = wnd->Scroll();
    const int startY = s.m_nScrollY, startX = s.m_nScrollX;
    ASSERT_GT(startY, s.m_nViewHeight);
    ASSERT_LT(startY + s.m_nViewHeight, s.m_nContentHeight - s.m_nViewHeight);
    ASSERT_GT(startX, s.m_nViewWidth);
    ASSERT_LT(startX + s.m_nViewWidth, s.m_nContentWidth - s.m_nViewWidth);

    QScrollBar *bar = c.vertical ? wnd->VerticalBar() : wnd->HorizontalBar();
    if (c.action)
        bar->triggerAction(*c.action);
    else
        bar->setValue(c.scrollHere);

    if (c.vertical) {
        EXPECT_EQ(s.m_nScrollY,
                  c.expected(startY, s.m_nLineHeight, s.m_nViewHeight, s.m_nContentHeight - s.m_nViewHeight));
        EXPECT_EQ(s.m_nScrollX, startX) << "the other axis stays";
        EXPECT_EQ(bar->value(), s.m_nVScrollPct);
    } else {
        EXPECT_EQ(s.m_nScrollX,
                  c.expected(startX, s.m_nCharWidth, s.m_nViewWidth, s.m_nContentWidth - s.m_nViewWidth));
        EXPECT_EQ(s.m_nScrollY, startY) << "the other axis stays";
        EXPECT_EQ(bar->value(), s.m_nHScrollPct);
    }
}

using A = QAbstractSlider;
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

TEST_F(OutputBarActionTest, MeasuresAreThoseTheExpectedOffsetsAssume)
{
    EXPECT_EQ(wnd->Scroll().m_nContentHeight, 900);
    EXPECT_EQ(wnd->Scroll().m_nContentWidth, 1600);
}

class CloseKeyTest : public ShellFixture, public ::testing::WithParamInterface<QKeyCombination> {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Start();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
};

TEST_P(CloseKeyTest, KeyClosesTheOpenTank)
{
    form->OnNewTank();
    ASSERT_TRUE(form->IsSheetShown());
    QTest::keyClick(frame, GetParam().key(), GetParam().keyboardModifiers());
    EXPECT_FALSE(form->IsSheetShown());
    EXPECT_EQ(Caption(), QStringLiteral("Reefwick"));
}

INSTANTIATE_TEST_SUITE_P(Keys, CloseKeyTest,
                         ::testing::Values(QKeyCombination(Qt::ControlModifier, Qt::Key_F4),
                                           QKeyCombination(Qt::ControlModifier, Qt::Key_W)),
                         [](const auto &info) {
                             return info.param.key() == Qt::Key_F4 ? "CtrlF4" : "CtrlW";
                         });

TEST_F(CloseKeyTest, MenuShowsCtrlF4)
{
    const QAction *close = frame->findChild<QAction *>(QStringLiteral("actFileClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("&Close"));
    ASSERT_FALSE(close->shortcuts().isEmpty());
    // The menu writes the first key beside the caption.
    EXPECT_EQ(close->shortcuts().constFirst(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    EXPECT_TRUE(close->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)));
    EXPECT_TRUE(frame->FileMenu()->actions().contains(const_cast<QAction *>(close)));
}

using StartupKeysTest = ShellFixture;

TEST_F(StartupKeysTest, CtrlPageDownSwitchesPagesRightAfterATankIsOpenedAtStartUp)
{
    const QString tank = WriteTank(QStringLiteral("tank.rwk"), SampleTank());
    Start({tank});
    ASSERT_TRUE(form->IsSheetShown());
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // Keys go where the focus is, as the window system delivers them.
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing in the window has the focus";
    QTest::keyClick(focus, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(form->Sheet()->GetActiveIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(form->Sheet()->GetActiveIndex(), 0);
}

} // namespace
