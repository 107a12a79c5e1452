#pragma once
// The output font as the program stores and uses it: a face, a height, a
// weight and whether it is italic. It is kept apart from any font object so
// that it can be stored, scaled for a printer and rebuilt. A negative height
// asks for a character height in pixels, a positive one for a cell height,
// 0 for the default.

#include <QFont>
#include <QStringList>
#include <string>

struct FontChoice {
    static constexpr std::size_t MaxFaceName = 31;

    std::string face; // UTF-8, at most MaxFaceName characters
    int height = 0;
    int weight = 0; // 0 any, 400 normal, 700 bold
    bool italic = false;

    friend bool operator==(const FontChoice &, const FontChoice &) = default;
};

// The font a choice asks for, and the choice a font makes. A font sized in
// points is described at `dpi` pixels per inch (the primary screen's when
// not given); a font of no explicit size has height 0. A face name cut to
// MaxFaceName characters is matched back to the installed family it begins.
QFont toQFont(const FontChoice &font);
FontChoice fromQFont(const QFont &font);
FontChoice fromQFont(const QFont &font, int dpi);

// The first MaxFaceName characters of a UTF-8 face name.
std::string shortenFaceName(const std::string &face);
// A face name of MaxFaceName characters or more that no family in
// `families` has is taken for a cut one: the first family it begins.
QString resolveFaceName(const QString &face, const QStringList &families);
