#pragma once
// The output font's arithmetic, apart from the application object so that
// it can be checked on its own.

#include "platform/LogFont.h"

// The character height for a size in tenths of a point at `dpi`: whole
// points first (negated, the tenths dropped), then times dpi, then over 72,
// every division truncating toward zero. Negative: a pixel height.
int OutputFontHeight(int sizeTenths, int dpi);

// The description start-up builds from the two settings.
LogFont OutputFontDescription(const std::string &face, int sizeTenths, int dpi);

// The size a font dialog reports, in tenths of a point.
int FontSizeTenths(const QFont &font, int dpi);
