// What the quick-pick reader refuses: a line past a megabyte, and anything
// that is not a regular file.
#include <filesystem>
#include <fstream>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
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

// 256 MiB of NULs without a line feed (a sparse file, so it costs no disk)
// and a good line after them: what the reader holds stays near its bound,
// far from the length of the line.
TEST_F(QuickPickLimits, MemoryStaysBoundedOverAnEndlessLine)
{
#ifdef _WIN32
    GTEST_SKIP() << "the peak resident memory is read through getrusage";
#else
    {
        std::ofstream out(m_path, std::ios::binary);
        out.seekp(256 * Megabyte);
        out << "\n" << After;
    }
    rusage before;
    ASSERT_EQ(::getrusage(RUSAGE_SELF, &before), 0);
    QuickPickList picks;
    ASSERT_TRUE(QuickPickFile::load(m_path.string(), picks));
    rusage after;
    ASSERT_EQ(::getrusage(RUSAGE_SELF, &after), 0);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].name(), "Round");
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "peak resident KiB grew past 64 MiB";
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
