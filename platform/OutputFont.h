#pragma once
// The output font's arithmetic, apart from the preferences so that it can be
// checked on its own.

#include "platform/FontChoice.h"

// The character height for a size in tenths of a point at `dpi`: whole
// points first (negated, the tenths dropped), then times dpi, then over 72,
// every division truncating toward zero. Negative: a pixel height.
int outputFontHeight(int sizeTenths, int dpi);

// The largest size the font is built for, in tenths of a point either way:
// 1638 points, some 2200 pixels on a common screen and still drawable when
// scaled up for a 600 dpi printer.
constexpr int MaxFontSizeTenths = 16380;

// The choice start-up builds from the two settings; a size beyond
// MaxFontSizeTenths either way is taken at that limit.
FontChoice outputFontDescription(const std::string &face, int sizeTenths, int dpi);

// The size a font dialog reports, in tenths of a point.
int fontSizeTenths(const QFont &font, int dpi);
