#include "platform/QtProfileStore.h"

#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QVariant>
#include <atomic>
#include <utility>

namespace {

const QString Organization = QStringLiteral("Marrowdale Software");
const QString Application = QStringLiteral("Reefwick");

QString Key(const std::string &section, const std::string &name)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(name);
}

// Every file the native store reads on this system: the user's file and the
// organisation's, in the user's and the system's configuration folders (the
// fallbacks that QSettings looks at as well).
QStringList NativeFiles()
{
    QStringList files;
#if !defined(Q_OS_WIN) && !defined(Q_OS_DARWIN)
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        files << folder + QLatin1Char('/') + Organization + QLatin1Char('/') + Application +
                     QStringLiteral(".conf");
        files << folder + QLatin1Char('/') + Organization + QStringLiteral(".conf");
    }
#endif
    return files;
}

// QSettings guards each write with this file beside the settings file.
QString LockFileOf(const QString &settingsFile)
{
    return settingsFile + QStringLiteral(".lock");
}

std::atomic<int> FileReplacements{0};

} // namespace

int QtProfileStore::fileReplacements()
{
    return FileReplacements.load();
}

bool QtProfileStore::anyIsUnfit(const QStringList &paths)
{
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.exists() && (!info.isFile() || info.size() > MaxFileSize))
            return true;
    }
    return false;
}

QtProfileStore::QtProfileStore()
{
    // QSettings reads its files as soon as it is made, so the look comes
    // first.
    const QStringList files = NativeFiles();
    if (!anyIsUnfit(files + QStringList{LockFileOf(files.value(0))}))
        m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Organization,
                                                 Application);
    m_fileName = m_settings ? m_settings->fileName() : NativeFiles().value(0);
}

QtProfileStore::QtProfileStore(const QString &iniPath, int lockWaitMs)
    : m_fileName(iniPath), m_lockWaitMs(lockWaitMs)
{
    if (!anyIsUnfit({iniPath, LockFileOf(iniPath)}))
        m_settings = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

QtProfileStore::~QtProfileStore()
{
    sync();
}

QVariant QtProfileStore::currentValue(const QString &key) const
{
    const auto held = m_pending.find(key);
    if (held != m_pending.end())
        return held->second;
    return m_settings->value(key);
}

int QtProfileStore::readInt(const std::string &section, const std::string &name, int defaultValue) const
{
    if (!m_settings)
        return defaultValue;
    const QVariant value = currentValue(Key(section, name));
    if (!value.isValid())
        return defaultValue;
    // A hand-edited value such as "abc", "2.5" or one beyond 32 bits is no
    // integer: the default stands in for it, as it would for a registry
    // value of the wrong type. The text is converted, not the variant, which
    // would wrap a large number instead of refusing it.
    bool ok = false;
    const int number = value.toString().toInt(&ok);
    return ok ? number : defaultValue;
}

std::string QtProfileStore::readString(const std::string &section, const std::string &name,
                                       const std::string &defaultValue) const
{
    if (!m_settings)
        return defaultValue;
    const QVariant value = currentValue(Key(section, name));
    if (!value.isValid() || !value.canConvert<QString>())
        return defaultValue;
    return value.toString().toStdString();
}

QtProfileStore::LockState QtProfileStore::lockState() const
{
    // QSettings waits for its lock without a limit: a folder or a FIFO in
    // the lock file's place would never let it go (the FIFO would block its
    // open as well), nor would a program that hangs holding the lock. Each
    // write also reads the whole settings file again. Both paths are looked
    // at again, as they may have changed since the start, and the lock is
    // tried here with a limit.
    const QString lockPath = LockFileOf(m_settings->fileName());
    if (anyIsUnfit({m_settings->fileName(), lockPath}))
        return LockState::Unfit;
    QLockFile lock(lockPath);
    if (!lock.tryLock(m_lockWaitMs))
        // Only a lock held by another is waited for; a folder that takes no
        // lock file fails QSettings' write at once, as before.
        return lock.error() == QLockFile::LockFailedError ? LockState::Held : LockState::Free;
    lock.unlock();
    return LockState::Free;
}

void QtProfileStore::writeInt(const std::string &section, const std::string &name, int value)
{
    if (m_settings && !m_givenUp)
        m_pending[Key(section, name)] = value;
}

void QtProfileStore::writeString(const std::string &section, const std::string &name,
                                 const std::string &value)
{
    if (m_settings && !m_givenUp)
        m_pending[Key(section, name)] = QString::fromStdString(value);
}

ProfileStore::SyncResult QtProfileStore::sync()
{
    if (m_pending.empty())
        return SyncResult::Done;
    // Whatever happens below, these writes are dealt with now: a write that
    // cannot be stored is dropped, and leaves nothing behind for QSettings
    // to store later without a limit on its wait.
    const std::map<QString, QVariant> pending = std::exchange(m_pending, {});
    switch (lockState()) {
    case LockState::Unfit:
        return SyncResult::Done;
    case LockState::Held:
        m_givenUp = true;
        return SyncResult::GivenUp;
    case LockState::Free:
        break;
    }
    // Takes what another program has stored since, so that a value that is
    // already there costs no replacement of the file.
    m_settings->sync();
    bool changed = false;
    for (const auto &[key, value] : pending) {
        const QVariant stored = m_settings->value(key);
        if (stored.isValid() && stored.toString() == value.toString())
            continue;
        m_settings->setValue(key, value);
        changed = true;
    }
    if (changed) {
        m_settings->sync();
        if (m_settings->status() == QSettings::NoError)
            ++FileReplacements;
    }
    return SyncResult::Done;
}
