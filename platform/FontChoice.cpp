#include "platform/FontChoice.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {
int defaultDpi()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 96;
}
} // namespace

QString resolveFaceName(const QString &face, const QStringList &families)
{
    if (static_cast<std::size_t>(face.size()) < FontChoice::MaxFaceName ||
        families.contains(face, Qt::CaseInsensitive))
        return face;
    for (const QString &family : families) {
        if (family.startsWith(face, Qt::CaseInsensitive))
            return family;
    }
    return face;
}

std::string shortenFaceName(const std::string &face)
{
    // Characters, not bytes: a name is cut between UTF-8 sequences only.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(face[i]) & 0xC0) == 0x80;
        if (!continuation && characters++ == FontChoice::MaxFaceName)
            return face.substr(0, i);
    }
    return face;
}

QFont toQFont(const FontChoice &font)
{
    QFont result;
    QString face = QString::fromUtf8(font.face.data(), qsizetype(font.face.size()));
    // Only a name that may have been cut is looked up: the list of
    // installed families is not free.
    if (static_cast<std::size_t>(face.size()) >= FontChoice::MaxFaceName)
        face = resolveFaceName(face, QFontDatabase::families());
    result.setFamily(face);
    if (font.height < 0) {
        result.setPixelSize(-font.height);
    } else if (font.height > 0) {
        // A cell height includes the internal leading: size the characters
        // so that ascent plus descent comes to the height asked for.
        result.setPixelSize(font.height);
        const int cell = QFontMetrics(result).height();
        if (cell > font.height)
            result.setPixelSize(std::max(1, font.height * font.height / cell));
    }
    if (font.weight > 0)
        result.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
    result.setItalic(font.italic);
    return result;
}

FontChoice fromQFont(const QFont &font, int dpi)
{
    FontChoice result;
    const auto resolved = font.resolveMask();
    if (font.pixelSize() > 0)
        result.height = -font.pixelSize();
    else if ((resolved & QFont::SizeResolved) && font.pointSizeF() > 0)
        result.height = -static_cast<int>(std::lround(font.pointSizeF() * dpi / 72.0));
    if (resolved & QFont::WeightResolved)
        result.weight = font.weight();
    result.italic = font.italic();
    result.face = shortenFaceName(font.family().toStdString());
    return result;
}

FontChoice fromQFont(const QFont &font)
{
    return fromQFont(font, defaultDpi());
}
