// The recovery file: what it holds comes back whole, and anything but a
// whole recovery file of this user's own is refused.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "SampleTanks.h"
#include "TestFiles.h"
#include "storage/RecoveryFile.h"
#include "storage/TankFile.h"

namespace fs = std::filesystem;

namespace {

RecoveryFile::Contents Sample()
{
    RecoveryFile::Contents contents;
    // Every character the escapes are for, and UTF-8.
    contents.path = "/home/k\xc3\xa4the/a\\b\nc\rd.rwk";
    contents.fileName = "a\\b\nc\rd.rwk";
    contents.title = "a\\b\nc\rd";
    contents.stamp = OsFile::FileStamp{2049, 1234567, 170, 1767225600123456789LL};
    contents.tank = Samples::Rectangular();
    return contents;
}

void ExpectSame(const RecoveryFile::Contents &read, const RecoveryFile::Contents &written)
{
    EXPECT_EQ(read.path, written.path);
    EXPECT_EQ(read.fileName, written.fileName);
    EXPECT_EQ(read.title, written.title);
    EXPECT_EQ(read.stamp, written.stamp);
    EXPECT_EQ(TankFile::format(read.tank), TankFile::format(written.tank));
}

class RecoveryFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_dir.empty()); }
    const TempFolder m_folder{"reefwick-recovery-"};
    const fs::path m_dir = m_folder.Path(), m_path = m_dir / "tank.recovery";
};

TEST_F(RecoveryFileOnDisk, WhatIsWrittenIsReadBack)
{
    RecoveryFile::Contents untitled;
    untitled.fileName = "Untitled.rwk";
    untitled.title = "Untitled";
    untitled.tank = Tank::newTank();
    for (const RecoveryFile::Contents &written : {Sample(), untitled}) {
        ASSERT_TRUE(RecoveryFile::write(m_path, written));
        RecoveryFile::Contents read;
        ASSERT_EQ(RecoveryFile::read(m_path, read), RecoveryFile::ReadResult::Ok);
        ExpectSame(read, written);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
    // The tank's lines are a tank file's, byte for byte.
    const std::string text = ReadBytes(m_path);
    EXPECT_NE(text.find("stamp none\n" + TankFile::format(untitled.tank) + "check "), std::string::npos);
}

// A file cut at any byte, a byte changed anywhere, or anything after the
// check is damaged: refused, and the contents given are left as they were.
TEST_F(RecoveryFileOnDisk, ADamagedFileIsRefused)
{
    const std::string whole = RecoveryFile::format(Sample());
    const RecoveryFile::Contents untouched;
    const auto refused = [&](const std::string &text) {
        RecoveryFile::Contents contents = untouched;
        return !RecoveryFile::parse(text, contents) && contents.path.empty() && !contents.stamp;
    };
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_TRUE(refused(whole.substr(0, length))) << "cut to " << length << " bytes";
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string changed = whole;
        changed[at] ^= 0x01;
        EXPECT_TRUE(refused(changed)) << "byte " << at << " changed";
    }
    EXPECT_TRUE(refused(whole + "\n"));
    EXPECT_TRUE(refused(whole + whole));

    // A check that matches does not make another layout one: the check
    // is FNV-1a's, worked here from its published constants.
    const auto checked = [](const std::string &covered) {
        std::uint64_t hash = 14695981039346656037ULL;
        for (const char c : covered)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
        return covered + "check " + hex + "\n";
    };
    const std::string covered = whole.substr(0, whole.rfind("check "));
    ASSERT_EQ(checked(covered), whole);
    const auto replaced = [&](const std::string &from, const std::string &to) {
        std::string text = covered;
        text.replace(text.find(from), from.size(), to);
        return checked(text);
    };
    EXPECT_TRUE(refused(replaced("Reefwick Recovery File 1", "Reefwick Recovery File 2")));
    EXPECT_TRUE(refused(replaced("\nname ", "\nnames ")));
    EXPECT_TRUE(refused(replaced(" 170 ", " -170 ")));
    EXPECT_TRUE(refused(replaced("stamp 2049", "stamp x2049")));
    EXPECT_TRUE(refused(replaced("\\n", "\\q"))) << "an escape of nothing";
    EXPECT_TRUE(refused(replaced("25.000000\r\n", "25.000000\r\n0\r\n"))) << "a thirteenth tank line";
    EXPECT_TRUE(refused(replaced("1.219200", "1.2192"))) << "not as the program writes it";
    EXPECT_FALSE(refused(replaced("1.219200", "1.219300"))) << "a tank of its own, whole";

    WriteBytes(m_path, whole.substr(0, whole.size() / 2));
    RecoveryFile::Contents contents;
    EXPECT_EQ(RecoveryFile::read(m_path, contents), RecoveryFile::ReadResult::Damaged);
    EXPECT_EQ(ReadBytes(m_path), whole.substr(0, whole.size() / 2)) << "left alone";
}

// What is not a regular file of this user's own is not ours to read, even
// when it holds a whole recovery file.
TEST_F(RecoveryFileOnDisk, WhatIsNotOursIsRefused)
{
#ifdef _WIN32
    GTEST_SKIP() << "FIFOs, links and another user's files are POSIX matters";
#else
    const fs::path real = m_dir / "real.recovery";
    ASSERT_TRUE(RecoveryFile::write(real, Sample()));
    fs::create_symlink(real.filename(), m_dir / "link.recovery");
    fs::create_directory(m_dir / "folder.recovery");
    ASSERT_EQ(::mkfifo((m_dir / "fifo.recovery").c_str(), 0600), 0);
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        fs::copy_file(real, m_dir / "other.recovery");
        ASSERT_EQ(::chown((m_dir / "other.recovery").c_str(), 65534, 65534), 0);
    }
    for (const char *name : {"link.recovery", "folder.recovery", "fifo.recovery", "missing.recovery",
                             asRoot ? "other.recovery" : "missing.recovery"}) {
        RecoveryFile::Contents contents;
        EXPECT_EQ(RecoveryFile::read(m_dir / name, contents), RecoveryFile::ReadResult::NotOurs) << name;
    }
#endif
}

} // namespace
