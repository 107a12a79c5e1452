#pragma once
// The logical description of the output font: the fields a font request is
// made of, kept apart from any font object so that it can be stored,
// scaled for a printer and rebuilt. A negative height asks for a character
// height in pixels, a positive one for a cell height, 0 for the default.

#include <QFont>
#include <string>

struct LogFont {
    static constexpr std::size_t MaxFaceName = 31;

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
    std::string lfFaceName; // at most MaxFaceName characters

    friend bool operator==(const LogFont &, const LogFont &) = default;
};

// The font a description asks for, and the description of a font.
QFont ToQFont(const LogFont &font);
LogFont FromQFont(const QFont &font);
