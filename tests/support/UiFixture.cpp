#include "UiFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

void UiFixture::SetUp()
{
    ASSERT_TRUE(m_workDir.isValid());
    ASSERT_TRUE(m_homeDir.isValid());
    // Qt's test mode keeps the user's data folder under the home folder
    // (~/.qttest/share), and the system's folders come from XDG_DATA_DIRS,
    // which without a value of its own would be /usr/local/share and
    // /usr/share: both are pinned to this test's folders. XDG_DATA_HOME
    // counts for a program the test starts outside test mode.
    m_home.emplace("HOME", QFile::encodeName(m_homeDir.path()));
    m_dataHome.emplace("XDG_DATA_HOME",
                       QFile::encodeName(m_homeDir.filePath(QStringLiteral(".local/share"))));
    m_dataDirs.emplace("XDG_DATA_DIRS", QFile::encodeName(m_homeDir.filePath(QStringLiteral("system-data"))));
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(m_workDir.path());
    app = std::make_unique<ReefwickApp>(profile, desktop);
}

void UiFixture::TearDown()
{
    app.reset();
    QCoreApplication::processEvents();
    QDir::setCurrent(m_previousDir);
    m_dataDirs.reset();
    m_dataHome.reset();
    m_home.reset();
}

void UiFixture::WriteFile(const QString &name, const QByteArray &contents) const
{
    QFile file(m_workDir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
}

QString UiFixture::DataPathOf(const QString &name) const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/reefwick/") + name;
}

void UiFixture::WriteDataFile(const QString &name, const QByteArray &contents) const
{
    const QString path = DataPathOf(name);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
}
