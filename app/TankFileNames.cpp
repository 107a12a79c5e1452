#include "app/TankFileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/FileText.h"

namespace {
int lastSeparator(const QString &path)
{
#ifdef Q_OS_WIN
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
#else
    // A backslash is an ordinary character in a Linux file name.
    return path.lastIndexOf(QLatin1Char('/'));
#endif
}

QString fileNamePart(const QString &path)
{
    return path.mid(lastSeparator(path) + 1);
}

// Listing is tried rather than the permission bits asked: a privileged user
// passes every access() test, yet some folders (another process's
// /proc/<pid>/map_files) still refuse to be listed.
bool canList(const QString &folder)
{
    std::error_code error;
    std::filesystem::directory_iterator listing(FileText::localPath(folder), error);
    return !error;
}
} // namespace

TankFileNames TankFileNames::forNewTank()
{
    TankFileNames names;
    names.title = QCoreApplication::translate("TankFileNames", "Untitled");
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
    names.fileName = fileNamePart(names.path);
    names.title = names.fileName;
    if (names.title.right(4).toUpper() == QLatin1String(".RWK"))
        names.title.chop(4);
    return names;
}

TankFileNames TankFileNames::fromChosenPath(const QString &path)
{
    TankFileNames names;
    names.path = path;
    names.fileName = fileNamePart(path);
    const int point = names.fileName.lastIndexOf(QLatin1Char('.'));
    names.title = point >= 0 ? names.fileName.left(point) : names.fileName;
    return names;
}

QString withDefaultExtension(const QString &path)
{
    if (fileNamePart(path).contains(QLatin1Char('.')))
        return path;
    return path + QStringLiteral(".RWK");
}

QString firstUsableFolder(const QStringList &candidates, bool forSaving, const QString &fallback)
{
    for (const QString &folder : candidates) {
        if (folder.isEmpty())
            continue;
        const QFileInfo info(folder);
        if (info.isDir() && (!forSaving || info.isWritable()) && canList(folder))
            return QDir::cleanPath(info.absoluteFilePath());
    }
    return fallback;
}

QString workingFolderForTanks()
{
    // Compared as the folders they are, so that a home reached through a
    // link (or "/" written another way) is still recognised.
    const QFileInfo working(QDir::currentPath());
    const QString folder = working.canonicalFilePath();
    if (folder.isEmpty() || !working.isDir() || !working.isWritable())
        return {};
    if (folder == QDir::rootPath() || folder == QFileInfo(QDir::homePath()).canonicalFilePath())
        return {};
    return folder;
}
