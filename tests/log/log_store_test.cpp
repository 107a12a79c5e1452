// The log on real SQLite files: what is written comes back after the store
// is gone, a writer killed in the middle leaves a whole log, two writers at
// once lose nothing, and a file that is not ours (or is damaged, or of a
// newer version) is refused and left byte for byte as it was.

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "ScopedFileSizeLimit.h"
#include "log/LogStore.h"

namespace {

using CaseTable::PrintTo;
using namespace TankLog;

constexpr std::int64_t Now = 1796112000;

Entry reading(std::int64_t time, Quantity quantity, double value, std::string note = {})
{
    Entry e;
    e.time = time;
    e.kind = Kind::Reading;
    e.quantity = quantity;
    e.value = value;
    e.note = std::move(note);
    return e;
}

// One entry of each kind, with every field a kind uses.
std::vector<Entry> everyKind()
{
    std::vector<Entry> out;
    out.push_back(reading(Now - 5000, Quantity::Alkalinity, 8.25, "after the \"new\" salt, ä"));
    out.push_back(reading(Now - 4000, Quantity::Note, Unknown, "skimmer cleaned"));
    Entry dose;
    dose.time = Now - 3000;
    dose.kind = Kind::Dose;
    dose.chemical = Chemical::MagnesiumSulfateHeptahydrate;
    dose.grams = 12.5;
    out.push_back(dose);
    Entry change;
    change.time = Now - 2000;
    change.kind = Kind::WaterChange;
    change.fraction = 0.15;
    change.newSalinity = 35.0;
    change.newCalcium = 430.0;
    out.push_back(change);
    Entry topOff;
    topOff.time = Now - 1000;
    topOff.kind = Kind::TopOff;
    topOff.volume = 0.0025;
    out.push_back(topOff);
    return out;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets an SQLite pragma on a file behind the store's back.
void setPragma(const QString &path, const QString &pragma)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(pragma);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

class LogStoreTest : public ::testing::Test {
protected:
    QString logPath() const { return m_dir.filePath(QStringLiteral("Reef.rwlog")); }
    QTemporaryDir m_dir;
};

TEST(LogPath, IsTheTankFileWithItsOwnSuffix)
{
    EXPECT_EQ(LogStore::pathFor(QStringLiteral("/t/Reef.rwk")), QStringLiteral("/t/Reef.rwlog"));
    EXPECT_EQ(LogStore::pathFor(QStringLiteral("/t/my.reef.RWK")), QStringLiteral("/t/my.reef.rwlog"));
    EXPECT_EQ(LogStore::pathFor(QStringLiteral("/t/Reef")), QStringLiteral("/t/Reef.rwlog"));
}

TEST_F(LogStoreTest, EntriesSurviveTheStoreAndTheFileComesWithTheFirstOne)
{
    std::vector<Entry> written = everyKind();
    {
        LogStore store(logPath());
        ASSERT_TRUE(store.open());
        EXPECT_EQ(store.state(), LogStore::State::Missing);
        EXPECT_FALSE(QFile::exists(logPath())) << "opening makes no file";
        for (Entry &e : written) {
            ASSERT_TRUE(store.add(e)) << store.message().toStdString();
            EXPECT_NE(e.id, 0);
        }
        written[0].value = 8.5;
        ASSERT_TRUE(store.update(written[0]));
        ASSERT_TRUE(store.remove(written[2].id));
        EXPECT_EQ(store.entries().size(), 4u);
        ASSERT_TRUE(store.restore(written[2])) << "an undone delete comes back under its id";
        EXPECT_EQ(store.entries(), written);
    }
    LogStore again(logPath());
    ASSERT_TRUE(again.open()) << again.message().toStdString();
    EXPECT_EQ(again.entries(), written);
}

TEST_F(LogStoreTest, AllOrNothingForManyEntries)
{
    LogStore store(logPath());
    ASSERT_TRUE(store.open());
    std::vector<Entry> first = everyKind();
    ASSERT_TRUE(store.addAll(first));
    // A clashing id makes the second insert fail: the first must go too.
    std::vector<Entry> clash = {reading(Now, Quantity::Ph, 8.1), first[1]};
    ASSERT_FALSE(store.restore(first[1]));
    EXPECT_FALSE(store.message().isEmpty());
    LogStore again(logPath());
    ASSERT_TRUE(again.open());
    EXPECT_EQ(again.entries().size(), first.size());
}

// A writer that adds entries until it is killed: each entry's note says
// its number, so a half-written one would show.
// It writes a byte to `started` once its first entry is in.
[[noreturn]] void writeForever(const QString &path, int writer, int started)
{
    LogStore store(path);
    if (!store.open()) {
        std::_Exit(2);
    }
    for (int i = 0;; ++i) {
        if (i == 1 && ::write(started, "s", 1) != 1) {
            std::_Exit(4);
        }
        Entry e = reading(Now - 100000 + i, Quantity::Calcium, 400.0 + (i % 100),
                          "writer " + std::to_string(writer) + " entry " + std::to_string(i));
        if (!store.add(e)) {
            std::_Exit(3);
        }
    }
}

TEST_F(LogStoreTest, KilledWriterLeavesAWholeLog)
{
    for (int delayMs : {0, 30, 150}) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            writeForever(logPath(), 0, started[1]);
        }
        char byte = 0;
        ASSERT_EQ(::read(started[0], &byte, 1), 1) << "the writer did not start";
        ::close(started[0]);
        ::close(started[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

        LogStore store(logPath());
        ASSERT_TRUE(store.open()) << store.message().toStdString();
        ASSERT_FALSE(store.entries().empty());
        for (const Entry &e : store.entries()) {
            const int i = static_cast<int>(e.time - (Now - 100000));
            ASSERT_EQ(e.note, "writer 0 entry " + std::to_string(i));
            ASSERT_EQ(e.value, 400.0 + (i % 100));
        }
        // The next writer carries on where the killed one stopped.
        Entry next = reading(Now, Quantity::Ph, 8.2);
        ASSERT_TRUE(store.add(next)) << store.message().toStdString();
        ASSERT_TRUE(QFile::remove(logPath()));
    }
}

TEST_F(LogStoreTest, TwoWritersAtOnceLoseNothing)
{
    constexpr int Rounds = 100;
    pid_t children[2];
    for (int writer = 0; writer < 2; ++writer) {
        children[writer] = fork();
        ASSERT_GE(children[writer], 0);
        if (children[writer] == 0) {
            LogStore store(logPath());
            if (!store.open()) {
                std::_Exit(2);
            }
            for (int i = 0; i < Rounds; ++i) {
                Entry e = reading(Now - 1000 + i, Quantity::Magnesium, 1300.0 + writer,
                                  "writer " + std::to_string(writer) + " entry " + std::to_string(i));
                if (!store.add(e)) {
                    std::_Exit(3);
                }
            }
            std::_Exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed, status " << status;
    }
    LogStore store(logPath());
    ASSERT_TRUE(store.open()) << store.message().toStdString();
    ASSERT_EQ(store.entries().size(), 2u * Rounds);
    std::set<std::string> notes;
    for (const Entry &e : store.entries()) {
        notes.insert(e.note);
    }
    EXPECT_EQ(notes.size(), 2u * Rounds);
}

enum class Bad { Text, OtherDatabase, NewerLog, DamagedLog };

struct RefusedCase {
    const char *name;
    Bad bad;
    const char *message; // the start of what the keeper reads after the path
};

const RefusedCase RefusedCases[] = {
    {"TextFile", Bad::Text, " is not a log of Reefwick. It was left as it is."},
    {"AnotherProgramsDatabase", Bad::OtherDatabase, " is not a log of Reefwick. It was left as it is."},
    {"NewerLog", Bad::NewerLog, " was written by a newer version of Reefwick. It was left as it is."},
    {"DamagedLog", Bad::DamagedLog, " is damaged ("},
};

class RefusedFiles : public LogStoreTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFiles, AreLeftByteForByte)
{
    const QString path = logPath();
    switch (GetParam().bad) {
    case Bad::Text: {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("time,kind\n2026-01-01T00:00:00Z,reading\n");
        break;
    }
    case Bad::OtherDatabase:
        setPragma(path, QStringLiteral("CREATE TABLE entry (id INTEGER PRIMARY KEY, time INTEGER)"));
        break;
    case Bad::NewerLog:
    case Bad::DamagedLog: {
        {
            LogStore store(path);
            ASSERT_TRUE(store.open());
            for (int i = 0; i < 300; ++i) { // a few pages of entries
                Entry e = reading(Now - i, Quantity::Salinity, 35.0, std::string(40, 'x'));
                ASSERT_TRUE(store.add(e));
            }
        }
        if (GetParam().bad == Bad::NewerLog) {
            setPragma(path, QStringLiteral("PRAGMA user_version = %1").arg(LogStore::SchemaVersion + 1));
        } else {
            // The entry table's first page (page 2 of 4096 bytes) overwritten.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.seek(4096));
            file.write(QByteArray(4096, '\x55'));
        }
        break;
    }
    }
    const QByteArray before = bytesOf(path);
    ASSERT_FALSE(before.isEmpty());

    LogStore store(path);
    EXPECT_FALSE(store.open());
    EXPECT_EQ(store.state(), LogStore::State::Refused);
    EXPECT_TRUE(
        store.message().startsWith(QDir::toNativeSeparators(path) + QLatin1String(GetParam().message)))
        << store.message().toStdString();
    Entry e = reading(Now, Quantity::Ph, 8.0);
    EXPECT_FALSE(store.add(e));
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedFiles, ::testing::ValuesIn(RefusedCases), CaseTable::Name());

// The disk giving out: a tiny file system filled to the last byte, a
// file system remounted read-only (both in the private mount namespace of
// private_mounts.sh), and a file-size limit that needs no privileges.
class DiskFaults : public LogStoreTest {
protected:
    void TearDown() override
    {
        if (m_mounted) {
            ::umount2(m_folder.toLocal8Bit().constData(), MNT_DETACH);
        }
    }
    bool mountTiny()
    {
        m_folder = m_dir.filePath(QStringLiteral("tiny"));
        QDir().mkpath(m_folder);
        if (!std::getenv("REEFWICK_PRIVATE_MOUNTS")) {
            return false;
        }
        m_mounted = ::mount("tmpfs", m_folder.toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            "size=64k,mode=0755") == 0;
        return m_mounted;
    }
    QString tinyLog() const { return QDir(m_folder).filePath(QStringLiteral("Reef.rwlog")); }

    // A log of a few entries in the tiny folder; returns its bytes.
    QByteArray writeSome(std::vector<Entry> &kept)
    {
        LogStore store(tinyLog());
        EXPECT_TRUE(store.open());
        kept = everyKind();
        EXPECT_TRUE(store.addAll(kept));
        return bytesOf(tinyLog());
    }
    void expectKept(const std::vector<Entry> &kept)
    {
        LogStore store(tinyLog());
        ASSERT_TRUE(store.open()) << store.message().toStdString();
        EXPECT_EQ(store.entries(), kept);
    }

    QString m_folder;
    bool m_mounted = false;
};

TEST_F(DiskFaults, FullDiskRefusesTheEntryAndKeepsTheLog)
{
    if (!mountTiny()) {
        GTEST_SKIP() << "no private mount namespace: run through private_mounts.sh";
    }
    std::vector<Entry> kept;
    writeSome(kept);
    {
        QFile filler(QDir(m_folder).filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    LogStore store(tinyLog());
    ASSERT_TRUE(store.open());
    bool refused = false;
    for (int i = 0; i < 200 && !refused; ++i) {
        Entry e = reading(Now, Quantity::Nitrate, 5.0, std::string(2000, 'n'));
        if (!store.add(e)) {
            refused = true;
            EXPECT_EQ(
                store.message(),
                QStringLiteral("The disk that holds %1 is full: the change was not saved.").arg(tinyLog()));
        } else {
            kept.push_back(e);
        }
    }
    EXPECT_TRUE(refused);
    expectKept(kept);
}

TEST_F(DiskFaults, ReadOnlyFileSystemRefusesTheEntry)
{
    if (!mountTiny()) {
        GTEST_SKIP() << "no private mount namespace: run through private_mounts.sh";
    }
    std::vector<Entry> kept;
    const QByteArray before = writeSome(kept);
    ASSERT_EQ(::mount(nullptr, m_folder.toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
              0);
    LogStore store(tinyLog());
    ASSERT_TRUE(store.open()) << "a read-only log still reads";
    EXPECT_EQ(store.entries(), kept);
    Entry e = reading(Now, Quantity::Ph, 8.0);
    EXPECT_FALSE(store.add(e));
    EXPECT_EQ(store.message(),
              QStringLiteral("%1 cannot be written: the change was not saved.").arg(tinyLog()));
    EXPECT_EQ(bytesOf(tinyLog()), before);
}

TEST_F(DiskFaults, FileSizeLimitRefusesTheEntryAndKeepsTheLog)
{
    m_folder = m_dir.path();
    std::vector<Entry> kept;
    const QByteArray before = writeSome(kept);
    LogStore store(tinyLog());
    ASSERT_TRUE(store.open());
    {
        ScopedFileSizeLimit limit(static_cast<rlim_t>(before.size()));
        ASSERT_TRUE(limit.limited());
        Entry e = reading(Now, Quantity::Phosphate, 0.03, std::string(20000, 'p'));
        EXPECT_FALSE(store.add(e));
        EXPECT_TRUE(store.message().startsWith(tinyLog() + QStringLiteral(" could not be written (")))
            << store.message().toStdString();
    }
    expectKept(kept);
}

} // namespace
