#include "app/OutputScroll.h"

#include <algorithm>

namespace {
struct Axis {
    int &offset;
    int line;
    int view;
    int content;
};

// The step table shared by both bars.
COutputScroll::Step ScrollAxis(Axis axis, ScrollRequest request, int boxPos)
{
    int step = 0;
    bool absolute = false;
    int target = 0;
    switch (request) {
    case ScrollRequest::LineBack:
        step = -axis.line;
        break;
    case ScrollRequest::LineForward:
        step = axis.line;
        break;
    case ScrollRequest::PageBack:
        step = -axis.view;
        break;
    case ScrollRequest::PageForward:
        step = axis.view;
        break;
    case ScrollRequest::ToStart:
        step = -axis.offset;
        break;
    case ScrollRequest::ToEnd:
        step = axis.content - axis.view - axis.offset;
        break;
    case ScrollRequest::BoxReleased:
        absolute = true;
        target = axis.content * boxPos / 100;
        break;
    case ScrollRequest::BoxDragged:
    case ScrollRequest::EndScroll:
        break;
    }
    if (!absolute)
        target = axis.offset + step;
    const int limit = axis.content - axis.view;
    const int bounded = std::min(target, limit);
    const int newOffset = bounded < 0 ? 0 : bounded;

    COutputScroll::Step result;
    // A released box always redraws, even where it was let go of; any other
    // request that moves nothing does nothing at all.
    if (!absolute && newOffset == axis.offset)
        return result;
    result.changed = true;
    result.delta = axis.offset - newOffset;
    axis.offset = newOffset;
    return result;
}

int BoxPosition(int view, int offset, int content)
{
    if (view + offset >= content)
        return 100;
    if (offset == 0)
        return 0;
    return (offset + view / 2) * 100 / content;
}
} // namespace

std::vector<std::string> COutputScroll::SplitLines(std::string_view text, int *maxLineLen)
{
    std::vector<std::string> lines;
    int longest = 0;
    auto keep = [&](std::string_view line) {
        longest = std::max(longest, static_cast<int>(line.size()));
        lines.emplace_back(line.empty() ? std::string_view(" ") : line);
    };
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\r') {
            keep(text.substr(start, i - start));
            i += 2; // the LF of the pair is not looked at
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size())
        keep(text.substr(start));
    if (maxLineLen)
        *maxLineLen = longest;
    return lines;
}

void COutputScroll::ResetView()
{
    m_nCharWidth = m_nViewHeight = m_nViewWidth = m_nLineHeight = 0;
    m_nScrollY = m_nScrollX = 0;
    m_nVScrollPct = m_nHScrollPct = 0;
    m_nContentWidth = m_nContentHeight = 0;
}

void COutputScroll::SetText(std::string_view text)
{
    m_astrLines = SplitLines(text, &m_nMaxLineLen);
}

void COutputScroll::SetFontMeasures(int lineHeight, int charWidth)
{
    m_nLineHeight = lineHeight;
    m_nCharWidth = charWidth;
}

void COutputScroll::SetViewSize(int width, int height)
{
    m_nViewWidth = width;
    m_nViewHeight = height;
}

void COutputScroll::ComputeExtent()
{
    m_nContentWidth = m_nCharWidth * m_nMaxLineLen;
    m_nContentHeight = m_nLineHeight * LineCount();
}

COutputScroll::BarVisibility COutputScroll::ShowHideScrollBars()
{
    BarVisibility bars;
    bars.horizontal = m_nViewWidth <= m_nContentWidth;
    if (!bars.horizontal)
        m_nScrollX = 0;
    bars.vertical = m_nViewHeight <= m_nContentHeight;
    if (!bars.vertical)
        m_nScrollY = 0;
    return bars;
}

int COutputScroll::UpdateVScrollPos()
{
    m_nVScrollPct = BoxPosition(m_nViewHeight, m_nScrollY, m_nContentHeight);
    return m_nVScrollPct;
}

int COutputScroll::UpdateHScrollPos()
{
    m_nHScrollPct = BoxPosition(m_nViewWidth, m_nScrollX, m_nContentWidth);
    return m_nHScrollPct;
}

COutputScroll::BarVisibility COutputScroll::OnSize(int width, int height)
{
    SetViewSize(width, height);
    m_nScrollY = std::min(m_nScrollY, m_nContentHeight);
    m_nScrollX = std::min(m_nScrollX, m_nContentWidth);
    UpdateHScrollPos();
    UpdateVScrollPos();
    return ShowHideScrollBars();
}

COutputScroll::Step COutputScroll::OnVScroll(ScrollRequest request, int boxPos)
{
    const Step step =
        ScrollAxis({m_nScrollY, m_nLineHeight, m_nViewHeight, m_nContentHeight}, request, boxPos);
    if (step.changed)
        UpdateVScrollPos();
    return step;
}

COutputScroll::Step COutputScroll::OnHScroll(ScrollRequest request, int boxPos)
{
    // The horizontal bar's end requests are answered like the vertical
    // bar's: the bar's own context menu offers them, and an offer that does
    // nothing would only puzzle.
    const Step step = ScrollAxis({m_nScrollX, m_nCharWidth, m_nViewWidth, m_nContentWidth}, request, boxPos);
    if (step.changed)
        UpdateHScrollPos();
    return step;
}

int COutputScroll::FirstVisibleChar() const
{
    return m_nCharWidth > 0 ? m_nScrollX / m_nCharWidth : 0;
}
