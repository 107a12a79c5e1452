#include <climits>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "SampleTanks.h"
#include "ScopedFileSizeLimit.h"
#include "TestFiles.h"
#include "core/Report.h"
#include "core/TankCalc.h"
#include "storage/TankFile.h"

namespace fs = std::filesystem;

namespace {

using CaseTable::PrintTo;

const std::string NewTankFile =
    Samples::CrLf({"Reefwick 2.0 File", "0", "0", "0", "0.000000", "0.000000", "0.000000", "0.006350", "0",
                   "0.000000", "21.000000", "25.000000"});

class TankFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_dir.empty()); }

    const TempFolder m_folder{"reefwick-tankfile-"};
    const fs::path m_dir = m_folder.Path();
};

TEST(TankFile, NewTankIsTheTwelveLines)
{
    EXPECT_EQ(TankFile::format(Samples::NewTank()), NewTankFile);
}

// A tank filled to the brim and entered inside is the twelve lines of old;
// water below the top or outside measures add the gap in metres and the
// entry code, and come back as they were.
TEST(TankFile, WaterBelowTheTopOrOutsideMeasuresAddTwoLines)
{
    Tank gap = Samples::Rectangular();
    gap.waterGap = Samples::Inch;
    const std::string text = TankFile::format(gap);
    EXPECT_EQ(text, TankFile::format(Samples::Rectangular()) + "0.025400\r\n0\r\n");
    Tank back;
    ASSERT_TRUE(TankFile::parse(text, back));
    EXPECT_NEAR(back.waterGap, Samples::Inch, 5e-7);
    EXPECT_EQ(back.entry, MeasureEntry::Inside);

    Tank outside = Samples::NewTank();
    outside.entry = MeasureEntry::Outside;
    EXPECT_EQ(TankFile::format(outside), NewTankFile + "0.000000\r\n1\r\n");
    ASSERT_TRUE(TankFile::parse(TankFile::format(outside), back));
    EXPECT_EQ(back, outside);
}

TEST(TankFile, ValuesAreRoundedToSixDecimals)
{
    Tank tank = Samples::NewTank();
    tank.width = 0.3048;
    tank.wallThickness = 0.0000004;
    tank.length = -1.0;
    tank.shape = Shape{-7};
    const std::string text = TankFile::format(tank);
    EXPECT_NE(text.find("\r\n-7\r\n-1.000000\r\n0.304800\r\n0.000000\r\n0.000000\r\n"), std::string::npos)
        << text;
    Tank back;
    ASSERT_TRUE(TankFile::parse(text, back));
    EXPECT_EQ(back.wallThickness, 0.0);
    EXPECT_EQ(back.width, 0.3048);
}

// Each row is the new-tank file with one change, and what the reader must
// make of it.
struct DamagedCase {
    const char *name;
    std::string contents;
    bool accepted;
    void (*expect)(const Tank &); // checked only when accepted
};

std::string Replace(std::string text, const std::string &from, const std::string &to)
{
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

const std::string LfOnly = Replace(NewTankFile, "\r\n", "\n");

// `text` (the new-tank file) with its line `number` (1 to 12) replaced.
std::string WithLine(int number, const std::string &line, std::string text = NewTankFile)
{
    std::size_t start = 0;
    for (int i = 1; i < number; ++i)
        start = text.find("\r\n", start) + 2;
    return text.replace(start, text.find("\r\n", start) - start, line);
}

void IsNewTank(const Tank &tank)
{
    EXPECT_EQ(tank, Samples::NewTank());
}

void IsAllZero(const Tank &tank)
{
    Tank zero{.shape = Shape::Rectangular,
              .waterType = WaterType::Fresh,
              .material = Material::Glass,
              .length = 0.0,
              .width = 0.0,
              .height = 0.0,
              .wallThickness = 0.0,
              .substrate = Substrate::LargeRock,
              .substrateDepth = 0.0,
              .airTemp = 0.0,
              .waterTemp = 0.0};
    EXPECT_EQ(tank, zero);
}

const DamagedCase DamagedFiles[] = {
    {"LfOnly", LfOnly, true, IsNewTank},
    {"NoFinalLineEnd", NewTankFile.substr(0, NewTankFile.size() - 2), true, IsNewTank},
    {"LfOnlyWithoutFinalLineEnd", LfOnly.substr(0, LfOnly.size() - 1), true, IsNewTank},
    {"AnyHeader", WithLine(1, "Some Other Program 9.9"), true, IsNewTank},
    {"EmptyHeader", WithLine(1, ""), true, IsNewTank},
    // Lines 13 and 14 are read by the same rules: a line without a number
    // gives the default, as does a missing one; lines after them are not read.
    {"LinesAfterTheTwelfthWithoutNumbersGiveTheDefaults", NewTankFile + "junk\r\nmore\r\n1\r\n", true,
     IsNewTank},
    {"WaterGapAndEntryByTheRules", NewTankFile + " \t0.0254 in\r\n1.9\r\n7\r\n", true,
     [](const Tank &t) {
         EXPECT_EQ(t.waterGap, 0.0254);
         EXPECT_EQ(t.entry, MeasureEntry::Outside);
         EXPECT_EQ(t.height, 0.0);
     }},
    {"WaterGapWithoutEntryLine", NewTankFile + "0.5", true,
     [](const Tank &t) {
         EXPECT_EQ(t.waterGap, 0.5);
         EXPECT_EQ(t.entry, MeasureEntry::Inside);
     }},
    {"AnEntryCodeWithoutANameIsKept", NewTankFile + "0\n-3\n", true,
     [](const Tank &t) { EXPECT_EQ(codeOf(t.entry), -3); }},
    {"ElevenLines", NewTankFile.substr(0, NewTankFile.rfind("25.000000")), false, nullptr},
    {"EmptyFile", "", false, nullptr},
    {"EmptyTwelfthLineStillCounts", NewTankFile.substr(0, NewTankFile.rfind("25.000000")) + "\r\n", true,
     [](const Tank &t) { EXPECT_EQ(t.waterTemp, 0.0); }},
    {"BlankValueLineIsZero", WithLine(11, " \t  "), true, [](const Tank &t) { EXPECT_EQ(t.airTemp, 0.0); }},
    {"BlankCodeLineIsZero", WithLine(2, ""), true, [](const Tank &t) { EXPECT_EQ(codeOf(t.waterType), 0); }},
    {"LeadingBlanksAndTabs", WithLine(2, "  7"), true,
     [](const Tank &t) { EXPECT_EQ(codeOf(t.waterType), 7); }},
    {"LeadingTabOnValue", WithLine(5, "\t 1.5"), true, [](const Tank &t) { EXPECT_EQ(t.length, 1.5); }},
    {"LettersOnCode", WithLine(3, "glass"), true, [](const Tank &t) { EXPECT_EQ(codeOf(t.material), 0); }},
    {"LettersOnValue", WithLine(12, "warm"), true, [](const Tank &t) { EXPECT_EQ(t.waterTemp, 0.0); }},
    {"Exponent", WithLine(6, "1e-3"), true, [](const Tank &t) { EXPECT_EQ(t.width, 0.001); }},
    {"FractionOnCodeLine", WithLine(4, "2.9"), true, [](const Tank &t) { EXPECT_EQ(codeOf(t.shape), 2); }},
    {"TextAfterCode", WithLine(9, "12abc"), true, [](const Tank &t) { EXPECT_EQ(codeOf(t.substrate), 12); }},
    {"CodeBeyondInt32", WithLine(2, "99999999999"), true,
     [](const Tank &t) { EXPECT_EQ(codeOf(t.waterType), INT_MAX); }},
    {"CodeBelowInt32", WithLine(2, "-99999999999"), true,
     [](const Tank &t) { EXPECT_EQ(codeOf(t.waterType), INT_MIN); }},
    {"NanIsNoNumber", WithLine(7, "nan"), true, [](const Tank &t) { EXPECT_EQ(t.height, 0.0); }},
    {"InfIsNoNumber", WithLine(7, "-inf"), true, [](const Tank &t) { EXPECT_EQ(t.height, 0.0); }},
    {"HexIsNoNumber", WithLine(7, "0x1p4"), true, [](const Tank &t) { EXPECT_EQ(t.height, 0.0); }},
    {"OverflowIsInfinite", WithLine(7, "1e999"), true, [](const Tank &t) { EXPECT_EQ(t.height, INFINITY); }},
    {"CommaDecimalStopsTheNumber", WithLine(11, "21,5"), true,
     [](const Tank &t) { EXPECT_EQ(t.airTemp, 21.0); }},
    {"UnknownCodeAndNegativeLengthStored", WithLine(5, "-2.5", WithLine(4, "7")), true,
     [](const Tank &t) {
         EXPECT_EQ(codeOf(t.shape), 7);
         EXPECT_EQ(t.length, -2.5);
     }},
    // A long line is one line: the fields after it keep their places.
    {"VeryLongLine", WithLine(5, "1.25" + std::string(5000, ' ') + "x"), true,
     [](const Tank &t) {
         EXPECT_EQ(t.length, 1.25);
         EXPECT_EQ(t.wallThickness, 0.00635);
         EXPECT_EQ(t.waterTemp, 25.0);
     }},
    {"VeryLongNumber", WithLine(8, "0." + std::string(300, '0') + "1e301"), true,
     [](const Tank &t) { EXPECT_EQ(t.wallThickness, 1.0); }},
    {"BinaryGarbageWithoutLines", std::string("\x00\xff\x7f\x80garbage\x01\x02", 14), false, nullptr},
    {"BinaryGarbageOfTwelveLines", Replace(std::string(12, '\n'), "\n", std::string("\x00\xfe\r\x1b\n", 5)),
     true, IsAllZero},
};

class DamagedFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, IsReadByTheRules)
{
    const DamagedCase &c = GetParam();
    Tank tank = Samples::Hexagonal();
    ASSERT_EQ(TankFile::parse(c.contents, tank), c.accepted);
    if (c.accepted)
        c.expect(tank);
    else
        EXPECT_EQ(tank, Samples::Hexagonal()) << "a refused file must leave the tank as it was";
}

INSTANTIATE_TEST_SUITE_P(TankFile, DamagedFile, ::testing::ValuesIn(DamagedFiles), CaseTable::Name());

TEST_F(TankFileOnDisk, NewTankRoundTrip)
{
    const fs::path path = m_dir / "new.rwk";
    ASSERT_TRUE(TankFile::write(path.string(), Samples::NewTank()));
    EXPECT_EQ(ReadBytes(path), NewTankFile);
    Tank tank;
    ASSERT_EQ(TankFile::read(path.string(), tank), TankFile::ReadResult::Ok);
    EXPECT_EQ(tank, Samples::NewTank());
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1)
        << "no temporary file may be left behind";
}

// Saved and opened again, a tank with its water below the top keeps the gap
// and its report the Water Depth line; twelve lines of tank followed by a
// megabyte of something else still read, as older copies read them.
TEST_F(TankFileOnDisk, WaterBelowTheTopIsKept)
{
    Tank tank = Samples::Rectangular();
    tank.waterGap = Samples::Inch;
    tank.entry = MeasureEntry::Outside;
    const fs::path path = m_dir / "gap.rwk";
    ASSERT_TRUE(TankFile::write(path.string(), tank));
    Tank back;
    ASSERT_EQ(TankFile::read(path.string(), back), TankFile::ReadResult::Ok);
    EXPECT_NEAR(back.waterGap, 0.0254, 1e-12);
    EXPECT_EQ(back.entry, MeasureEntry::Outside);
    EXPECT_NE(buildReport(back, calculateTank(back), UnitChoice{})
                  .find("\r\nWater Depth....................20.00 in\r\n"),
              std::string::npos);

    const fs::path long13 = m_dir / "long.rwk";
    WriteBytes(long13, NewTankFile + std::string(TankFile::MaxLinesSize + 10, 'x'));
    ASSERT_EQ(TankFile::read(long13.string(), back), TankFile::ReadResult::Ok);
    EXPECT_EQ(back, Samples::NewTank());
}

// A zero read as "-0" (or a value that rounds to zero from below) is
// written back as 0.000000; a negative value that shows a digit keeps its
// sign.
TEST_F(TankFileOnDisk, AZeroIsWrittenBackWithoutASign)
{
    const fs::path path = m_dir / "zero.rwk";
    WriteBytes(path, WithLine(11, "-0", WithLine(12, "-0.0000001", WithLine(5, "-0.0000006"))));
    Tank tank;
    ASSERT_EQ(TankFile::read(path.string(), tank), TankFile::ReadResult::Ok);
    EXPECT_TRUE(std::signbit(tank.airTemp));
    ASSERT_TRUE(TankFile::write(path.string(), tank));
    EXPECT_EQ(ReadBytes(path), WithLine(11, "0.000000", WithLine(12, "0.000000", WithLine(5, "-0.000001"))));
}

TEST_F(TankFileOnDisk, ReadReportsWhyItFailed)
{
    Tank tank = Samples::Hexagonal();
    EXPECT_EQ(TankFile::read((m_dir / "missing.rwk").string(), tank), TankFile::ReadResult::CannotOpen);
    EXPECT_EQ(TankFile::read(m_dir.string(), tank), TankFile::ReadResult::CannotOpen);
    WriteBytes(m_dir / "short.rwk", NewTankFile.substr(0, NewTankFile.rfind("25.000000")));
    EXPECT_EQ(TankFile::read((m_dir / "short.rwk").string(), tank), TankFile::ReadResult::TooFewLines);
    EXPECT_EQ(tank, Samples::Hexagonal());

    // Only the twelve lines count toward the bound, not what follows them.
    WriteBytes(m_dir / "long.rwk",
               WithLine(5, "1.25" + std::string(100000, '#')) + std::string(2 * TankFile::MaxLinesSize, 'x'));
    ASSERT_EQ(TankFile::read((m_dir / "long.rwk").string(), tank), TankFile::ReadResult::Ok);
    EXPECT_EQ(tank.length, 1.25);
    EXPECT_EQ(tank.waterTemp, 25.0);

    tank = Samples::Hexagonal();
    WriteBytes(m_dir / "zeros.img", std::string(TankFile::MaxLinesSize + 1, '\0'));
    EXPECT_EQ(TankFile::read((m_dir / "zeros.img").string(), tank), TankFile::ReadResult::TooLarge);
    EXPECT_EQ(tank, Samples::Hexagonal());
}

TEST_F(TankFileOnDisk, SaveIntoAFolderThatCannotExistFails)
{
    WriteBytes(m_dir / "plain", "a file, not a folder");
    EXPECT_FALSE(TankFile::write((m_dir / "plain" / "tank.rwk").string(), Samples::NewTank()));
    EXPECT_EQ(ReadBytes(m_dir / "plain"), "a file, not a folder");
}

// The save fails after it has begun writing (the file size limit stops the
// write), which in place would have left half a file.
TEST_F(TankFileOnDisk, FailedSaveLeavesTheEarlierFileByteForByte)
{
    const fs::path path = m_dir / "tank.rwk";
    ASSERT_TRUE(TankFile::write(path.string(), Samples::Rectangular()));
    const std::string before = ReadBytes(path);

    bool saved = true;
    {
        const ScopedFileSizeLimit limit(40);
        ASSERT_TRUE(limit.limited());
        saved = TankFile::write(path.string(), Samples::Hexagonal());
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1)
        << "the temporary file must be removed";
}

// Root may write any file, so the save is tried as an ordinary user.
TEST_F(TankFileOnDisk, SaveLeavesAFileTheUserMayNotWrite)
{
    const fs::path path = m_dir / "locked.rwk";
    WriteBytes(path, NewTankFile);
    ::chmod(path.c_str(), 0444);
    ::chmod(m_dir.c_str(), 0777);

    const auto save = [&path] { return TankFile::write(path.string(), Samples::Rectangular()); };
    bool saved = true;
    if (::geteuid() != 0) {
        saved = save();
    } else {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const bool asNobody = ::setgid(65534) == 0 && ::setuid(65534) == 0;
            ::_exit(!asNobody ? 2 : save() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2) << "cannot become an ordinary user";
        saved = WEXITSTATUS(status) == 1;
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(path), NewTankFile);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(TankFileOnDisk, SaveKeepsPermissionsAndSymbolicLinks)
{
    const fs::path real = m_dir / "real.rwk";
    const fs::path link = m_dir / "link.rwk";
    ASSERT_TRUE(TankFile::write(real.string(), Samples::NewTank()));
    ::chmod(real.c_str(), 0640);
    fs::create_symlink(real.filename(), link);

    ASSERT_TRUE(TankFile::write(link.string(), Samples::Rectangular()));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), TankFile::format(Samples::Rectangular()));
    struct stat info;
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A link whose file does not exist yet (a tank moved away, a link made
// before its file) is saved through as well: the file it names is made and
// the link stays a link. Where the named file's folder is missing, the save
// fails and nothing is made.
TEST_F(TankFileOnDisk, SaveThroughADanglingLinkMakesTheFileItNames)
{
    fs::create_directory(m_dir / "sub");
    const struct {
        const char *name;
        std::vector<std::pair<std::string, std::string>> links; // link, what it names
        std::string made;                                       // empty: the save fails
    } rows[] = {
        {"RelativeInTheSameFolder", {{"link.rwk", "real.rwk"}}, "real.rwk"},
        {"RelativeIntoASubfolder", {{"link.rwk", "sub/real.rwk"}}, "sub/real.rwk"},
        {"Absolute", {{"link.rwk", (m_dir / "sub" / "abs.rwk").string()}}, "sub/abs.rwk"},
        {"AChainOfTwo", {{"link.rwk", "sub/second"}, {"sub/second", "end.rwk"}}, "sub/end.rwk"},
        {"IntoAMissingFolder", {{"link.rwk", "missing/real.rwk"}}, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto &[link, named] : row.links)
            fs::create_symlink(named, m_dir / link);

        EXPECT_EQ(TankFile::write((m_dir / "link.rwk").string(), Samples::Rectangular()), !row.made.empty());
        for (const auto &[link, named] : row.links)
            EXPECT_TRUE(fs::is_symlink(m_dir / link)) << link;
        if (!row.made.empty()) {
            EXPECT_EQ(ReadBytes(m_dir / row.made), TankFile::format(Samples::Rectangular()));
        }
        EXPECT_FALSE(fs::exists(m_dir / "missing"));

        for (const auto &[link, named] : row.links)
            fs::remove(m_dir / link);
        if (!row.made.empty())
            fs::remove(m_dir / row.made);
        EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1)
            << "no temporary file may be left behind";
    }
}

// A save to something that is not a regular file, itself or at the end of
// a symbolic link, is refused and leaves it as it was: replacing it would
// put a tank file where the device, the FIFO or the folder stood.
TEST_F(TankFileOnDisk, SaveRefusesWhatIsNotARegularFile)
{
    const fs::path fifo = m_dir / "pipe", device = m_dir / "null", folder = m_dir / "folder";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    fs::create_directory(folder);
    // Only root may make a device node; a copy of /dev/null inside the
    // test's folder, so that a faulty save could only replace that.
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    fs::create_symlink("pipe", m_dir / "link-to-pipe");
    fs::create_symlink("null", m_dir / "link-to-null");
    fs::create_symlink("loop", m_dir / "loop");

    const struct {
        const char *name;
        bool needsDevice;
    } targets[] = {{"pipe", false},         {"null", true},         {"folder", false},
                   {"link-to-pipe", false}, {"link-to-null", true}, {"loop", false}};
    const auto kinds = [this] {
        std::string all;
        for (const auto &entry : fs::directory_iterator(m_dir))
            all += entry.path().filename().string() + ":" +
                   std::to_string(static_cast<int>(fs::symlink_status(entry.path()).type())) + " ";
        return all;
    };
    const std::string before = kinds();
    for (const auto &target : targets) {
        if (target.needsDevice && !haveDevice)
            continue;
        EXPECT_FALSE(TankFile::write((m_dir / target.name).string(), Samples::Rectangular())) << target.name;
        EXPECT_EQ(kinds(), before) << target.name;
    }
    EXPECT_TRUE(fs::is_empty(folder));
}

// The example files are exactly what the program writes, and the sample
// reports still come out of them after the rounding to six decimals.
TEST(TankFileExamples, AreWrittenAsTheProgramWritesThem)
{
    const struct {
        const char *file;
        Tank tank;
    } examples[] = {
        {"sample-rectangular.rwk", Samples::Rectangular()},
        {"sample-hexagonal.rwk", Samples::Hexagonal()},
        {"circular-brackish.rwk", Samples::CircularBrackish()},
        {"new-tank.rwk", Samples::NewTank()},
    };
    for (const auto &example : examples)
        EXPECT_EQ(ReadBytes(fs::path(REEFWICK_EXAMPLES) / example.file), TankFile::format(example.tank))
            << example.file;
}

TEST(TankFileExamples, GiveTheSampleReports)
{
    Tank tank;
    ASSERT_EQ(TankFile::read(REEFWICK_EXAMPLES "/sample-rectangular.rwk", tank), TankFile::ReadResult::Ok);
    EXPECT_EQ(buildReport(tank, calculateTank(tank), UnitChoice{}), Samples::RectangularReport);
    ASSERT_EQ(TankFile::read(REEFWICK_EXAMPLES "/sample-hexagonal.rwk", tank), TankFile::ReadResult::Ok);
    EXPECT_EQ(buildReport(tank, calculateTank(tank), Samples::MetricUnits), Samples::HexagonalReport);
}

} // namespace
