#include "platform/QtProfileStore.h"

#include <QFileInfo>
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

} // namespace

bool QtProfileStore::anyIsNotAFile(const QStringList &paths)
{
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.exists() && !info.isFile())
            return true;
    }
    return false;
}

QtProfileStore::QtProfileStore()
{
    // QSettings reads its files as soon as it is made, so the look comes
    // first.
    if (!anyIsNotAFile(NativeFiles()))
        m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Organization,
                                                 Application);
    m_fileName = m_settings ? m_settings->fileName() : NativeFiles().value(0);
}

QtProfileStore::QtProfileStore(const QString &iniPath) : m_fileName(iniPath)
{
    if (!anyIsNotAFile({iniPath}))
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

void QtProfileStore::writeInt(const std::string &section, const std::string &name, int value)
{
    if (!m_settings)
        return;
    m_settings->setValue(Key(section, name), value);
    m_settings->sync();
}

void QtProfileStore::writeString(const std::string &section, const std::string &name,
                                 const std::string &value)
{
    if (!m_settings)
        return;
    m_settings->setValue(Key(section, name), QString::fromStdString(value));
    m_settings->sync();
}
