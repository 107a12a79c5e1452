#include "platform/LogFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {
// The pitch and family byte: pitch in the low bits, family in the high.
constexpr int FixedPitch = 1;
constexpr int FamilyRoman = 0x10, FamilySwiss = 0x20, FamilyModern = 0x30, FamilyScript = 0x40,
              FamilyDecorative = 0x50;
constexpr int QualityNonAntialiased = 3, QualityAntialiased = 4;

int DefaultDpi()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 96;
}
} // namespace

QString resolveFaceName(const QString &face, const QStringList &families)
{
    if (static_cast<std::size_t>(face.size()) < LogFont::MaxFaceName ||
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
        if (!continuation && characters++ == LogFont::MaxFaceName)
            return face.substr(0, i);
    }
    return face;
}

QFont toQFont(const LogFont &font)
{
    QFont result;
    QString face = QString::fromUtf8(font.lfFaceName.data(), qsizetype(font.lfFaceName.size()));
    // Only a name that may have been cut is looked up: the list of
    // installed families is not free.
    if (static_cast<std::size_t>(face.size()) >= LogFont::MaxFaceName)
        face = resolveFaceName(face, QFontDatabase::families());
    result.setFamily(face);
    if (font.lfHeight < 0) {
        result.setPixelSize(-font.lfHeight);
    } else if (font.lfHeight > 0) {
        // A cell height includes the internal leading: size the characters
        // so that ascent plus descent comes to the height asked for.
        result.setPixelSize(font.lfHeight);
        const int cell = QFontMetrics(result).height();
        if (cell > font.lfHeight)
            result.setPixelSize(std::max(1, font.lfHeight * font.lfHeight / cell));
    }
    if (font.lfWeight > 0)
        result.setWeight(static_cast<QFont::Weight>(std::clamp(font.lfWeight, 1, 1000)));
    result.setItalic(font.lfItalic);
    result.setUnderline(font.lfUnderline);
    result.setStrikeOut(font.lfStrikeOut);
    if (font.lfPitchAndFamily & FixedPitch)
        result.setFixedPitch(true);
    switch (font.lfPitchAndFamily & 0xF0) {
    case FamilyRoman:
        result.setStyleHint(QFont::Serif);
        break;
    case FamilySwiss:
        result.setStyleHint(QFont::SansSerif);
        break;
    case FamilyModern:
        result.setStyleHint(QFont::TypeWriter);
        break;
    case FamilyScript:
        result.setStyleHint(QFont::Cursive);
        break;
    case FamilyDecorative:
        result.setStyleHint(QFont::Decorative);
        break;
    default:
        break;
    }
    if (font.lfQuality == QualityAntialiased)
        result.setStyleStrategy(QFont::PreferAntialias);
    else if (font.lfQuality == QualityNonAntialiased)
        result.setStyleStrategy(QFont::NoAntialias);
    return result;
}

LogFont fromQFont(const QFont &font, int dpi)
{
    LogFont result;
    const auto resolved = font.resolveMask();
    if (font.pixelSize() > 0)
        result.lfHeight = -font.pixelSize();
    else if ((resolved & QFont::SizeResolved) && font.pointSizeF() > 0)
        result.lfHeight = -static_cast<int>(std::lround(font.pointSizeF() * dpi / 72.0));
    if (resolved & QFont::WeightResolved)
        result.lfWeight = font.weight();
    result.lfItalic = font.italic();
    result.lfUnderline = font.underline();
    result.lfStrikeOut = font.strikeOut();
    result.lfCharSet = LogFont::DefaultCharSet;
    if (font.fixedPitch())
        result.lfPitchAndFamily |= FixedPitch;
    switch (font.styleHint()) {
    case QFont::Serif:
        result.lfPitchAndFamily |= FamilyRoman;
        break;
    case QFont::SansSerif:
        result.lfPitchAndFamily |= FamilySwiss;
        break;
    case QFont::TypeWriter:
    case QFont::Monospace:
        result.lfPitchAndFamily |= FamilyModern;
        break;
    case QFont::Cursive:
        result.lfPitchAndFamily |= FamilyScript;
        break;
    case QFont::Decorative:
        result.lfPitchAndFamily |= FamilyDecorative;
        break;
    default:
        break;
    }
    if (font.styleStrategy() & QFont::PreferAntialias)
        result.lfQuality = QualityAntialiased;
    else if (font.styleStrategy() & QFont::NoAntialias)
        result.lfQuality = QualityNonAntialiased;
    result.lfFaceName = shortenFaceName(font.family().toStdString());
    return result;
}

LogFont fromQFont(const QFont &font)
{
    return fromQFont(font, DefaultDpi());
}
