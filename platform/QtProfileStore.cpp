#include "platform/QtProfileStore.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QVariant>
#include <atomic>
#include <utility>

#include "storage/SettingsText.h"

namespace {

const QString Organization = QStringLiteral("Marrowdale Software");
const QString Application = QStringLiteral("Reefwick");

QString settingsKey(const std::string &section, const std::string &name)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(name);
}

// Every file the native store reads on this system: the user's file and the
// organisation's, in the user's and the system's configuration folders (the
// fallbacks that QSettings looks at as well).
QStringList nativeFiles()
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
QString lockFileOf(const QString &settingsFile)
{
    return settingsFile + QStringLiteral(".lock");
}

std::atomic<int> FileReplacements{0};

// QSettings' own INI reader turns a value such as "@Variant(...)" into the
// Qt type it names, reading a length from the text and allocating as much:
// a hand-edited value made it ask for 55 GB. These functions keep every
// value as the text the file holds (a QByteArray in the map, decoded only
// by SettingsText), in the same INI layout, so QSettings still finds the
// files, takes their lock and replaces them safely, and never parses one.
// A file they refuse leaves QSettings in a FormatError, after which the
// store writes nothing: QSettings would write its own values alone over
// the file.
bool readPlainValues(QIODevice &device, QSettings::SettingsMap &map)
{
    // The store looks at the size before QSettings reads; a file that grew
    // in between is read no further than that limit.
    const QByteArray text = device.read(QtProfileStore::MaxFileSize + 1);
    if (text.size() > QtProfileStore::MaxFileSize)
        return false;
    const std::optional<SettingsText::Values> values =
        SettingsText::parse(std::string_view(text.constData(), std::size_t(text.size())));
    if (!values)
        return false;
    for (const auto &[key, value] : *values)
        map.insert(QString::fromStdString(key), QByteArray::fromStdString(value));
    return true;
}

bool writePlainValues(QIODevice &device, const QSettings::SettingsMap &map)
{
    SettingsText::Values values;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariant &value = it.value();
        values[it.key().toStdString()] = value.typeId() == QMetaType::QByteArray
                                             ? value.toByteArray().toStdString()
                                             : SettingsText::encodeString(value.toString().toStdString());
    }
    const std::string text = SettingsText::format(values);
    return device.write(text.data(), qint64(text.size())) == qint64(text.size());
}

QSettings::Format plainFormat()
{
    // The native format's files on Linux end in ".conf".
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), readPlainValues, writePlainValues);
    return format;
}

// A value as the file holds it, or nothing for an absent one. The registry
// on Windows keeps typed values, which QSettings gives as they are.
std::optional<std::string> storedText(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray().toStdString();
    if (value.typeId() == QMetaType::Int)
        return SettingsText::encodeInt(value.toInt());
    if (value.typeId() == QMetaType::QString)
        return SettingsText::encodeString(value.toString().toStdString());
    return std::nullopt;
}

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

bool QtProfileStore::lockIsUnfit(const QString &lockPath)
{
    // QSettings never leaves a link there, and a lock file under a link
    // cannot be taken: it is there already (so QLockFile waits for it to go
    // stale), and when it dangles or loops its owner cannot be read either.
    // A lock file this user cannot read belongs to someone else, who may
    // well hold it for ever.
    const QFileInfo info(lockPath);
    if (info.isSymLink())
        return true;
    if (!info.exists())
        return false;
    if (!info.isFile() || info.size() > MaxFileSize)
        return true;
    QFile lock(lockPath);
    return !lock.open(QIODevice::ReadOnly);
}

QtProfileStore::QtProfileStore()
{
    // QSettings reads its files as soon as it is made, so the look comes
    // first.
    const QStringList files = nativeFiles();
    if (!anyIsUnfit(files) && !lockIsUnfit(lockFileOf(files.value(0)))) {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
        m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Organization,
                                                 Application);
#else
        m_settings =
            std::make_unique<QSettings>(plainFormat(), QSettings::UserScope, Organization, Application);
#endif
    }
    dropUnreadable();
    m_fileName = m_settings ? m_settings->fileName() : nativeFiles().value(0);
}

QtProfileStore::QtProfileStore(const QString &iniPath, int lockWaitMs)
    : m_fileName(iniPath), m_lockWaitMs(lockWaitMs)
{
    if (!anyIsUnfit({iniPath}) && !lockIsUnfit(lockFileOf(iniPath)))
        m_settings = std::make_unique<QSettings>(iniPath, plainFormat());
    dropUnreadable();
}

void QtProfileStore::dropUnreadable()
{
    if (m_settings && m_settings->status() == QSettings::FormatError)
        m_settings.reset();
}

QtProfileStore::~QtProfileStore()
{
    sync();
}

std::optional<std::string> QtProfileStore::stored(const std::string &section, const std::string &name) const
{
    if (!m_settings)
        return std::nullopt;
    const QString key = settingsKey(section, name);
    const auto held = m_pending.find(key);
    if (held != m_pending.end())
        return held->second;
    return storedText(m_settings->value(key));
}

int QtProfileStore::readInt(const std::string &section, const std::string &name, int defaultValue) const
{
    // A hand-edited value such as "abc", "2.5" or one beyond 32 bits is no
    // integer: the default stands in for it, as it would for a registry
    // value of the wrong type.
    const std::optional<std::string> text = stored(section, name);
    const std::optional<int> number = text ? SettingsText::decodeInt(*text) : std::nullopt;
    return number.value_or(defaultValue);
}

std::string QtProfileStore::readString(const std::string &section, const std::string &name,
                                       const std::string &defaultValue) const
{
    const std::optional<std::string> text = stored(section, name);
    const std::optional<std::string> value = text ? SettingsText::decodeString(*text) : std::nullopt;
    return value.value_or(defaultValue);
}

QtProfileStore::LockState QtProfileStore::lockState() const
{
    // QSettings waits for its lock without a limit: a folder or a FIFO in
    // the lock file's place would never let it go (the FIFO would block its
    // open as well), nor would a program that hangs holding the lock. Each
    // write also reads the whole settings file again. Both paths are looked
    // at again, as they may have changed since the start, and the lock is
    // tried here with a limit.
    const QString lockPath = lockFileOf(m_settings->fileName());
    if (anyIsUnfit({m_settings->fileName()}) || lockIsUnfit(lockPath))
        return LockState::Unfit;
    // No lock file: no one is writing, and QSettings takes it at once.
    // Taking it here as well would cost one more flush to the disk.
    if (!QFileInfo::exists(lockPath))
        return LockState::Free;
    QLockFile lock(lockPath);
    if (!lock.tryLock(m_lockWaitMs))
        // Only a lock held by another is waited for; a folder that takes no
        // lock file fails QSettings' write at once, as before.
        return lock.error() == QLockFile::LockFailedError ? LockState::Held : LockState::Free;
    lock.unlock();
    return LockState::Free;
}

void QtProfileStore::hold(const std::string &section, const std::string &name, std::string text)
{
    if (m_settings && !m_givenUp)
        m_pending[settingsKey(section, name)] = std::move(text);
}

void QtProfileStore::writeInt(const std::string &section, const std::string &name, int value)
{
    hold(section, name, SettingsText::encodeInt(value));
}

void QtProfileStore::writeString(const std::string &section, const std::string &name,
                                 const std::string &value)
{
    hold(section, name, SettingsText::encodeString(value));
}

ProfileStore::SyncResult QtProfileStore::sync()
{
    if (m_pending.empty())
        return SyncResult::Done;
    // Whatever happens below, these writes are dealt with now: a write that
    // cannot be stored is dropped, and leaves nothing behind for QSettings
    // to store later without a limit on its wait.
    const std::map<QString, std::string> pending = std::exchange(m_pending, {});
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
    if (m_settings->status() == QSettings::FormatError)
        return SyncResult::Done;
    bool changed = false;
    for (const auto &[key, text] : pending) {
        if (storedText(m_settings->value(key)) == text)
            continue;
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
        // The registry and property lists keep typed values of their own.
        const std::optional<int> number = SettingsText::decodeInt(text);
        m_settings->setValue(
            key, number && SettingsText::encodeInt(*number) == text
                     ? QVariant(*number)
                     : QVariant(QString::fromStdString(SettingsText::decodeString(text).value_or(""))));
#else
        m_settings->setValue(key, QByteArray::fromStdString(text));
#endif
        changed = true;
    }
    if (changed) {
        m_settings->sync();
        if (m_settings->status() == QSettings::NoError)
            ++FileReplacements;
    }
    return SyncResult::Done;
}
