#pragma once
// The floating output window as the Results page drives it: the report's
// text and font, and whether it is on the screen. The window itself lives
// in app/ and is created by the sheet's host.

#include <string>

class QFont;

class OutputView {
public:
    virtual void resetView() = 0;
    // The window keeps its own copy; the scroll bars are not re-examined.
    virtual void setOutputFont(const QFont &font) = 0;
    // Nothing is redrawn until Refresh.
    virtual void setText(const std::string &text) = 0;
    virtual void refresh() = 0;
    virtual void setShown(bool shown) = 0;

protected:
    ~OutputView() = default;
};
