#include "platform/QtProfileStore.h"

#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QVariant>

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

// How long a write waits for another program's write to end. A write takes
// milliseconds; a lock held longer belongs to a program that hangs, and
// waiting for it would hang this one as well.
constexpr int LockWaitMs = 2000;

} // namespace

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

QtProfileStore::QtProfileStore(const QString &iniPath) : m_fileName(iniPath)
{
    if (!anyIsUnfit({iniPath, LockFileOf(iniPath)}))
        m_settings = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

QtProfileStore::~QtProfileStore() = default;

int QtProfileStore::readInt(const std::string &section, const std::string &name, int defaultValue) const
{
    if (!m_settings)
        return defaultValue;
    const QVariant value = m_settings->value(Key(section, name));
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
    const QVariant value = m_settings->value(Key(section, name));
    if (!value.isValid() || !value.canConvert<QString>())
        return defaultValue;
    return value.toString().toStdString();
}

bool QtProfileStore::mayWriteNow() const
{
    if (!m_settings)
        return false;
    // QSettings waits for its lock without a limit: a folder or a FIFO in
    // the lock file's place would never let it go (the FIFO would block its
    // open as well), nor would a program that hangs holding the lock. Each
    // write also reads the whole settings file again. Both paths are looked
    // at again, as they may have changed since the start, and the lock is
    // tried here with a limit; a write that cannot have it goes nowhere, and
    // so leaves no change behind for QSettings to sync later.
    const QString lockPath = LockFileOf(m_settings->fileName());
    if (anyIsUnfit({m_settings->fileName(), lockPath}))
        return false;
    QLockFile lock(lockPath);
    if (!lock.tryLock(LockWaitMs))
        // Only a lock held by another is waited for; a folder that takes no
        // lock file fails QSettings' write at once, as before.
        return lock.error() != QLockFile::LockFailedError;
    lock.unlock();
    return true;
}

void QtProfileStore::writeInt(const std::string &section, const std::string &name, int value)
{
    if (!mayWriteNow())
        return;
    m_settings->setValue(Key(section, name), value);
    m_settings->sync();
}

void QtProfileStore::writeString(const std::string &section, const std::string &name,
                                 const std::string &value)
{
    if (!mayWriteNow())
        return;
    m_settings->setValue(Key(section, name), QString::fromStdString(value));
    m_settings->sync();
}
