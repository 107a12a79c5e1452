#include "platform/QtProfileStore.h"

#include <QVariant>

namespace {

QString Key(const std::string &section, const std::string &name)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(name);
}

} // namespace

QtProfileStore::QtProfileStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Marrowdale Software"),
                 QStringLiteral("Reefwick"))
{
}

QtProfileStore::QtProfileStore(const QString &iniPath) : m_settings(iniPath, QSettings::IniFormat) {}

int QtProfileStore::ReadInt(const std::string &section, const std::string &name, int defaultValue) const
{
    const QVariant value = m_settings.value(Key(section, name));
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

std::string QtProfileStore::ReadString(const std::string &section, const std::string &name,
                                       const std::string &defaultValue) const
{
    const QVariant value = m_settings.value(Key(section, name));
    if (!value.isValid() || !value.canConvert<QString>())
        return defaultValue;
    return value.toString().toStdString();
}

void QtProfileStore::WriteInt(const std::string &section, const std::string &name, int value)
{
    m_settings.setValue(Key(section, name), value);
    m_settings.sync();
}

void QtProfileStore::WriteString(const std::string &section, const std::string &name,
                                 const std::string &value)
{
    m_settings.setValue(Key(section, name), QString::fromStdString(value));
    m_settings.sync();
}
