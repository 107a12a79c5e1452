#pragma once
// The settings store of the desktop program and of reefwick-report: the
// per-user native settings of "Marrowdale Software" / "Reefwick" (on Linux
// ~/.config/Marrowdale Software/Reefwick.conf), a value "name" of section
// "section" being the key "section/name". Strings travel as UTF-8.
//
// Needs QtCore only. Reading never creates the file. Writes are held back
// until sync() (and the store's end), which replaces the file once for all
// of them, and only when one of them changes what the file holds: every
// replacement takes a lock file, a temporary file and a flush to the disk.
//
// On Linux the values are read and written as plain text (SettingsText),
// never as Qt's serialized types. A settings file that is not a regular
// file (a named pipe would stall the program in its first read), or one
// larger than any settings could make it (every write would read and
// rewrite all of it), is left untouched: every read gives its default and
// writes go nowhere, as with settings that cannot be reached. The same
// holds when QSettings' lock file beside it (".lock" appended), which every
// write takes, cannot be taken (see lockIsUnfit). A lock that another
// program holds past LockWaitMs gives the settings up for the run.

#include <QSettings>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "storage/ProfileStore.h"

class QtProfileStore : public ProfileStore {
public:
    QtProfileStore();
    // A store over the INI file at `iniPath`, for tests and tools that must
    // not touch the user's settings; `lockWaitMs` as LockWaitMs.
    explicit QtProfileStore(const QString &iniPath, int lockWaitMs = LockWaitMs);
    ~QtProfileStore() override;

    int readInt(const std::string &section, const std::string &name, int defaultValue) const override;
    std::string readString(const std::string &section, const std::string &name,
                           const std::string &defaultValue) const override;
    void writeInt(const std::string &section, const std::string &name, int value) override;
    void writeString(const std::string &section, const std::string &name, const std::string &value) override;
    SyncResult sync() override;

    QString fileName() const { return m_fileName; }
    // False when the settings file is something other than a regular file,
    // or too large (see MaxFileSize).
    bool isUsable() const { return m_settings != nullptr; }

    // The program's settings take a few hundred bytes; a file a thousand
    // times that size is something else, or settings run wild.
    static constexpr qint64 MaxFileSize = 1 << 20;
    // How long a sync waits for another program's write to end. A write
    // takes milliseconds; a lock held longer belongs to a program that
    // hangs, and waiting for it at every write would hang this one as well:
    // a sync that times out gives the settings up for the rest of the run.
    static constexpr int LockWaitMs = 2000;

    // How many times this process has replaced a settings file, for tests
    // that count what an action costs.
    static int fileReplacements();

    // True when one of `paths` exists as something other than a regular
    // file (a named pipe, a device, a folder) or as one above MaxFileSize.
    static bool anyIsUnfit(const QStringList &paths);
    // True when the lock file's path cannot be locked without waiting for
    // ever: a link (dangling, looping or not), anything but a regular file,
    // or a file this user cannot read.
    static bool lockIsUnfit(const QString &lockPath);

private:
    enum class LockState { Free, Unfit, Held };
    // Whether a write may go to QSettings now, without its sync waiting for
    // ever on the lock file.
    LockState lockState() const;
    // The value as the file holds it (SettingsText), the latest write first.
    std::optional<std::string> stored(const std::string &section, const std::string &name) const;
    void hold(const std::string &section, const std::string &name, std::string text);
    // Lets a file that the plain reader refused go, as one that is unfit.
    void dropUnreadable();

    std::unique_ptr<QSettings> m_settings;
    QString m_fileName;
    int m_lockWaitMs = LockWaitMs;
    // Written since the last sync, by key, as the file would hold them.
    std::map<QString, std::string> m_pending;
    bool m_givenUp = false;
};
