#include "UiFixture.h"

#include <QCoreApplication>
#include <QFile>

void UiFixture::SetUp()
{
    ASSERT_TRUE(m_workDir.isValid());
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(m_workDir.path());
    app = std::make_unique<ReefwickApp>(profile, desktop);
}

void UiFixture::TearDown()
{
    app.reset();
    QCoreApplication::processEvents();
    QDir::setCurrent(m_previousDir);
}

void UiFixture::WriteFile(const QString &name, const QByteArray &contents) const
{
    QFile file(m_workDir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
}
