#include "platform/OutputFont.h"

#include <algorithm>
#include <cmath>

#include "storage/Settings.h"

int outputFontHeight(int sizeTenths, int dpi)
{
    // In 64 bits, so that an absurd stored size cannot overflow; the
    // result of any size an int can hold fits again.
    const long long points = sizeTenths / -10;
    return static_cast<int>(points * dpi / 72);
}

FontChoice outputFontDescription(const std::string &face, int sizeTenths, int dpi)
{
    // Past a few thousand pixels the font engine draws every character as
    // an empty box (and its measures wrap round): a stored size beyond what
    // a font can draw is used at the largest that can, while the setting
    // keeps what it held.
    sizeTenths = std::clamp(sizeTenths, -MaxFontSizeTenths, MaxFontSizeTenths);
    FontChoice font;
    font.height = outputFontHeight(sizeTenths, dpi);
    font.face = shortenFaceName(face);
    return font;
}

int fontSizeTenths(const QFont &font, int dpi)
{
    if (font.pointSizeF() > 0)
        return static_cast<int>(std::lround(font.pointSizeF() * 10.0));
    if (font.pixelSize() > 0 && dpi > 0)
        return static_cast<int>(std::lround(font.pixelSize() * 720.0 / dpi));
    return Settings::intDefault(Settings::Key::FontSize);
}
