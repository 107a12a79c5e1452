#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The file stays the one earlier versions wrote through Qt's own INI
// format: what this store writes is what QSettings wrote, byte for byte,
// and what QSettings wrote reads back here as the same values.
TEST_F(QtProfileStoreTest, TheFileIsTheOneQtsIniFormatWritesAndReads)
{
    const std::string strings[] = {
        "Courier New",
        "a,b",
        "a;b",
        " lead",
        "trail ",
        "say \"hi\"",
        "C:\\d",
        "@home",
        "@@x",
        "M\xC3\xBCnchen \xE2\x82\xAC",
        "a\tb\nc\rd",
        "\x01"
        "ab",
        "Sun Jan  3 05:52:20 2027",
        "",
        "#x",
    };
    const QString qtPath = m_dir.filePath(QStringLiteral("qt.ini"));
    {
        QtProfileStore store(IniPath());
        QSettings qt(qtPath, QSettings::IniFormat);
        for (std::size_t i = 0; i < std::size(strings); ++i) {
            const std::string name = "S" + std::to_string(i + 10);
            store.writeString("Settings", name, strings[i]);
            qt.setValue(QString::fromStdString("Settings/" + name), QString::fromStdString(strings[i]));
        }
        store.writeInt("Tip", "FilePos", -12);
        qt.setValue(QStringLiteral("Tip/FilePos"), -12);
    }
    std::ifstream in(qtPath.toStdString());
    const std::string qtText{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(ReadIni(), qtText);

    // Read at another path: QSettings shares what it read of a file among
    // the stores of a process.
    const QString copy = m_dir.filePath(QStringLiteral("copy.conf"));
    ASSERT_TRUE(QFile::copy(qtPath, copy));
    const QtProfileStore store(copy);
    for (std::size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(store.readString("Settings", "S" + std::to_string(i + 10), "absent"), strings[i]) << i;
    EXPECT_EQ(store.readInt("Tip", "FilePos", 0), -12);
}

// Qt's serialized values in a hand-edited file: QSettings' own reader turns
// them into the types they name, taking lengths from the text (one such
// value made it ask for 55 GB). They are no settings of the key table: each
// reads as absent, and stays in the file as it stands when others are
// written.
TEST_F(QtProfileStoreTest, SerializedQtValuesReadAsAbsentAndAreKeptAsTheyStand)
{
    const std::string serialized = "[Settings]\n"
                                   "FontFace=@Variant(\\0\\0\\0\\n\\0\\xcc\\xcc\\xcc\\xcc)\n"
                                   "FontSize=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x7f)\n"
                                   "LastFolder=@ByteArray(/home/keeper)\n"
                                   "OWX1=@Rect(1 2 3 4)\n"
                                   "Other=@Variant(\\0\\0\\0\\t\\0\\xcc\\xcc\\xcc\\xcc)\n";
    WriteIni(serialized);
    {
        QtProfileStore store(IniPath());
        EXPECT_EQ(store.readString("Settings", "FontFace", "dflt"), "dflt");
        EXPECT_EQ(store.readInt("Settings", "FontSize", 100), 100);
        EXPECT_EQ(store.readString("Settings", "LastFolder", "dflt"), "dflt");
        EXPECT_EQ(store.readInt("Settings", "OWX1", 500), 500);
        store.writeInt("Settings", "Unit_Length", 3);
    }
    EXPECT_EQ(ReadIni(), serialized + "Unit_Length=3\n");
}

// A file the plain reader refuses (its keys would take many times its
// room) is left as it is: QSettings would write its own values alone over
// it.
TEST_F(QtProfileStoreTest, AFileTheReaderRefusesGivesDefaultsAndIsKeptAsItIs)
{
    std::string text = "[Settings]\nUnit_Length=3\n[" + std::string(2000, 's') + "]\n";
    for (int i = 0; i < 2000; ++i)
        text += "k" + std::to_string(i) + "=\n";
    WriteIni(text);
    {
        QtProfileStore store(IniPath());
        EXPECT_FALSE(store.isUsable());
        EXPECT_EQ(store.readInt("Settings", "Unit_Length", -1), -1);
        store.writeInt("Settings", "Unit_Volume", 4);
    }
    EXPECT_TRUE(ReadIni() == text) << "the file was changed";

    // The same when it turns up while the program runs.
    WriteIni("[Settings]\nUnit_Length=3\n");
    QtProfileStore store(IniPath());
    ASSERT_TRUE(store.isUsable());
    WriteIni(text);
    store.writeInt("Settings", "Unit_Volume", 4);
    store.sync();
    EXPECT_TRUE(ReadIni() == text) << "the file was changed while running";
}

// The lock file's path, when it cannot be locked: each variant gives the
// defaults, and nothing is written, without a wait (the alarm ends a store
// that waits; the lock wait is far above it). Root reads every file, so a
// lock file of another user's that cannot be read is shown by the variants
// that fail for root as well.
struct LockCase {
    const char *name;
    void (*make)(const QString &lockPath, const QString &folder);
};

class OddLockTest : public QtProfileStoreTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(OddLockTest, GivesDefaultsAndWritesNothingWithoutWaiting)
{
    const ScopedAlarm limit(20);
    const std::string settings = "[Settings]\nUnit_Length=3\n";
    WriteIni(settings);
    const QString lockPath = IniPath() + QStringLiteral(".lock");
    GetParam().make(lockPath, m_dir.path());
    {
        QtProfileStore store(IniPath(), 60000);
        EXPECT_FALSE(store.isUsable());
        EXPECT_EQ(store.readInt("Settings", "Unit_Length", -1), -1);
        store.writeInt("Settings", "Unit_Length", 4);
        EXPECT_EQ(store.sync(), ProfileStore::SyncResult::Done);
    }
    EXPECT_EQ(ReadIni(), settings);

    // The same when it turns up while the program runs.
    const QString moved = lockPath + QStringLiteral(".away");
    ASSERT_TRUE(QFile::rename(lockPath, moved));
    QtProfileStore store(IniPath(), 60000);
    ASSERT_TRUE(store.isUsable());
    ASSERT_TRUE(QFile::rename(moved, lockPath));
    store.writeInt("Settings", "Unit_Length", 4);
    EXPECT_EQ(store.sync(), ProfileStore::SyncResult::Done);
    EXPECT_EQ(ReadIni(), settings);
}

void Link(const QString &target, const QString &lockPath)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(lockPath).constData()), 0);
}

const LockCase LockCases[] = {
    {"DanglingLinkIntoAMissingFolder",
     [](const QString &lock, const QString &folder) { Link(folder + QStringLiteral("/gone/x.lock"), lock); }},
    {"LinkLoop",
     [](const QString &lock, const QString &folder) {
         Link(lock, folder + QStringLiteral("/loop"));
         Link(folder + QStringLiteral("/loop"), lock);
     }},
    {"LinkToAReadableFile",
     [](const QString &lock, const QString &folder) {
         const QString target = folder + QStringLiteral("/other");
         std::ofstream(target.toStdString()) << "12345\nother\nhost\n";
         Link(target, lock);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, OddLockTest, ::testing::ValuesIn(LockCases), CaseTable::Name());

// Another user's lock file, which this user can neither read nor remove.
// Root reads every file, so as root the store runs in a child that has
// become "nobody"; the folder is opened to it, the lock file is not.
TEST_F(QtProfileStoreTest, ALockFileThatCannotBeReadGivesDefaultsWithoutWaiting)
{
    const ScopedAlarm limit(20);
    const std::string settings = "[Settings]\nUnit_Length=3\n";
    WriteIni(settings);
    const QString lockPath = IniPath() + QStringLiteral(".lock");
    std::ofstream(lockPath.toStdString()) << "1\nother\nhost\n";
    ASSERT_EQ(::chmod(QFile::encodeName(lockPath).constData(), 0), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(IniPath()).constData(), 0666), 0);

    // 0: defaults and nothing kept; anything else: what went wrong.
    const auto run = [this] {
        QtProfileStore store(IniPath(), 60000);
        if (store.isUsable() || store.readInt("Settings", "Unit_Length", -1) != -1)
            return 2;
        store.writeInt("Settings", "Unit_Length", 4);
        return store.sync() == ProfileStore::SyncResult::Done ? 0 : 3;
    };
    if (::geteuid() != 0) {
        EXPECT_EQ(run(), 0);
    } else {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(1);
            ::_exit(run());
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_EQ(ReadIni(), settings);
}

// Another process holds the lock and never lets it go: the first sync waits
// for it once and gives the settings up for the run; the next neither waits
// nor says so again, even once the lock is free.
TEST_F(QtProfileStoreTest, ALockHeldByAnotherProcessGivesTheSettingsUpOnce)
{
    const ScopedAlarm limit(20);
    WriteIni("[Settings]\nUnit_Length=1\n");
    const QString lockPath = IniPath() + QStringLiteral(".lock");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        QLockFile lock(lockPath);
        const char held = lock.tryLock(0) ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1)
            ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');

    QtProfileStore store(IniPath(), 100);
    EXPECT_TRUE(store.isUsable());
    store.writeInt("Settings", "Unit_Length", 3);
    EXPECT_EQ(store.sync(), ProfileStore::SyncResult::GivenUp);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    QFile::remove(lockPath);
    store.writeInt("Settings", "Unit_Volume", 4);
    EXPECT_EQ(store.sync(), ProfileStore::SyncResult::Done);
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
