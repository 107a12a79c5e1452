// Saving a tank file where the atomic way is closed, clearing what killed
// saves left behind, and the save's round trip and failure on every system
// the storage builds for.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>

#ifndef _WIN32
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "SampleTanks.h"
#include "TestFiles.h"
#ifndef _WIN32
#include "ScopedFileSizeLimit.h"
#endif
#include "storage/OsFile.h"
#include "storage/TankFile.h"

namespace fs = std::filesystem;

namespace {

// Lets both threads of a round go at the same moment. A spin on an atomic
// rather than std::latch, whose wait in MinGW's libstdc++ 12 now and then
// missed its wake-up under Wine and hung the Windows run.
class StartingLine {
public:
    void arriveAndWait()
    {
        m_arrived.fetch_add(1);
        while (m_arrived.load() < 2)
            std::this_thread::yield();
    }

private:
    std::atomic<int> m_arrived{0};
};

// The rectangular sample as the program writes it, line by line.
const std::string RectangularFile =
    Samples::CrLf({"Reefwick 2.0 File", "0", "0", "0", "1.219200", "0.330200", "0.533400", "0.010000", "1",
                   "0.050800", "20.000000", "25.000000"});
const std::string EarlierFile = "the earlier file\r\n";
// Longer than any tank file, so that a save in place must also cut it.
const std::string LongerEarlierFile = EarlierFile + std::string(400, '#');

std::set<std::string> Entries(const fs::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class Save : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_dir.empty()); }

    const TempFolder m_folder{"reefwick-save-"};
    const fs::path m_dir = m_folder.Path(), m_path = m_dir / "tank.rwk";
};

TEST_F(Save, RoundTripGivesTheTwelveLinesAndNothingElse)
{
    ASSERT_TRUE(TankFile::write(m_path.string(), Samples::Rectangular()));
    EXPECT_EQ(ReadBytes(m_path), RectangularFile);
    Tank tank;
    ASSERT_EQ(TankFile::read(m_path.string(), tank), TankFile::ReadResult::Ok);
    Tank rounded{.shape = Shape::Rectangular,
                 .waterType = WaterType::Fresh,
                 .material = Material::Glass,
                 .length = 1.2192,
                 .width = 0.3302,
                 .height = 0.5334,
                 .wallThickness = 0.01,
                 .substrate = Substrate::MediumRock,
                 .substrateDepth = 0.0508,
                 .airTemp = 20.0,
                 .waterTemp = 25.0};
    EXPECT_EQ(tank, rounded) << "the values as written, to six decimals";

    // A second save replaces the first.
    ASSERT_TRUE(TankFile::write(m_path.string(), Samples::NewTank()));
    ASSERT_EQ(TankFile::read(m_path.string(), tank), TankFile::ReadResult::Ok);
    EXPECT_EQ(tank, Samples::NewTank());
    EXPECT_EQ(Entries(m_dir), std::set<std::string>{"tank.rwk"}) << "no temporary file may stay";
}

// The save is stopped after the temporary file was written: by a file size
// limit on POSIX, and on Windows by a reader that holds the file open
// without sharing its deletion, which forbids the rename over it.
TEST_F(Save, AFailedSaveLeavesTheEarlierFileWhole)
{
    WriteBytes(m_path, EarlierFile);
    bool saved = true;
#ifdef _WIN32
    {
        std::ifstream holder(m_path, std::ios::binary);
        ASSERT_TRUE(holder.is_open());
        saved = TankFile::write(m_path.string(), Samples::Rectangular());
    }
#else
    {
        const ScopedFileSizeLimit limit(40);
        ASSERT_TRUE(limit.limited());
        saved = TankFile::write(m_path.string(), Samples::Rectangular());
    }
#endif
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(m_path), EarlierFile);
    EXPECT_EQ(Entries(m_dir), std::set<std::string>{"tank.rwk"}) << "the temporary file must be removed";
}

// Only the exact names of this file's temporaries go: ".tank.rwk.save-"
// followed by a process id, "-" and a number, and only once they are older
// than a save could take.
TEST_F(Save, ASaveRemovesWhatKilledSavesOfTheSameFileLeft)
{
    const std::set<std::string> leftovers = {".tank.rwk.save-4242-1", ".tank.rwk.save-1-987"};
    const std::set<std::string> others = {
        ".other.rwk.save-4242-1",        // another file's
        ".tank.rwk.save-1.rwk.save-2-3", // the file "tank.rwk.save-1.rwk"'s
        "tank.rwk.save-4242-1",          // no leading dot
        ".tank.rwk.save-4242",           // no number
        ".tank.rwk.save-x-1",            // no process id
        ".tank.rwk.save-4242-1.bak",     // something after the number
        ".tank.rwk.save-04242-01",       // numbers as the save never writes them
    };
    const auto killedSaves = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    for (const std::set<std::string> *names : {&leftovers, &others})
        for (const std::string &name : *names) {
            WriteBytes(m_dir / name, "Reefwick 2.0 File\r\n0\r\n");
            fs::last_write_time(m_dir / name, killedSaves);
        }
    // Another program's save of the same file, under way.
    const std::string underWay = ".tank.rwk.save-4243-1";
    WriteBytes(m_dir / underWay, "Reefwick 2.0 File\r\n");

    ASSERT_TRUE(TankFile::write(m_path.string(), Samples::Rectangular()));
    std::set<std::string> expected = others;
    expected.insert({"tank.rwk", underWay});
    EXPECT_EQ(Entries(m_dir), expected);
    EXPECT_EQ(ReadBytes(m_path), RectangularFile);
}

#ifndef _WIN32

// A leftover's name is not enough: only a file as the save makes it goes.
// Each row puts one file under a leftover's name, two minutes old, and says
// whether the next save may remove it.
TEST_F(Save, ALeftoverGoesOnlyWhenTheSaveMadeIt)
{
    const std::string header = "Reefwick 2.0 File\r\n0\r\n";
    const fs::path other = m_dir / "other.rwk";
    WriteBytes(other, "Reefwick 2.0 File\r\nanother tank\r\n");
    const struct {
        const char *name;
        std::function<bool(const fs::path &)> make; // false: cannot be made here
        bool removed;
    } rows[] = {
        {"SavesHeaderAndValues", [&](const fs::path &p) { return WriteBytes(p, header), true; }, true},
        {"EmptyAsAKilledSaveLeavesIt", [](const fs::path &p) { return WriteBytes(p, ""), true; }, true},
        {"HeaderOnlyCutBeforeItsLineEnd",
         [](const fs::path &p) { return WriteBytes(p, "Reefwick 2.0 File"), true; }, true},
        {"TheUsersOwnTextUnderThatName",
         [](const fs::path &p) { return WriteBytes(p, "my notes\r\n"), true; }, false},
        {"AnotherHeader", [](const fs::path &p) { return WriteBytes(p, "Reefwick 1.0 File\r\n"), true; },
         false},
        {"AnotherUsersFile",
         [&](const fs::path &p) {
             WriteBytes(p, header);
             return ::geteuid() == 0 && ::chown(p.c_str(), 65534, 65534) == 0;
         },
         false},
        {"AHardLinkToAnotherTank",
         [&](const fs::path &p) {
             std::error_code error;
             fs::create_hard_link(other, p, error);
             return !error;
         },
         false},
        {"ASymbolicLinkToAnotherTank",
         [&](const fs::path &p) {
             std::error_code error;
             fs::create_symlink(other.filename(), p, error);
             return !error;
         },
         false},
        {"AFolder", [](const fs::path &p) { return fs::create_directory(p); }, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path leftover = m_dir / ".tank.rwk.save-4242-1";
        if (!row.make(leftover)) {
            std::error_code error;
            fs::remove_all(leftover, error);
            continue; // another user needs root
        }
        // The age of the file itself, not of a link's target.
        const timespec times[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, leftover.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);

        ASSERT_TRUE(TankFile::write(m_path.string(), Samples::Rectangular()));
        std::error_code error;
        EXPECT_EQ(!fs::exists(fs::symlink_status(leftover, error)), row.removed);
        EXPECT_EQ(ReadBytes(other), "Reefwick 2.0 File\r\nanother tank\r\n");
        fs::remove_all(leftover, error);
    }
}

// Runs `save` as an ordinary user: root may write anything, and the
// folder's refusal is what is tried here. Empty when that is impossible.
std::optional<bool> AsOrdinaryUser(const std::function<bool()> &save)
{
    if (::geteuid() != 0)
        return save();
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        const bool asNobody = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(!asNobody ? 2 : save() ? 1 : 0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return std::nullopt;
    return WEXITSTATUS(status) == 1;
}

ino_t Inode(const fs::path &path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

#endif

// A folder the user may not add to (0555) holding a tank file they may
// write (0666): the file is written where it is.
TEST_F(Save, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
#ifdef _WIN32
    GTEST_SKIP() << "folder permission bits and a second user are POSIX ways of refusing a new file";
#else
    WriteBytes(m_path, LongerEarlierFile);
    ::chmod(m_path.c_str(), 0666);
    const ino_t before = Inode(m_path);
    ::chmod(m_dir.c_str(), 0555);

    const std::optional<bool> saved =
        AsOrdinaryUser([this] { return TankFile::write(m_path.string(), Samples::Rectangular()); });
    ::chmod(m_dir.c_str(), 0755);
    ASSERT_TRUE(saved.has_value()) << "cannot become an ordinary user";
    EXPECT_TRUE(*saved);
    EXPECT_EQ(ReadBytes(m_path), RectangularFile);
    EXPECT_EQ(Inode(m_path), before) << "written in place";
    EXPECT_EQ(Entries(m_dir), std::set<std::string>{"tank.rwk"});
#endif
}

// Under a file-size limit below the new length, a save in place fails and
// the file is byte for byte as it was, whether it was shorter or longer
// than the new one; at or above the new length the save succeeds. Each row
// saves in a child of its own, as an ordinary user, under its limit.
TEST_F(Save, AFileSizeLimitNeverCutsAFileSavedInPlace)
{
#ifdef _WIN32
    GTEST_SKIP() << "file-size limits and a second user are POSIX matters";
#else
    const std::size_t newLength = RectangularFile.size();
    const struct {
        const char *name;
        const std::string *earlier;
        rlim_t limit;
    } rows[] = {
        {"NothingMayBeWritten", &EarlierFile, 0},
        {"LessThanTheShorterEarlierFile", &EarlierFile, 10},
        {"TheShorterEarlierFilesLength", &EarlierFile, EarlierFile.size()},
        {"PastTheShorterEarlierFile", &EarlierFile, 70},
        {"OneByteShortOfTheNewLength", &EarlierFile, newLength - 1},
        {"TheNewLength", &EarlierFile, newLength},
        {"RoomToSpare", &EarlierFile, 4096},
        {"WithinTheLongerEarlierFile", &LongerEarlierFile, 70},
        {"OneByteShortAgainstTheLongerFile", &LongerEarlierFile, newLength - 1},
        {"TheNewLengthAgainstTheLongerFile", &LongerEarlierFile, newLength},
    };
    ASSERT_LT(EarlierFile.size(), newLength);
    ASSERT_GT(LongerEarlierFile.size(), newLength);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ::chmod(m_dir.c_str(), 0755);
        WriteBytes(m_path, *row.earlier);
        ::chmod(m_path.c_str(), 0666);
        ::chmod(m_dir.c_str(), 0555);

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const bool asNobody = ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
            const ScopedFileSizeLimit limit(row.limit);
            if (!asNobody || !limit.limited())
                ::_exit(2);
            ::_exit(TankFile::write(m_path.string(), Samples::Rectangular()) ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2) << "cannot become an ordinary user under the limit";

        const bool fits = row.limit >= newLength;
        EXPECT_EQ(WEXITSTATUS(status) == 1, fits);
        EXPECT_EQ(ReadBytes(m_path), fits ? RectangularFile : *row.earlier);
        EXPECT_EQ(Entries(m_dir), std::set<std::string>{"tank.rwk"});
    }
    ::chmod(m_dir.c_str(), 0755);
#endif
}

// Two programs saving the same tank in place at once take turns: whatever
// the order of their writes and cuts, the file is afterwards exactly one of
// the two saves, never a file cut in the middle or padded with NULs. Two
// threads stand for the programs; each save opens the file anew, as
// another program would.
TEST_F(Save, TwoSavesInPlaceAtOnceLeaveOneOfTheTwoWhole)
{
#ifdef _WIN32
    GTEST_SKIP() << "folder permission bits and a second user are POSIX ways of refusing a new file";
#else
    WriteBytes(m_path, LongerEarlierFile);
    ::chmod(m_path.c_str(), 0666);
    ::chmod(m_dir.c_str(), 0555);
    // Of different lengths, so that a cut to one length with the other's
    // bytes in the file shows.
    Tank larger = Samples::Rectangular();
    larger.length = 123456.5;
    larger.airTemp = -12.25;
    const Tank smaller = Samples::NewTank();
    const std::string largerFile = TankFile::format(larger), smallerFile = TankFile::format(smaller);
    ASSERT_NE(largerFile.size(), smallerFile.size());

    int mixed = 0;
    std::atomic<int> failed = 0;
    const std::optional<bool> allWhole = AsOrdinaryUser([&] {
        for (int round = 0; round < 300; ++round) {
            StartingLine start;
            const auto save = [&](const Tank &tank) {
                start.arriveAndWait();
                if (!TankFile::write(m_path.string(), tank))
                    ++failed;
            };
            std::thread first(save, std::cref(larger)), second(save, std::cref(smaller));
            first.join();
            second.join();
            const std::string now = ReadBytes(m_path);
            if (now != largerFile && now != smallerFile)
                ++mixed;
        }
        return mixed == 0 && failed == 0;
    });
    ::chmod(m_dir.c_str(), 0755);
    ASSERT_TRUE(allWhole.has_value()) << "cannot become an ordinary user";
    EXPECT_TRUE(*allWhole) << "a file neither save wrote, or a failed save";
    EXPECT_EQ(Entries(m_dir), std::set<std::string>{"tank.rwk"});
#endif
}

// The write in place itself, on every system: two at once on one file wait
// for each other's lock, so neither fails and the file is one of the two.
TEST_F(Save, TwoWritesInPlaceAtOnceTakeTurns)
{
    const std::string longer = LongerEarlierFile + LongerEarlierFile, shorter = RectangularFile;
    WriteBytes(m_path, EarlierFile);
    int mixed = 0;
    std::atomic<int> failed = 0;
    for (int round = 0; round < 100; ++round) {
        StartingLine start;
        const auto write = [&](const std::string &bytes) {
            start.arriveAndWait();
            if (!OsFile::writeInPlace(m_path, bytes))
                ++failed;
        };
        std::thread first(write, std::cref(longer)), second(write, std::cref(shorter));
        first.join();
        second.join();
        const std::string now = ReadBytes(m_path);
        if (now != longer && now != shorter)
            ++mixed;
    }
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(mixed, 0);
}

// In a sticky world-writable folder (as /tmp) another user's file that is
// open to all may be written, but not replaced: the temporary file is made
// and its rename refused, so the save goes in place.
TEST_F(Save, AnotherUsersWritableFileInAStickyFolderIsWrittenInPlace)
{
#ifdef _WIN32
    GTEST_SKIP() << "sticky folders are POSIX folders";
#else
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to own the file as another user than the one who saves";
    WriteBytes(m_path, LongerEarlierFile);
    ::chmod(m_path.c_str(), 0666);
    const ino_t before = Inode(m_path);
    ::chmod(m_dir.c_str(), 01777);

    const std::optional<bool> saved =
        AsOrdinaryUser([this] { return TankFile::write(m_path.string(), Samples::Rectangular()); });
    ASSERT_TRUE(saved.has_value()) << "cannot become an ordinary user";
    EXPECT_TRUE(*saved);
    EXPECT_EQ(ReadBytes(m_path), RectangularFile);
    EXPECT_EQ(Inode(m_path), before) << "written in place";
    EXPECT_EQ(Entries(m_dir), std::set<std::string>{"tank.rwk"}) << "the refused temporary file is removed";
#endif
}

} // namespace
