// Runs the built reefwick-report as a user would, in a home folder of its
// own so that the user's settings are never read.
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>

#include "SampleTanks.h"
#include "core/Report.h"
#include "core/TankCalc.h"
#include "storage/TankFile.h"

namespace fs = std::filesystem;

extern char **environ;

namespace {

const std::string Rectangular = REEFWICK_EXAMPLES "/sample-rectangular.rwk";
const std::string Hexagonal = REEFWICK_EXAMPLES "/sample-hexagonal.rwk";

// What the tool prints for a report: UTF-8, LF.
std::string AsPrinted(std::string report)
{
    std::string out;
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (report[i] == '\r')
            continue;
        if (report[i] == '\xB0')
            out += "\xC2\xB0";
        else
            out += report[i];
    }
    return out;
}

std::string ReportOfFile(const std::string &path, const UnitChoice &units)
{
    CTankInfo tank;
    EXPECT_EQ(TankFile::Read(path, tank), TankFile::ReadResult::Ok);
    return BuildReport(tank, CalculateTank(tank), units);
}

std::string ReadBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
    int status = -1;
    std::string out, err;
};

class ReportTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "reefwick-report-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_home = m_dir / "home";
        fs::create_directories(m_home);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path SettingsFile() const { return m_home / ".config" / "Marrowdale Software" / "Reefwick.conf"; }

    void WriteSettings(const std::string &text) const
    {
        fs::create_directories(SettingsFile().parent_path());
        std::ofstream(SettingsFile(), std::ios::binary) << text;
    }

    Outcome Start(const std::vector<std::string> &args) const
    {
        std::vector<std::string> env;
        for (char **e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_CONFIG_HOME=", 0) != 0 &&
                entry.rfind("LC_ALL=", 0) != 0)
                env.push_back(entry);
        }
        // Nothing the tool prints may follow the locale.
        env.push_back("LC_ALL=de_DE.UTF-8");
        env.push_back("HOME=" + m_home.string());
        env.push_back("XDG_CONFIG_HOME=" + (m_home / ".config").string());

        std::vector<char *> argv{const_cast<char *>(REEFWICK_REPORT_TOOL)};
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (std::string &e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        const std::string out = (m_dir / "stdout").string(), err = (m_dir / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addchdir_np(&actions, m_dir.c_str());
        pid_t pid;
        Outcome run;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return run;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadBytes(out);
        run.err = ReadBytes(err);
        return run;
    }

    fs::path m_dir, m_home;
};

TEST_F(ReportTool, PrintsBothSamplesAsUtf8InTheOrderGiven)
{
    const Outcome metric = Start({"--units", "0,6,0,0,0,0", Hexagonal});
    EXPECT_EQ(metric.status, 0);
    EXPECT_EQ(metric.out, AsPrinted(Samples::HexagonalReport));
    EXPECT_EQ(metric.err, "");

    const Outcome both = Start({"--units=2,5,2,2,1,1", Rectangular, Hexagonal});
    EXPECT_EQ(both.status, 0);
    EXPECT_EQ(both.out,
              AsPrinted(Samples::RectangularReport) + "\n" + AsPrinted(ReportOfFile(Hexagonal, {})));
}

TEST_F(ReportTool, RawGivesTheReportsExactBytes)
{
    const Outcome run = Start({"--raw", "--units", "2,5,2,2,1,1", Rectangular, Rectangular});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Samples::RectangularReport + "\r\n" + Samples::RectangularReport);
}

TEST_F(ReportTool, UnitsComeFromTheSettingsWithoutWritingThem)
{
    // No settings at all: the defaults, and nothing is created.
    Outcome run = Start({Rectangular});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, AsPrinted(Samples::RectangularReport));
    EXPECT_FALSE(fs::exists(m_home / ".config"));

    const std::string metric = "[Settings]\nUnit_Length=0\nUnit_Volume=6\nUnit_Mass=0\nUnit_Weight=0\n"
                               "Unit_Heat=0\nUnit_Temperature=0\n";
    WriteSettings(metric);
    run = Start({Hexagonal});
    EXPECT_EQ(run.out, AsPrinted(Samples::HexagonalReport));
    EXPECT_EQ(ReadBytes(SettingsFile()), metric);

    // Unit_Length -1 is a first run: all six defaults, whatever the others say.
    WriteSettings("[Settings]\nUnit_Length=-1\nUnit_Volume=6\n");
    run = Start({Rectangular});
    EXPECT_EQ(run.out, AsPrinted(Samples::RectangularReport));
}

TEST_F(ReportTool, CodesOutsideTheTablesPrintAsTheReportPrintsThem)
{
    const Outcome run = Start({"--units", "-1,7,9,3,2,2", Rectangular});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("\nLength.........................-1.00 Undefined\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\nAir Temperature................-1000.00 Undefined\n"), std::string::npos);
}

TEST_F(ReportTool, AFileThatCannotBeReadIsNamedAndTheOthersStillReported)
{
    const fs::path missing = m_dir / "missing.rwk";
    const fs::path shortFile = m_dir / "short.rwk";
    const fs::path image = m_dir / "zeros.img";
    std::ofstream(shortFile, std::ios::binary) << "Reefwick 2.0 File\r\n0\r\n";
    std::ofstream(image, std::ios::binary) << std::string(TankFile::MaxLinesSize + 1, '\0');
    const Outcome run =
        Start({"--units", "2,5,2,2,1,1", missing.string(), Rectangular, shortFile.string(), image.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, AsPrinted(Samples::RectangularReport));
    EXPECT_EQ(run.err, "reefwick-report: " + missing.string() + ": cannot be opened\n" + "reefwick-report: " +
                           shortFile.string() + ": is not a tank file: it has fewer than twelve lines\n" +
                           "reefwick-report: " + image.string() +
                           ": is not a tank file: its first twelve lines pass a megabyte\n");
}

struct UsageCase {
    const char *name;
    std::vector<std::string> args;
};

// Failures name the row rather than dump its bytes.
void PrintTo(const UsageCase &c, std::ostream *os)
{
    *os << c.name;
}

const UsageCase UsageErrors[] = {
    {"TooFewCodes", {"--units", "1,2,3", Rectangular}},
    {"TooManyCodes", {"--units", "1,2,3,4,5,6,7", Rectangular}},
    {"Letters", {"--units", "a,b,c,d,e,f", Rectangular}},
    {"EmptyCode", {"--units", "2,,2,2,1,1", Rectangular}},
    {"FractionalCode", {"--units", "2.5,5,2,2,1,1", Rectangular}},
    {"TrailingComma", {"--units", "2,5,2,2,1,1,", Rectangular}},
    {"Blanks", {"--units", "2, 5,2,2,1,1", Rectangular}},
    {"CodeBeyond32Bits", {"--units", "2,5,2,2,1,4294967297", Rectangular}},
    {"UnitsWithoutValue", {Rectangular, "--units"}},
    {"UnknownOption", {"--frobnicate", Rectangular}},
    {"SingleDash", {"-", Rectangular}},
    {"NoFiles", {"--raw"}},
};

class ReportToolUsage : public ReportTool, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(ReportToolUsage, GivesUsageAndStatus2)
{
    const Outcome run = Start(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Usage: reefwick-report"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(ReportTool, ReportToolUsage, ::testing::ValuesIn(UsageErrors),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportTool, HelpAndVersion)
{
    Outcome run = Start({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: reefwick-report [--units L,V,M,W,H,T] [--raw] FILE...\n", 0), 0u);
    run = Start({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "reefwick-report " REEFWICK_VERSION "\n");
}

TEST_F(ReportTool, FileNamesMayFollowADoubleDash)
{
    const fs::path dashed = m_dir / "-tank.rwk";
    fs::copy_file(Rectangular, dashed);
    const Outcome run = Start({"--units", "2,5,2,2,1,1", "--", "-tank.rwk"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, AsPrinted(Samples::RectangularReport));
}

} // namespace
