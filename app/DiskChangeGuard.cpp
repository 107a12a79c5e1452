#include "app/DiskChangeGuard.h"

#include "platform/Desktop.h"
#include "platform/FileText.h"

void DiskChangeGuard::remember(const QString &path)
{
    m_path = path;
    m_stamp = OsFile::stampOf(FileText::localPath(path));
}

void DiskChangeGuard::restore(const QString &path, const std::optional<OsFile::FileStamp> &stamp)
{
    m_path = path;
    m_stamp = stamp;
}

bool DiskChangeGuard::changedOnDisk(const QString &path) const
{
    if (path != m_path || !m_stamp)
        return false;
    const std::optional<OsFile::FileStamp> now = OsFile::stampOf(FileText::localPath(path));
    return now && *now != *m_stamp;
}

bool DiskChangeGuard::mayOverwrite(Desktop &desktop, QWidget *owner, const QString &path,
                                   const QString &fileName) const
{
    if (!changedOnDisk(path))
        return true;
    return desktop.messageBox(owner, tr(ChangedMessage).arg(fileName), Desktop::Icon::Exclamation,
                              Desktop::Buttons::OkCancel) == Desktop::Answer::Ok;
}
