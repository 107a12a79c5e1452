#include "app/TankFileNames.h"

#include <algorithm>

namespace {
int LastSeparator(const QString &path)
{
#ifdef Q_OS_WIN
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
#else
    // A backslash is an ordinary character in a Linux file name.
    return path.lastIndexOf(QLatin1Char('/'));
#endif
}

QString FileNamePart(const QString &path)
{
    return path.mid(LastSeparator(path) + 1);
}
} // namespace

TankFileNames TankFileNames::forNewTank()
{
    TankFileNames names;
    names.title = QStringLiteral("Untitled");
    names.fileName = names.title + QStringLiteral(".rwk");
    names.path = names.fileName;
    return names;
}

TankFileNames TankFileNames::fromCommandLine(const QString &commandLine)
{
    TankFileNames names;
    names.path = commandLine;
    if (names.path.startsWith(QLatin1Char('"')))
        names.path.remove(0, 1);
    if (names.path.endsWith(QLatin1Char('"')))
        names.path.chop(1);
    names.fileName = FileNamePart(names.path);
    names.title = names.fileName;
    if (names.title.right(4).toUpper() == QLatin1String(".RWK"))
        names.title.chop(4);
    return names;
}

TankFileNames TankFileNames::fromChosenPath(const QString &path)
{
    TankFileNames names;
    names.path = path;
    names.fileName = FileNamePart(path);
    const int point = names.fileName.lastIndexOf(QLatin1Char('.'));
    names.title = point >= 0 ? names.fileName.left(point) : names.fileName;
    return names;
}

QString withDefaultExtension(const QString &path)
{
    if (FileNamePart(path).contains(QLatin1Char('.')))
        return path;
    return path + QStringLiteral(".RWK");
}
