#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "ScopedAlarm.h"
#include "ScopedEnv.h"
#include "platform/QtProfileStore.h"

namespace {

using CaseTable::PrintTo;

class QtProfileStoreTest : public ::testing::Test {
protected:
    QString IniPath() const { return m_dir.filePath(QStringLiteral("Reefwick.conf")); }

    void WriteIni(const std::string &text) const { std::ofstream(IniPath().toStdString()) << text; }

    std::string ReadIni() const
    {
        std::ifstream in(IniPath().toStdString());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    QTemporaryDir m_dir;
};

// Every replacement of the file takes a lock file, a temporary file and a
// flush to the disk: the writes wait for the sync, which replaces the file
// once for all of them, and not at all when it already holds them.
TEST_F(QtProfileStoreTest, ValuesLiveUnderTheirSectionAndReachTheFileTogetherAtTheSync)
{
    QtProfileStore store(IniPath());
    const int before = QtProfileStore::fileReplacements();
    store.writeInt("Settings", "Unit_Length", 3);
    store.writeString("Settings", "FontFace", "Courier New");
    store.writeInt("Tip", "StartUp", 0);
    EXPECT_EQ(store.readInt("Settings", "Unit_Length", -1), 3) << "a read sees the writes before the sync";
    EXPECT_FALSE(QFile::exists(IniPath()));
    EXPECT_EQ(store.sync(), ProfileStore::SyncResult::Done);
    EXPECT_EQ(QtProfileStore::fileReplacements(), before + 1);

    store.writeInt("Settings", "Unit_Length", 3);
    store.writeString("Settings", "FontFace", "Courier New");
    store.sync();
    EXPECT_EQ(QtProfileStore::fileReplacements(), before + 1) << "the file was replaced with what it held";
    // Read back through the file by a second store, as by the next run.
    const QtProfileStore next(IniPath());
    EXPECT_EQ(next.readInt("Settings", "Unit_Length", -1), 3);
    EXPECT_EQ(next.readString("Settings", "FontFace", ""), "Courier New");
    EXPECT_EQ(next.readInt("Tip", "StartUp", 1), 0);
    EXPECT_EQ(ReadIni(), "[Settings]\nFontFace=Courier New\nUnit_Length=3\n\n[Tip]\nStartUp=0\n");
}

TEST_F(QtProfileStoreTest, AbsentOrUnreadableValuesGiveTheDefault)
{
    WriteIni("[Settings]\nWord=abc\nFraction=2.5\nHuge=99999999999\nEmpty=\nNegative=-1\nList=1, 2\n");
    const QtProfileStore store(IniPath());
    EXPECT_EQ(store.readInt("Settings", "Missing", 7), 7);
    EXPECT_EQ(store.readInt("Other", "Negative", 7), 7);
    EXPECT_EQ(store.readInt("Settings", "Word", 7), 7);
    EXPECT_EQ(store.readInt("Settings", "Fraction", 7), 7);
    EXPECT_EQ(store.readInt("Settings", "Huge", 7), 7);
    EXPECT_EQ(store.readInt("Settings", "Empty", 7), 7);
    EXPECT_EQ(store.readInt("Settings", "List", 7), 7);
    EXPECT_EQ(store.readInt("Settings", "Negative", 7), -1);
    EXPECT_EQ(store.readString("Settings", "Missing", "dflt"), "dflt");
    EXPECT_EQ(store.readString("Settings", "Word", "dflt"), "abc");
}

TEST_F(QtProfileStoreTest, StringsAreUtf8)
{
    QtProfileStore store(IniPath());
    store.writeString("Settings", "FontFace", "Noto Sans Mono \xC3\x9C");
    store.sync();
    EXPECT_EQ(QtProfileStore(IniPath()).readString("Settings", "FontFace", ""), "Noto Sans Mono \xC3\x9C");
}

TEST_F(QtProfileStoreTest, ReadingCreatesNoFile)
{
    const QtProfileStore store(IniPath());
    EXPECT_EQ(store.readInt("Settings", "Unit_Length", -1), -1);
    EXPECT_FALSE(QFile::exists(IniPath()));
}

// Only the location is checked: the test must not touch the settings of
// whoever runs it.
TEST(QtProfileStore, TheUsersStoreIsTheMakersProductFile)
{
    const QtProfileStore store;
    EXPECT_TRUE(store.fileName().endsWith(QStringLiteral("/Marrowdale Software/Reefwick.conf")))
        << store.fileName().toStdString();
}

// A named pipe where the settings file belongs would stall the first read
// for ever; the alarm ends such a test instead of hanging the suite.
bool MakeFifo(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) &&
           ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

TEST_F(QtProfileStoreTest, PipeAsSettingsFileGivesDefaultsAndKeepsNothing)
{
    const ScopedAlarm limit(20);
    ASSERT_TRUE(MakeFifo(IniPath()));
    QtProfileStore store(IniPath());
    EXPECT_FALSE(store.isUsable());
    EXPECT_EQ(store.readInt("Settings", "Unit_Length", -1), -1);
    store.writeInt("Settings", "Unit_Length", 3);
    store.writeString("Settings", "FontFace", "Courier New");
    EXPECT_EQ(store.readInt("Settings", "Unit_Length", -1), -1);
    EXPECT_EQ(store.readString("Settings", "FontFace", "dflt"), "dflt");
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(IniPath()).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the pipe was replaced";
}

// Settings of `size` bytes: a stored Unit_Length of 3, and a comment that
// takes up the room.
std::string SettingsOfSize(std::size_t size)
{
    const std::string head = "[Settings]\nUnit_Length=3\n;";
    return head + std::string(size - head.size() - 1, 'x') + "\n";
}

// Every write reads and rewrites the whole file: one far above what the
// program's settings take is left as it is, at the start or when it has
// grown since.
TEST_F(QtProfileStoreTest, ASettingsFileAboveAMebibyteGivesDefaultsAndKeepsNothing)
{
    const std::size_t mebibyte = 1048576;
    const struct {
        const char *name;
        std::size_t size;
        bool usable;
    } cases[] = {
        {"a mebibyte", mebibyte, true},
        {"one byte more", mebibyte + 1, false},
    };
    for (const auto &c : cases) {
        const std::string contents = SettingsOfSize(c.size);
        WriteIni(contents);
        QtProfileStore store(IniPath());
        EXPECT_EQ(store.isUsable(), c.usable) << c.name;
        EXPECT_EQ(store.readInt("Settings", "Unit_Length", -1), c.usable ? 3 : -1) << c.name;
        store.writeInt("Settings", "Unit_Volume", 4);
        EXPECT_EQ(store.readInt("Settings", "Unit_Volume", -1), c.usable ? 4 : -1) << c.name;
        if (!c.usable) {
            EXPECT_TRUE(ReadIni() == contents) << c.name << ": the file was changed";
        }
    }

    WriteIni("[Settings]\nUnit_Length=3\n");
    QtProfileStore store(IniPath());
    const std::string grown = SettingsOfSize(mebibyte + 1);
    WriteIni(grown);
    store.writeInt("Settings", "Unit_Volume", 4);
    EXPECT_TRUE(ReadIni() == grown) << "the file that grew was changed";
}

// QSettings waits for its lock file for as long as another holds it; a
// program that hangs with it would hang this one at every write. The sync
// that finds it held gives the settings up for the run, says so once, and
// later writes go nowhere without a wait, even once the lock is free.
TEST_F(QtProfileStoreTest, ALockThatIsNotLetGoGivesTheSettingsUpForTheRun)
{
    const ScopedAlarm limit(20);
    WriteIni("[Settings]\nUnit_Length=1\n");
    QtProfileStore store(IniPath(), 50);
    {
        QLockFile held(IniPath() + QStringLiteral(".lock"));
        ASSERT_TRUE(held.tryLock(0));
        store.writeInt("Settings", "Unit_Length", 3);
        EXPECT_EQ(store.sync(), ProfileStore::SyncResult::GivenUp);
        EXPECT_EQ(store.readInt("Settings", "Unit_Length", -1), 1);
    }
    store.writeInt("Settings", "Unit_Volume", 4);
    EXPECT_EQ(store.sync(), ProfileStore::SyncResult::Done) << "told a second time";
    EXPECT_EQ(store.readInt("Settings", "Unit_Volume", -1), -1);
    EXPECT_EQ(ReadIni(), "[Settings]\nUnit_Length=1\n");
}

struct NativeBlockCase {
    const char *name;
    const char *pipe; // under the temporary folder
};

class NativeStoreBlockTest : public QtProfileStoreTest,
                             public ::testing::WithParamInterface<NativeBlockCase> {};

TEST_P(NativeStoreBlockTest, PipeAmongTheFilesItReadsGivesDefaults)
{
    const ScopedAlarm limit(20);
    const ScopedEnv configHome("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("user"))));
    const ScopedEnv configDirs("XDG_CONFIG_DIRS",
                               QFile::encodeName(m_dir.filePath(QStringLiteral("system"))));
    ASSERT_TRUE(MakeFifo(m_dir.filePath(QString::fromLatin1(GetParam().pipe))));
    {
        QtProfileStore store;
        EXPECT_FALSE(store.isUsable());
        EXPECT_EQ(store.readInt("Settings", "Unit_Length", -1), -1);
        store.writeInt("Settings", "Unit_Length", 3);
        EXPECT_EQ(store.readInt("Settings", "Unit_Length", -1), -1);
    }
}

const NativeBlockCase NativeBlockCases[] = {
    {"UsersFile", "user/Marrowdale Software/Reefwick.conf"},
    {"UsersFileOfTheMaker", "user/Marrowdale Software.conf"},
    {"SystemFile", "system/Marrowdale Software/Reefwick.conf"},
    {"LockOfTheUsersFile", "user/Marrowdale Software/Reefwick.conf.lock"},
};

INSTANTIATE_TEST_SUITE_P(Cases, NativeStoreBlockTest, ::testing::ValuesIn(NativeBlockCases),
                         CaseTable::Name());

} // namespace
