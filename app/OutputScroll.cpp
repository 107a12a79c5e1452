#include "app/OutputScroll.h"

#include <algorithm>

#include "core/TextLines.h"

namespace {
// The offset is a reference to the caller's member, so ScrollAxis moves the text's position
// itself; the other values are copies.
struct Axis {
    int &offset;
    int line;
    int view;
    int content;
};

// The step table shared by both bars.
OutputScroll::Step scrollAxis(Axis axis, ScrollRequest request, int boxPos)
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

    OutputScroll::Step result;
    // A released box always redraws, even where it was let go of; any other
    // request that moves nothing does nothing at all.
    if (!absolute && newOffset == axis.offset)
        return result;
    result.changed = true;
    result.delta = axis.offset - newOffset;
    axis.offset = newOffset;
    return result;
}

int boxPosition(int view, int offset, int content)
{
    if (view + offset >= content)
        return 100;
    if (offset == 0)
        return 0;
    return (offset + view / 2) * 100 / content;
}
} // namespace

void OutputScroll::resetView()
{
    // The held lines and their longest length stay, so new measures and computeExtent bring the
    // extent back.
    m_charWidth = m_viewHeight = m_viewWidth = m_lineHeight = 0;
    m_scrollY = m_scrollX = 0;
    m_verticalScrollPercent = m_horizontalScrollPercent = 0;
    m_contentWidth = m_contentHeight = 0;
}

void OutputScroll::setText(std::string_view text)
{
    m_lines = TextLines::splitLines(text, &m_maxLineLen);
}

void OutputScroll::setFontMeasures(int lineHeight, int charWidth)
{
    m_lineHeight = lineHeight;
    m_charWidth = charWidth;
}

void OutputScroll::setViewSize(int width, int height)
{
    m_viewWidth = width;
    m_viewHeight = height;
}

void OutputScroll::setContentSize(int width, int height)
{
    m_contentWidth = width;
    m_contentHeight = height;
}

void OutputScroll::scrollTo(int x, int y)
{
    m_scrollX = x;
    m_scrollY = y;
}

void OutputScroll::computeExtent()
{
    m_contentWidth = m_charWidth * m_maxLineLen;
    m_contentHeight = m_lineHeight * lineCount();
}

OutputScroll::BarVisibility OutputScroll::neededBars()
{
    BarVisibility bars;
    bars.horizontal = m_viewWidth <= m_contentWidth;
    if (!bars.horizontal)
        m_scrollX = 0;
    bars.vertical = m_viewHeight <= m_contentHeight;
    if (!bars.vertical)
        m_scrollY = 0;
    return bars;
}

int OutputScroll::updateVerticalPercent()
{
    m_verticalScrollPercent = boxPosition(m_viewHeight, m_scrollY, m_contentHeight);
    return m_verticalScrollPercent;
}

int OutputScroll::updateHorizontalPercent()
{
    m_horizontalScrollPercent = boxPosition(m_viewWidth, m_scrollX, m_contentWidth);
    return m_horizontalScrollPercent;
}

OutputScroll::BarVisibility OutputScroll::resize(int width, int height)
{
    setViewSize(width, height);
    m_scrollY = std::min(m_scrollY, m_contentHeight);
    m_scrollX = std::min(m_scrollX, m_contentWidth);
    updateHorizontalPercent();
    updateVerticalPercent();
    return neededBars();
}

OutputScroll::Step OutputScroll::scrollVertically(ScrollRequest request, int boxPos)
{
    const Step step = scrollAxis({m_scrollY, m_lineHeight, m_viewHeight, m_contentHeight}, request, boxPos);
    if (step.changed)
        updateVerticalPercent();
    return step;
}

OutputScroll::Step OutputScroll::scrollHorizontally(ScrollRequest request, int boxPos)
{
    // The horizontal bar's end requests are answered like the vertical
    // bar's: the bar's own context menu offers them, and an offer that does
    // nothing would only puzzle.
    const Step step = scrollAxis({m_scrollX, m_charWidth, m_viewWidth, m_contentWidth}, request, boxPos);
    if (step.changed)
        updateHorizontalPercent();
    return step;
}

int OutputScroll::firstVisibleChar() const
{
    // Without a measured width the answer is 0, which also avoids dividing by zero.
    return m_charWidth > 0 ? m_scrollX / m_charWidth : 0;
}
