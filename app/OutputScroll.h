#pragma once
// The text and scroll state of the floating output window, kept apart from
// the window so that its arithmetic can be checked without one. The window
// feeds it the font's measures and its client size, asks it what a scroll
// request does, and paints the lines it holds from the offsets it keeps.

#include <string>
#include <string_view>
#include <vector>

// The requests a scroll bar (or a key standing in for one) can make. "Back"
// is up or left, "Forward" down or right.
enum class ScrollRequest {
    LineBack,
    LineForward,
    PageBack,
    PageForward,
    ToStart,
    ToEnd,
    BoxReleased, // with the box position, 0 to 100
    BoxDragged,
    EndScroll,
};

class OutputScroll {
public:
    // What a scroll request did to one axis.
    struct Step {
        bool changed = false; // the offset is new (or the box was released)
        int delta = 0;        // old offset minus new: how far the contents move
    };
    struct BarVisibility {
        bool horizontal = false;
        bool vertical = false;
    };

    void resetView();
    void setText(std::string_view text); // TextLines::splitLines into the held lines
    void setFontMeasures(int lineHeight, int charWidth);
    void setViewSize(int width, int height);
    void computeExtent();
    // Which bars the content needs; an offset along an axis that needs no
    // bar goes back to 0. Content exactly as large as the view keeps its bar.
    BarVisibility neededBars();
    // The box positions: 100 at the end, 0 at the start, otherwise where
    // the middle of the visible part lies.
    int updateVerticalPercent();
    int updateHorizontalPercent();
    // A resize: new view size, offsets clamped to the content, positions
    // recomputed. Returns the bars the content now needs.
    BarVisibility resize(int width, int height);

    Step scrollVertically(ScrollRequest request, int boxPos = 0);
    Step scrollHorizontally(ScrollRequest request, int boxPos = 0);

    // The character a line is drawn from at the current horizontal offset:
    // horizontal scrolling moves the text by whole characters.
    int firstVisibleChar() const;

    const std::vector<std::string> &lines() const { return m_lines; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }

    // The state, for the window that paints it: offsets and sizes in pixels,
    // box positions 0 to 100.
    int scrollX() const { return m_scrollX; }
    int scrollY() const { return m_scrollY; }
    int verticalPercent() const { return m_verticalScrollPercent; }
    int horizontalPercent() const { return m_horizontalScrollPercent; }
    int contentWidth() const { return m_contentWidth; }
    int contentHeight() const { return m_contentHeight; }
    int lineHeight() const { return m_lineHeight; }
    int charWidth() const { return m_charWidth; }
    int viewWidth() const { return m_viewWidth; }
    int viewHeight() const { return m_viewHeight; }

    // For a content measured elsewhere (computeExtent measures the lines),
    // and offsets set outright; neither is clamped until the next resize.
    void setContentSize(int width, int height);
    void scrollTo(int x, int y);

private:
    std::vector<std::string> m_lines;
    int m_charWidth = 0;
    int m_viewHeight = 0;
    int m_viewWidth = 0;
    int m_lineHeight = 0;
    int m_scrollY = 0;
    int m_scrollX = 0;
    int m_verticalScrollPercent = 0;
    int m_horizontalScrollPercent = 0;
    int m_contentWidth = 0;
    int m_contentHeight = 0;
    int m_maxLineLen = 0;
};
