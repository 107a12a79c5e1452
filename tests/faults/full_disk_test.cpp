// A save that the disk refuses part way: the earlier file stays byte for
// byte, nothing half-written is left beside it, the user is told, and the
// tank keeps its changes until a later save succeeds.
//
// Two ways for the disk to give out: a tiny file system that is full (a
// tmpfs, mounted inside the private mount namespace that private_mounts.sh
// gives this process), and a file-size limit that stops the write after a
// few bytes, which needs no privileges and so runs everywhere.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

#include "CaseTable.h"
#include "SampleTanks.h"
#include "ScopedFileSizeLimit.h"
#include "SettingsNames.h"
#include "UiFixture.h"
#include "app/MainWindow.h"
#include "app/TankFormView.h"
#include "sheet/TankSheet.h"
#include "storage/TankFile.h"

namespace {

using CaseTable::PrintTo;

enum class Fault { FullFileSystem, FileSizeLimit };

struct FaultCase {
    const char *name;
    Fault fault;
};

class FullDiskTest : public UiFixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        profile.writeInt(SettingsKey::TipSection, SettingsKey::TipStartUp, 1);
        WriteDataFile(QStringLiteral("quickpick.csv"), {});
        m_folder = PathOf(QStringLiteral("tanks"));
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }

    void TearDown() override
    {
        LiftFault();
        if (m_mounted)
            ::umount2(m_folder.toLocal8Bit().constData(), MNT_DETACH);
        UiFixture::TearDown();
    }

    // The tank folder becomes a file system of 64 KiB. False when this
    // process may not mount (no private namespace).
    bool MountTinyFileSystem()
    {
        if (!std::getenv("REEFWICK_PRIVATE_MOUNTS"))
            return false;
        m_mounted = ::mount("tmpfs", m_folder.toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            "size=64k,mode=0755") == 0;
        return m_mounted;
    }

    // Fills the rest of the tank folder's file system to the last byte.
    void FillFileSystem() const
    {
        const QByteArray filler = QDir(m_folder).filePath(QStringLiteral("filler")).toLocal8Bit();
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        ssize_t written = 0;
        while ((written = ::write(fd, block.data(), block.size())) > 0) {
        }
        const int error = errno;
        ::close(fd);
        ASSERT_EQ(error, ENOSPC);
        // What does not fill a whole block is taken by single bytes.
        const int byteFd = ::open(filler.constData(), O_WRONLY | O_APPEND);
        while (::write(byteFd, "x", 1) == 1) {
        }
        ::close(byteFd);
    }

    void ImposeFault(Fault fault)
    {
        if (fault == Fault::FullFileSystem) {
            FillFileSystem();
            return;
        }
        // The header and a few values, not twelve lines.
        m_sizeLimit.emplace(40);
        ASSERT_TRUE(m_sizeLimit->limited());
    }

    void LiftFault()
    {
        m_sizeLimit.reset();
        QFile::remove(QDir(m_folder).filePath(QStringLiteral("filler")));
    }

    // The program started with the tank file on its command line.
    void Start(const QString &tankPath)
    {
        ASSERT_TRUE(app->start({tankPath}));
        ASSERT_NE(app->mainWindow(), nullptr);
        form = app->mainWindow()->form();
        ASSERT_TRUE(form->hasFile());
    }

    // The user types a new water temperature on the Temperature page.
    void TypeWaterTemperature(const QString &text) const
    {
        ASSERT_TRUE(form->sheet()->setActivePage(3));
        auto *edit = form->sheet()->findChild<QLineEdit *>(QStringLiteral("editWater"));
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QByteArray Contents(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList TankFolder() const { return QDir(m_folder).entryList(QDir::Files | QDir::Hidden); }

    void ExpectOneSaveError()
    {
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Error saving file!"));
        EXPECT_EQ(desktop.messages[0].icon, Desktop::Icon::Exclamation);
        EXPECT_EQ(desktop.messages[0].buttons, Desktop::Buttons::Ok);
        desktop.messages.clear();
    }

    QString m_folder;
    TankFormView *form = nullptr;

private:
    bool m_mounted = false;
    std::optional<ScopedFileSizeLimit> m_sizeLimit;
};

TEST_P(FullDiskTest, FailedSaveKeepsTheEarlierFileAndTheChanges)
{
    const FaultCase &c = GetParam();
    if (c.fault == Fault::FullFileSystem && !MountTinyFileSystem())
        GTEST_SKIP() << "no private mount namespace: run through private_mounts.sh";

    const QByteArray earlier = QByteArray::fromStdString(TankFile::format(Samples::Rectangular()));
    const QString tankPath = QDir(m_folder).filePath(QStringLiteral("Reef.rwk"));
    {
        QFile file(tankPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(earlier), earlier.size());
    }
    Start(tankPath);
    TypeWaterTemperature(QStringLiteral("78"));
    ASSERT_TRUE(app->document().isModified());

    ImposeFault(c.fault);
    const QStringList before = TankFolder();

    // Save over the tank's own file.
    EXPECT_FALSE(form->saveTank());
    ExpectOneSaveError();
    EXPECT_TRUE(app->document().isModified());
    EXPECT_TRUE(form->hasFile());
    EXPECT_TRUE(form->saveAction()->isEnabled());
    EXPECT_EQ(Contents(tankPath), earlier);
    EXPECT_EQ(TankFolder(), before) << "a half-written file was left behind";

    // Save As a new name on the same disk: no file of that name appears.
    const QString copyPath = QDir(m_folder).filePath(QStringLiteral("Copy.rwk"));
    desktop.saveNames.push_back(copyPath);
    EXPECT_FALSE(form->saveTankAs());
    ExpectOneSaveError();
    EXPECT_FALSE(QFile::exists(copyPath));
    EXPECT_EQ(Contents(tankPath), earlier);
    EXPECT_EQ(TankFolder(), before);
    EXPECT_TRUE(app->document().isModified());
    EXPECT_EQ(app->mainWindow()->windowTitle(), QStringLiteral("Reefwick - [Copy]"));

    // Once there is room again, Save writes the changes that were kept.
    LiftFault();
    EXPECT_TRUE(form->saveTank());
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(app->document().isModified());
    Tank saved;
    ASSERT_EQ(TankFile::read(copyPath.toStdString(), saved), TankFile::ReadResult::Ok);
    EXPECT_NEAR(saved.waterTemp, 25.555556, 1e-6);
    EXPECT_EQ(Contents(tankPath), earlier);
}

const FaultCase FaultCases[] = {
    {"FullFileSystem", Fault::FullFileSystem},
    {"FileSizeLimit", Fault::FileSizeLimit},
};

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskTest, ::testing::ValuesIn(FaultCases), CaseTable::Name());

} // namespace
