#pragma once
// The settings store of the desktop program and of reefwick-report: the
// per-user native settings of "Marrowdale Software" / "Reefwick" (on Linux
// ~/.config/Marrowdale Software/Reefwick.conf), a value "name" of section
// "section" being the key "section/name". Strings travel as UTF-8.
//
// Needs QtCore only. Reading never creates the file; each write is flushed
// at once, as the registry would keep it, so a run that ends abruptly loses
// nothing that was written. A settings file that is not a regular file (a
// named pipe would stall the program in its first read), or one larger than
// any settings could make it (every write would read and rewrite all of
// it), is left untouched: every read gives its default and writes go
// nowhere, as with settings that cannot be reached. The same holds for
// QSettings' lock file beside it (".lock" appended), which every write
// waits for.

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

#include "storage/ProfileStore.h"

class QtProfileStore : public ProfileStore {
public:
    QtProfileStore();
    // A store over the INI file at `iniPath`, for tests and tools that must
    // not touch the user's settings.
    explicit QtProfileStore(const QString &iniPath);
    ~QtProfileStore() override;

    int readInt(const std::string &section, const std::string &name, int defaultValue) const override;
    std::string readString(const std::string &section, const std::string &name,
                           const std::string &defaultValue) const override;
    void writeInt(const std::string &section, const std::string &name, int value) override;
    void writeString(const std::string &section, const std::string &name, const std::string &value) override;

    QString fileName() const { return m_fileName; }
    // False when the settings file is something other than a regular file,
    // or too large (see MaxFileSize).
    bool isUsable() const { return m_settings != nullptr; }

    // The program's settings take a few hundred bytes; a file a thousand
    // times that size is something else, or settings run wild.
    static constexpr qint64 MaxFileSize = 1 << 20;

    // True when one of `paths` exists as something other than a regular
    // file (a named pipe, a device, a folder) or as one above MaxFileSize.
    static bool anyIsUnfit(const QStringList &paths);

private:
    // Whether a write may go to QSettings now, without its sync waiting for
    // ever on the lock file.
    bool mayWriteNow() const;

    std::unique_ptr<QSettings> m_settings;
    QString m_fileName;
};
