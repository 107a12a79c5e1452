#pragma once
// The logical description of the output font: the fields a font request is
// made of, kept apart from any font object so that it can be stored,
// scaled for a printer and rebuilt. A negative height asks for a character
// height in pixels, a positive one for a cell height, 0 for the default.

#include <QFont>
#include <QStringList>
#include <string>

struct LogFont {
    static constexpr std::size_t MaxFaceName = 31;
    static constexpr int DefaultCharSet = 1;

    int lfHeight = 0;
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = 0; // 0 any, 400 normal, 700 bold
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    int lfCharSet = 0;
    int lfOutPrecision = 0;
    int lfClipPrecision = 0;
    int lfQuality = 0;
    int lfPitchAndFamily = 0;
    std::string lfFaceName; // UTF-8, at most MaxFaceName characters

    friend bool operator==(const LogFont &, const LogFont &) = default;
};

// The font a description asks for, and the description of a font. A font
// sized in points is described at `dpi` pixels per inch (the primary
// screen's when not given); a font of no explicit size has height 0. A face
// name cut to MaxFaceName characters is matched back to the installed
// family it begins.
QFont toQFont(const LogFont &font);
LogFont fromQFont(const QFont &font);
LogFont fromQFont(const QFont &font, int dpi);

// The first MaxFaceName characters of a UTF-8 face name.
std::string shortenFaceName(const std::string &face);
// A face name of MaxFaceName characters or more that no family in
// `families` has is taken for a cut one: the first family it begins.
QString resolveFaceName(const QString &face, const QStringList &families);
