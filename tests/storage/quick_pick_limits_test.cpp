// What the quick-pick reader refuses: a line past a megabyte, anything that
// is not a regular file, and what lies past the catalogue's bounds.
#include <filesystem>
#include <fstream>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "storage/QuickPick.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t Megabyte = 1048576;
const std::string After = "2,Round,0.5,0,0.6,0.005\n";

class QuickPickLimits : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_dir.empty()); }

    const TempFolder m_folder{"reefwick-picks-"};
    const fs::path m_dir = m_folder.Path(), m_path = m_dir / "quickpick.csv";
};

// A valid line of `size` bytes before its line end: the name takes up the
// room.
std::string LineOfSize(std::size_t size)
{
    const std::string head = "0,", tail = ",1.2,0.3,0.5,0.01";
    return head + std::string(size - head.size() - tail.size(), 'N') + tail;
}

// A line whose first six fields make a good entry and whose seventh pads it
// to `size` bytes: cut anywhere, it would still read as an entry.
std::string EntryPaddedTo(std::size_t size)
{
    const std::string entry = "0,Cut,1.2,0.3,0.5,0.01,";
    return entry + std::string(size - entry.size(), 'x');
}

// A line of at most a megabyte (line end not counted) is an entry; a longer
// one is refused whole, and the line after it is read as itself, from the
// file and from memory alike.
TEST_F(QuickPickLimits, ALineOverAMegabyteIsRefusedAndTheNextReadAsItself)
{
    const struct {
        const char *name;
        std::size_t size;
        const char *lineEnd;
        bool accepted;
    } cases[] = {
        {"a megabyte", Megabyte, "\n", true},
        {"a megabyte before CR LF", Megabyte, "\r\n", true},
        {"one byte more", Megabyte + 1, "\n", false},
        {"one byte more before CR LF", Megabyte + 1, "\r\n", false},
        {"far more", 5 * Megabyte + 3, "\n", false},
    };
    for (const auto &c : cases) {
        const std::string contents = LineOfSize(c.size) + c.lineEnd + After;
        WriteBytes(m_path, contents);
        QuickPickList fromFile, fromMemory;
        ASSERT_TRUE(QuickPickFile::load(m_path.string(), fromFile)) << c.name;
        QuickPickFile::parse(contents, fromMemory);
        for (const QuickPickList *picks : {&fromFile, &fromMemory}) {
            ASSERT_EQ(picks->size(), c.accepted ? 2u : 1u) << c.name;
            if (c.accepted) {
                EXPECT_EQ(picks->front().name().size(), c.size - 19) << c.name;
                EXPECT_EQ(picks->front().wallThickness(), 0.01) << c.name;
            }
            EXPECT_EQ(picks->back().name(), "Round") << c.name;
            EXPECT_EQ(picks->back().shape(), 2) << c.name;
        }
    }

    // Refused whole, not cut to the limit; a final line without a line end
    // counts the same.
    for (const std::string &contents :
         {EntryPaddedTo(Megabyte + 20000) + "\n" + After, After + EntryPaddedTo(3 * Megabyte)}) {
        WriteBytes(m_path, contents);
        QuickPickList picks;
        ASSERT_TRUE(QuickPickFile::load(m_path.string(), picks));
        ASSERT_EQ(picks.size(), 1u);
        EXPECT_EQ(picks[0].name(), "Round");
    }
    QuickPickList picks;
    QuickPickFile::parse(EntryPaddedTo(Megabyte + 1), picks);
    EXPECT_TRUE(picks.empty());
}

TEST_F(QuickPickLimits, AnEmptyFileIsAnEmptyCatalogueAndNoFailure)
{
    WriteBytes(m_path, "");
    QuickPickList picks;
    EXPECT_TRUE(QuickPickFile::load(m_path.string(), picks));
    EXPECT_TRUE(picks.empty());
}

// The 10,000 entries at the file's start are kept, and `skipped` tells only
// of an entry after them: comments and refused lines there are no loss.
TEST_F(QuickPickLimits, TenThousandEntriesAreKeptAndAnEntryAfterThemIsSkipped)
{
    std::string full;
    for (int i = 1; i <= 10000; ++i)
        full += "0,Tank " + std::to_string(i) + ",1,0.5,0.5,0.01\r\n";
    const struct {
        const char *name;
        std::string after;
        bool skipped;
    } cases[] = {
        {"nothing after", "", false},
        {"only lines that are no entries", "# more to come\n\n   \n3,,1,1,1,0.01\n0,No wall,1,1,1,0\n",
         false},
        {"an entry after", "# more\n2,Round,0.5,0,0.6,0.005\n", true},
        {"an entry without a line end after", "2,Round,0.5,0,0.6,0.005", true},
    };
    for (const auto &c : cases) {
        WriteBytes(m_path, full + c.after);
        QuickPickList picks;
        bool skipped = !c.skipped;
        ASSERT_TRUE(QuickPickFile::load(m_path.string(), picks, skipped)) << c.name;
        ASSERT_EQ(picks.size(), 10000u) << c.name;
        EXPECT_EQ(picks.front().name(), "Tank 1") << c.name;
        EXPECT_EQ(picks.back().name(), "Tank 10000") << c.name;
        EXPECT_EQ(skipped, c.skipped) << c.name;
    }
}

// Eight MiB are read, and a line counts only when its line end lies within
// them or the file ends there: one byte more makes the last line a part that
// would still read as an entry, so it must be refused.
TEST_F(QuickPickLimits, EightMebibytesAreReadAndALineCutThereIsRefused)
{
    const std::size_t bound = 8 * Megabyte;
    std::string filler;
    for (int i = 0; i < 7; ++i)
        filler += EntryPaddedTo(Megabyte) + "\n";
    const std::string last = "0,Last,1.2,0.3,0.5,0.01,";
    const std::string exact = filler + last + std::string(bound - filler.size() - last.size(), 'x');
    ASSERT_EQ(exact.size(), bound);
    const struct {
        const char *name;
        std::string contents;
        bool lastRead;
    } cases[] = {
        {"ending at the bound", exact, true},
        {"one byte past it", exact + "x", false},
        {"its line end past it", exact + "\n", false},
        {"far past it", exact + "\n" + After + std::string(Megabyte, '#'), false},
    };
    for (const auto &c : cases) {
        WriteBytes(m_path, c.contents);
        QuickPickList picks;
        bool skipped = c.lastRead;
        ASSERT_TRUE(QuickPickFile::load(m_path.string(), picks, skipped)) << c.name;
        ASSERT_EQ(picks.size(), c.lastRead ? 8u : 7u) << c.name;
        EXPECT_EQ(picks.back().name(), c.lastRead ? "Last" : "Cut") << c.name;
        EXPECT_EQ(skipped, !c.lastRead) << c.name;
    }
}

#ifndef _WIN32
struct LoadOutcome {
    bool opened = false, skipped = false;
    std::size_t count = 0;
    long growthKiB = -1; // of the peak resident memory, over the load
};

// Loads `path` in a child process, whose peak memory starts from what it is
// at the fork: what the test program used before cannot hide the load's.
// The child loads `warmUp` first, so that the reader's code and buffers are
// in memory and only what the file itself costs is measured.
LoadOutcome LoadInAChild(const std::string &path, const std::string &warmUp)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
#ifdef __GLIBC__
    // Memory that the test program freed but the allocator kept would be
    // resident in the child and take the load's first megabytes unseen.
    ::malloc_trim(0);
#endif
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        LoadOutcome outcome;
        QuickPickList small;
        QuickPickFile::load(warmUp, small, outcome.skipped);
        rusage before, after;
        ::getrusage(RUSAGE_SELF, &before);
        {
            QuickPickList picks;
            outcome.opened = QuickPickFile::load(path, picks, outcome.skipped);
            outcome.count = picks.size();
            ::getrusage(RUSAGE_SELF, &after);
        }
        outcome.growthKiB = after.ru_maxrss - before.ru_maxrss;
        const bool written = ::write(channel[1], &outcome, sizeof outcome) == sizeof outcome;
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    LoadOutcome outcome;
    if (child < 0 || ::read(channel[0], &outcome, sizeof outcome) != sizeof outcome)
        outcome = {};
    ::close(channel[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return outcome;
}
#endif

// 64 MiB of short entries (2.7 million of them), and 256 MiB of NULs
// without a line feed (a sparse file, so it costs no disk): what the reader
// holds stays near its bounds, far from the size of the file.
TEST_F(QuickPickLimits, MemoryStaysBoundedOverALargeFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "the peak resident memory is read through getrusage and fork";
#else
    const fs::path entries = m_dir / "entries.csv", endless = m_dir / "endless.csv";
    {
        std::string block;
        while (block.size() < Megabyte)
            block += "0,55 gallon,1.2,0.33,0.53,0.0095\n";
        std::ofstream out(entries, std::ios::binary);
        for (int i = 0; i < 64; ++i)
            out << block;
        ASSERT_TRUE(out.good());
    }
    WriteBytes(m_path, After);
    {
        std::ofstream out(endless, std::ios::binary);
        out.seekp(256 * Megabyte);
        out << "\n" << After;
        ASSERT_TRUE(out.good());
    }
    const struct {
        const char *name;
        fs::path path;
        std::size_t count;
    } cases[] = {
        {"64 MiB of entries", entries, 10000},
        {"an endless line", endless, 0},
    };
    for (const auto &c : cases) {
        const LoadOutcome outcome = LoadInAChild(c.path.string(), m_path.string());
        ASSERT_TRUE(outcome.opened) << c.name;
        EXPECT_EQ(outcome.count, c.count) << c.name;
        EXPECT_TRUE(outcome.skipped) << c.name;
        EXPECT_GE(outcome.growthKiB, 0) << c.name;
        EXPECT_LT(outcome.growthKiB, 6 * 1024) << c.name << ": peak resident KiB grew past 6 MiB";
    }
#endif
}

// A FIFO would block the open until a writer comes; /dev/zero has no end.
// The alarm ends the test program should the reader block after all.
TEST_F(QuickPickLimits, WhatIsNotARegularFileCannotBeOpened)
{
#ifdef _WIN32
    GTEST_SKIP() << "FIFOs made by mkfifo and /dev/zero are POSIX files";
#else
    const fs::path fifo = m_dir / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ::alarm(10);
    for (const std::string &path : {fifo.string(), std::string("/dev/zero")}) {
        QuickPickList picks(1);
        EXPECT_FALSE(QuickPickFile::load(path, picks)) << path;
        EXPECT_EQ(picks.size(), 1u) << path;
    }
    ::alarm(0);
#endif
}

} // namespace
