#include "app/OutputFont.h"

#include <algorithm>
#include <cmath>

#include "app/ReefwickApp.h"
#include "platform/Desktop.h"
#include "sheet/TankSheet.h"
#include "storage/Settings.h"

using Settings::Key;

namespace {
// The resolution the font is built for: the sheet's screen when a sheet is
// open, the desktop's otherwise.
int DisplayDpi(const ReefwickApp &app, Desktop &desktop)
{
    if (const TankSheet *sheet = app.registeredSheet())
        return sheet->logicalDpiY();
    return desktop.screenDpiY();
}
} // namespace

int outputFontHeight(int sizeTenths, int dpi)
{
    // In 64 bits, so that an absurd stored size cannot overflow; the
    // result of any size an int can hold fits again.
    const long long points = sizeTenths / -10;
    return static_cast<int>(points * dpi / 72);
}

LogFont outputFontDescription(const std::string &face, int sizeTenths, int dpi)
{
    LogFont font;
    // Past a few thousand pixels the font engine draws every character as
    // an empty box (and its measures wrap round): a stored size beyond what
    // a font can draw is used at the largest that can, while the setting
    // keeps what it held.
    sizeTenths = std::clamp(sizeTenths, -MaxFontSizeTenths, MaxFontSizeTenths);
    font.lfHeight = outputFontHeight(sizeTenths, dpi);
    font.lfCharSet = LogFont::DefaultCharSet;
    font.lfFaceName = shortenFaceName(face);
    return font;
}

int fontSizeTenths(const QFont &font, int dpi)
{
    if (font.pointSizeF() > 0)
        return static_cast<int>(std::lround(font.pointSizeF() * 10.0));
    if (font.pixelSize() > 0 && dpi > 0)
        return static_cast<int>(std::lround(font.pixelSize() * 720.0 / dpi));
    return Settings::intDefault(Key::FontSize);
}

void ReefwickApp::loadOutputFont()
{
    const int size = Settings::readInt(m_profile, Key::FontSize);
    const std::string face = Settings::readString(m_profile, Key::FontFace);
    m_logFont = outputFontDescription(face, size, DisplayDpi(*this, m_desktop));
    // Both are written back every time, so that they can be found and
    // edited after the first start; the size as read, not recomputed.
    Settings::writeString(m_profile, Key::FontFace, m_logFont.lfFaceName);
    Settings::writeInt(m_profile, Key::FontSize, size);
}

QFont ReefwickApp::outputFont() const
{
    return toQFont(m_logFont);
}

void ReefwickApp::chooseOutputFont()
{
    const int dpi = DisplayDpi(*this, m_desktop);
    QFont initial = toQFont(m_logFont);
    // The dialog lists sizes in points: a pixel height shows as the nearest
    // half point (13 pixels at 96 dpi as 10, not 9.75).
    if (m_logFont.lfHeight < 0 && dpi > 0)
        initial.setPointSizeF(std::round(-m_logFont.lfHeight * 144.0 / dpi) / 2.0);
    const std::optional<QFont> chosen = m_desktop.chooseFont(dialogOwner(), initial);
    if (!chosen)
        return;
    LogFont font = fromQFont(*chosen, dpi);
    // The dialog offers no effects; none may come in by another way.
    font.lfUnderline = false;
    font.lfStrikeOut = false;
    m_logFont = font;
    Settings::writeString(m_profile, Key::FontFace, m_logFont.lfFaceName);
    Settings::writeInt(m_profile, Key::FontSize, fontSizeTenths(*chosen, dpi));
    if (TankSheet *sheet = registeredSheet())
        sheet->applyOutputFont();
}
