#pragma once
// What the open tank's file was on disk when this program last read or
// wrote it, so that Save notices a change made meanwhile by someone else
// (another copy of the program, an editor, a sync tool) and asks before it
// overwrites that change. The form view tells it each read and write; Save
// asks it before it writes.

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "storage/OsFile.h"

class Desktop;
class QWidget;

class DiskChangeGuard {
    Q_DECLARE_TR_FUNCTIONS(DiskChangeGuard)
public:
    static inline const char *const ChangedMessage = QT_TRANSLATE_NOOP(
        "DiskChangeGuard", "%1 has been changed on disk since it was opened or saved, perhaps by another "
                           "copy of Reefwick.\n\nOverwrite it with this tank?");

    // The file at `path` is as this program read or wrote it just now.
    void remember(const QString &path);
    // The file at `path` was as `stamp` says when this tank was last read
    // or written (by the copy whose recovery file is restored); none for a
    // file that did not exist.
    void restore(const QString &path, const std::optional<OsFile::FileStamp> &stamp);
    const QString &path() const { return m_path; }
    const std::optional<OsFile::FileStamp> &stamp() const { return m_stamp; }
    // Whether the file at `path` is no longer the one remembered: another
    // file in its place, another length or another time of its last write.
    // A file that is gone is no change to overwrite; a path other than the
    // remembered one has nothing to compare with.
    bool changedOnDisk(const QString &path) const;

    // True when `path` may be written: unchanged since, or the user agreed
    // to overwrite the change (named `fileName` in the question). Cancel
    // gives false, and the tank stays open and unsaved.
    bool mayOverwrite(Desktop &desktop, QWidget *owner, const QString &path, const QString &fileName) const;

private:
    QString m_path;
    std::optional<OsFile::FileStamp> m_stamp;
};
