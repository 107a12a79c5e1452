// Start-up in a hostile place: a settings folder that cannot be written, and
// "quickpick.csv" and "tips.txt" that are damaged. The program must start
// every time, as a first run where nothing can be kept, and a bad data file
// may cost its entries but never the start.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "CaseTable.h"
#include "DialogWatch.h"
#include "UiFixture.h"
#include "app/MainWindow.h"
#include "app/TankFormView.h"
#include "app/TipDialog.h"
#include "platform/QtProfileStore.h"
#include "sheet/TankSheet.h"

namespace {

using CaseTable::PrintTo;

class StartupFaultsTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // A reader that loops for ever would hang the suite; this ends it.
        ::alarm(120);
    }

    void TearDown() override
    {
        m_tips.reset();
        UiFixture::TearDown();
        ::alarm(0);
    }

    // Answers the Tip of the Day as a user who has read enough: a few more
    // tips, then the check box cleared and "&Close".
    void AnswerTips()
    {
        m_tips.emplace(QStringLiteral("tipDialog"), [this](QDialog &shown) {
            auto *dialog = qobject_cast<TipDialog *>(&shown);
            ASSERT_NE(dialog, nullptr);
            ++tipsShown;
            longestTip = std::max(longestTip, dialog->tipText().size());
            auto *next = dialog->findChild<QPushButton *>(QStringLiteral("btnNextTip"));
            for (int i = 0; next && next->isEnabled() && i < 3; ++i) {
                next->click();
                longestTip = std::max(longestTip, dialog->tipText().size());
            }
            dialog->findChild<QCheckBox *>(QStringLiteral("chkStartup"))->setChecked(false);
            dialog->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
        });
    }

    int tipsShown = 0;
    size_t longestTip = 0;

private:
    std::optional<ExpectDialog> m_tips;
};

// --- a settings folder that cannot be written ------------------------------

// The lock file is the one QSettings takes beside the settings file for
// each write; a folder there made it spin and a FIFO blocked its open, both
// for ever. A settings file of many megabytes made every write read and
// rewrite all of it.
enum class Blocker {
    FolderIsAFile,
    SettingsFileIsAFolder,
    LockFileIsAFolder,
    LockFileIsAFifo,
    SettingsFileIsTooLarge
};

struct SettingsCase {
    const char *name;
    Blocker blocker;
};

// Settings a byte over a mebibyte whose units, were they read, would not be
// the first run's, and whose tip would not come up.
QByteArray TooLargeSettings()
{
    const QByteArray settings = "[Settings]\nUnit_Length=3\nUnit_Volume=0\n\n[Tip]\nStartUp=1\n;";
    return settings + QByteArray(1048577 - settings.size() - 1, 'x') + '\n';
}

class UnwritableSettingsTest : public StartupFaultsTest,
                               public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(UnwritableSettingsTest, EveryStartIsAFirstRun)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString config = home.filePath(QStringLiteral("config"));
    const QString iniPath = config + QStringLiteral("/Marrowdale Software/Reefwick.conf");
    const QString lockPath = iniPath + QStringLiteral(".lock");
    switch (GetParam().blocker) {
    case Blocker::FolderIsAFile: {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        break;
    }
    case Blocker::SettingsFileIsAFolder:
        ASSERT_TRUE(QDir().mkpath(iniPath));
        break;
    case Blocker::LockFileIsAFolder:
        ASSERT_TRUE(QDir().mkpath(lockPath));
        break;
    case Blocker::LockFileIsAFifo:
        ASSERT_TRUE(QDir().mkpath(QFileInfo(lockPath).path()));
        ASSERT_EQ(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
        break;
    case Blocker::SettingsFileIsTooLarge: {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(iniPath).path()));
        QFile file(iniPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TooLargeSettings());
        break;
    }
    }
    WriteDataFile(QStringLiteral("quickpick.csv"), {});
    WriteDataFile(QStringLiteral("tips.txt"), "Measure the tank on the inside.\n");
    AnswerTips();
    app.reset();

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        // The program's own store; on Linux its native format is this very
        // INI file, here at a path where it can never be made.
        QtProfileStore store(iniPath);
        ReefwickApp run(store, desktop);
        ASSERT_TRUE(run.start({}));
        EXPECT_EQ(tipsShown, start) << "the tip was switched off, but that could not be kept";
        const UnitChoice &chosen = run.preferences().units();
        const std::vector<int> units = {chosen.length, chosen.volume, chosen.mass,
                                        chosen.weight, chosen.heat,   chosen.temperature};
        EXPECT_EQ(units, (std::vector<int>{2, 5, 2, 2, 1, 1}));
        EXPECT_FALSE(run.preferences().outputWindowWanted());
        EXPECT_TRUE(desktop.messages.empty());

        // What the user chooses lasts for the run only.
        run.preferences().setUnits({3, 0, 0, 0, 0, 0});
        EXPECT_EQ(run.preferences().units().length, 3);
        run.toggleOutputWindow();
        run.preferences().saveOutputWindow();
    }
    switch (GetParam().blocker) {
    case Blocker::FolderIsAFile:
        EXPECT_TRUE(QFileInfo(config).isFile());
        break;
    case Blocker::SettingsFileIsAFolder:
        EXPECT_TRUE(QDir(iniPath).isEmpty());
        break;
    case Blocker::LockFileIsAFolder:
    case Blocker::LockFileIsAFifo:
        EXPECT_FALSE(QFileInfo::exists(iniPath)) << "nothing may be written";
        EXPECT_EQ(QFileInfo(lockPath).isDir(), GetParam().blocker == Blocker::LockFileIsAFolder);
        EXPECT_FALSE(QFileInfo(lockPath).isFile());
        break;
    case Blocker::SettingsFileIsTooLarge: {
        QFile file(iniPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == TooLargeSettings()) << "the settings file was changed";
        EXPECT_FALSE(QFileInfo::exists(lockPath));
        break;
    }
    }
}

const SettingsCase SettingsCases[] = {
    {"FolderIsARegularFile", Blocker::FolderIsAFile},
    {"SettingsFileIsAFolder", Blocker::SettingsFileIsAFolder},
    {"LockFileIsAFolder", Blocker::LockFileIsAFolder},
    {"LockFileIsAFifo", Blocker::LockFileIsAFifo},
    {"SettingsFileIsTooLarge", Blocker::SettingsFileIsTooLarge},
};

INSTANTIATE_TEST_SUITE_P(Blockers, UnwritableSettingsTest, ::testing::ValuesIn(SettingsCases),
                         CaseTable::Name());

// --- damaged data files ----------------------------------------------------

QByteArray Garbage(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

struct DamageCase {
    const char *name;
    QByteArray quickPicks;
    QByteArray tips;
    int picks; // entries expected in the catalogue; -1 when any number will do
};

class DamagedFilesTest : public StartupFaultsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFilesTest, StartUpSurvives)
{
    const DamageCase &c = GetParam();
    WriteDataFile(QStringLiteral("quickpick.csv"), c.quickPicks);
    WriteDataFile(QStringLiteral("tips.txt"), c.tips);
    AnswerTips();

    ASSERT_TRUE(app->start({}));
    ASSERT_NE(app->mainWindow(), nullptr);
    EXPECT_TRUE(app->mainWindow()->isVisible());
    EXPECT_EQ(tipsShown, 1);
    // A tip is one piece of a line: at most 999 characters and its line end.
    EXPECT_LE(longestTip, 1000u);
    // Both files could be opened, so start-up has nothing to tell.
    EXPECT_TRUE(desktop.messages.empty()) << desktop.MessageTexts().join(QLatin1Char('|')).toStdString();

    if (c.picks >= 0) {
        EXPECT_EQ(app->quickPicks().size(), static_cast<size_t>(c.picks));
    }
    for (const QuickPick &pick : app->quickPicks()) {
        EXPECT_GE(pick.shape(), 0);
        EXPECT_FALSE(pick.name().empty());
        EXPECT_GE(pick.length(), 0.0);
        EXPECT_GE(pick.width(), 0.0);
        EXPECT_GE(pick.height(), 0.0);
        EXPECT_GT(pick.wallThickness(), 0.0);
    }

    // Whatever was accepted can be listed and picked on the Geometry page.
    TankFormView *form = app->mainWindow()->form();
    form->newTank();
    ASSERT_TRUE(form->sheet()->setActivePage(1));
    auto *list = form->sheet()->findChild<QComboBox *>(QStringLiteral("quickPick"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), static_cast<int>(app->quickPicks().size()) + 1);
    if (list->count() > 1)
        list->setCurrentIndex(list->count() - 1);
}

const QByteArray LongName(200000, 'N');

const DamageCase DamageCases[] = {
    {"BinaryGarbage", Garbage(64 * 1024, 1), Garbage(64 * 1024, 2), -1},
    {"GarbageWithoutLineEnds", Garbage(64 * 1024, 3).replace('\n', ' '),
     Garbage(64 * 1024, 4).replace('\n', ' '), -1},
    {"Empty", {}, {}, 0},
    // A line of any length is one line: the entry after it is read as itself.
    {"VeryLongLines", "0," + LongName + ",1,0.5,0.5,0.01\n2,Round,0.5,0,0.6,0.005\n",
     QByteArray(1024 * 1024, 'a'), 2},
    {"OnlyCommentsAndBlankLines", "# sizes\n\n   \n\t# more\n", "; tips\n\n indented\n\tindented\n;\n", 0},
    {"CarriageReturnsAndNuls", QByteArray("\r\r\r\0\0\0,,,,,\r\n\0", 15), QByteArray("\r\0\r\0\n\0\n", 7), 0},
    {"SeparatorsOnly", QByteArray(5000, ','), QByteArray(5000, '\n'), 0},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedFilesTest, ::testing::ValuesIn(DamageCases), CaseTable::Name());

} // namespace
