#include "app/LogFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "log/LogStore.h"

namespace LogFiles {

QString takeAlong(const QString &oldTank, const QString &newTank)
{
    const QString from = LogStore::pathFor(oldTank);
    const QString to = LogStore::pathFor(newTank);
    if (QFileInfo(from).absoluteFilePath() == QFileInfo(to).absoluteFilePath() || !QFileInfo::exists(from))
        return {};
    auto tr = [](const char *text) { return QCoreApplication::translate("LogFiles", text); };
    if (QFileInfo::exists(to))
        return tr("The log did not go along: %1 is there already.").arg(QDir::toNativeSeparators(to));
    LogStore store(from);
    if (!store.open() || !store.copyTo(to))
        return tr("The log did not go along: %1").arg(store.message());
    return tr("The log went along to %1.").arg(QDir::toNativeSeparators(to));
}

} // namespace LogFiles
