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

class COutputScroll {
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

    // Lines end at a CR; the character after a CR (the LF of a pair) is
    // skipped unseen. An empty line is kept as one blank, a text ending in
    // CR LF yields no empty last line, an empty text no lines at all.
    static std::vector<std::string> SplitLines(std::string_view text, int *maxLineLen = nullptr);

    void ResetView();
    void SetText(std::string_view text); // SplitLines into the held lines
    void SetFontMeasures(int lineHeight, int charWidth);
    void SetViewSize(int width, int height);
    void ComputeExtent();
    // Which bars the content needs; an offset along an axis that needs no
    // bar goes back to 0. Content exactly as large as the view keeps its bar.
    BarVisibility ShowHideScrollBars();
    // The box positions: 100 at the end, 0 at the start, otherwise where
    // the middle of the visible part lies.
    int UpdateVScrollPos();
    int UpdateHScrollPos();
    // A resize: new view size, offsets clamped to the content, positions
    // recomputed. Returns the bars the content now needs.
    BarVisibility OnSize(int width, int height);

    Step OnVScroll(ScrollRequest request, int boxPos = 0);
    Step OnHScroll(ScrollRequest request, int boxPos = 0);

    // The character a line is drawn from at the current horizontal offset:
    // horizontal scrolling moves the text by whole characters.
    int FirstVisibleChar() const;

    const std::vector<std::string> &Lines() const { return m_astrLines; }
    int LineCount() const { return static_cast<int>(m_astrLines.size()); }

    int m_nCharWidth = 0;
    int m_nViewHeight = 0;
    int m_nViewWidth = 0;
    int m_nLineHeight = 0;
    int m_nScrollY = 0;
    int m_nScrollX = 0;
    int m_nVScrollPct = 0;
    int m_nHScrollPct = 0;
    int m_nContentWidth = 0;
    int m_nContentHeight = 0;
    int m_nMaxLineLen = 0;

private:
    std::vector<std::string> m_astrLines;
};
