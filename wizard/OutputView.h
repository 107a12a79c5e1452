#pragma once
// The floating output window as the Results page drives it: the report's
// text and font, and whether it is on the screen. The window itself lives
// in app/ and is created by the sheet's host.

#include <string>

class QFont;

class COutputView {
public:
    virtual void ResetView() = 0;
    // The window keeps its own copy; the scroll bars are not re-examined.
    virtual void SetOutputFont(const QFont &font) = 0;
    // Nothing is redrawn until Refresh.
    virtual void SetText(const std::string &text) = 0;
    virtual void Refresh() = 0;
    virtual void SetShown(bool shown) = 0;

protected:
    ~COutputView() = default;
};
