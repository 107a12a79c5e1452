// What the tank reader refuses: first twelve lines past a megabyte, and
// anything that is not a regular file.
#include <filesystem>
#include <ostream>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "SampleTanks.h"
#include "TestFiles.h"
#include "storage/OsFile.h"
#include "storage/TankFile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t Megabyte = 1048576;

class TankFileLimits : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_dir.empty()); }

    const TempFolder m_folder{"reefwick-limits-"};
    const fs::path m_dir = m_folder.Path();
};

// The new-tank file with its length line padded by blanks to make the
// twelve lines `size` bytes; with `finalLineEnd` false the last CR LF is
// left off (and the padding takes its place).
std::string NewTankOfSize(std::size_t size, bool finalLineEnd)
{
    const std::string before = "Reefwick 2.0 File\r\n0\r\n0\r\n0\r\n1.25";
    const std::string after =
        "\r\n0.000000\r\n0.000000\r\n0.006350\r\n0\r\n0.000000\r\n21.000000\r\n25.000000";
    const std::string end = finalLineEnd ? "\r\n" : "";
    return before + std::string(size - before.size() - after.size() - end.size(), ' ') + after + end;
}

TEST_F(TankFileLimits, TheMegabyteOfTheTwelveLinesIsExact)
{
    const struct {
        const char *name;
        std::size_t size;
        bool finalLineEnd;
        TankFile::ReadResult result;
    } cases[] = {
        {"exactly a megabyte", Megabyte, true, TankFile::ReadResult::Ok},
        {"one byte more", Megabyte + 1, true, TankFile::ReadResult::TooLarge},
        {"past the first read blocks", Megabyte + 105, true, TankFile::ReadResult::TooLarge},
        {"exactly, without a final line end", Megabyte, false, TankFile::ReadResult::Ok},
        {"one more, without a final line end", Megabyte + 1, false, TankFile::ReadResult::TooLarge},
    };
    for (const auto &c : cases) {
        const fs::path path = m_dir / "padded.rwk";
        // What follows the twelve lines does not count; without a final
        // line end the file ends with them.
        const std::string more = c.finalLineEnd ? "more after the twelve lines\r\n" : "";
        WriteBytes(path, NewTankOfSize(c.size, c.finalLineEnd) + more);
        ASSERT_EQ(fs::file_size(path), c.size + more.size()) << c.name;

        Tank tank = Samples::Hexagonal();
        EXPECT_EQ(TankFile::read(path.string(), tank), c.result) << c.name;
        if (c.result == TankFile::ReadResult::Ok) {
            EXPECT_EQ(tank.length, 1.25) << c.name;
            EXPECT_EQ(tank.waterTemp, 25.0) << c.name;
        } else {
            EXPECT_EQ(tank, Samples::Hexagonal()) << c.name;
        }
    }
}

// A FIFO would block the open until a writer comes; a device has no end.
// The alarm ends the test program should the open block after all.
TEST_F(TankFileLimits, WhatIsNotARegularFileCannotBeOpened)
{
#ifdef _WIN32
    GTEST_SKIP() << "FIFOs made by mkfifo and /dev/zero are POSIX files";
#else
    const fs::path fifo = m_dir / "pipe.rwk";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ::alarm(10);
    for (const std::string &path : {fifo.string(), std::string("/dev/zero"), m_dir.string()}) {
        Tank tank = Samples::Hexagonal();
        EXPECT_EQ(TankFile::read(path, tank), TankFile::ReadResult::CannotOpen) << path;
        EXPECT_EQ(tank, Samples::Hexagonal()) << path;
    }
    // The open itself must not wait either, for a file that became a FIFO
    // after the check.
    EXPECT_EQ(OsFile::openRegularForReading(fifo), nullptr);
    ::alarm(0);
#endif
}

} // namespace
