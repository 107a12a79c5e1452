// Runs the built reefwick-report as a user would, in a home folder of its
// own so that the user's settings are never read.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <ostream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "SampleTanks.h"
#include "TestFiles.h"
#include "core/Report.h"
#include "core/TankCalc.h"
#include "log/LogStore.h"
#include "storage/TankFile.h"

namespace fs = std::filesystem;

extern char **environ;

namespace {

using CaseTable::PrintTo;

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
    Tank tank;
    EXPECT_EQ(TankFile::read(path, tank), TankFile::ReadResult::Ok);
    return buildReport(tank, calculateTank(tank), units);
}

struct Outcome {
    int status = -1;
    int signal = 0; // that ended the tool, if one did
    std::string out, err;
};

// Standard error after a usage error: the problem, and one line that leads
// to the help.
std::string UsageMessage(const std::string &problem)
{
    return "reefwick-report: " + problem + "\nTry 'reefwick-report --help' for more information.\n";
}

class ReportTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_dir.empty());
        fs::create_directories(m_home);
    }

    fs::path SettingsFile() const { return m_home / ".config" / "Marrowdale Software" / "Reefwick.conf"; }

    void WriteSettings(const std::string &text) const
    {
        fs::create_directories(SettingsFile().parent_path());
        WriteBytes(SettingsFile(), text);
    }

    // `output` is where standard output goes; by default a file that
    // becomes Outcome::out. Standard input comes from `input`. A
    // `fileSizeLimit` is the tool's ulimit -f, in bytes, with SIGXFSZ at its
    // default as a shell would start it.
    Outcome Start(const std::vector<std::string> &args, const std::string &output = {},
                  const std::string &input = "/dev/null",
                  std::optional<rlim_t> fileSizeLimit = std::nullopt) const
    {
        std::vector<std::string> env;
        for (char **e = environ; *e; ++e) {
            const std::string entry = *e;
            bool ours = false;
            for (const char *name :
                 {"HOME=", "XDG_CONFIG_HOME=", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="})
                ours = ours || entry.rfind(name, 0) == 0;
            if (!ours)
                env.push_back(entry);
        }
        env.insert(env.end(), m_locale.begin(), m_locale.end());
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

        const std::string out = output.empty() ? (m_dir / "stdout").string() : output;
        const std::string err = (m_dir / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addchdir_np(&actions, m_dir.c_str());
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGXFSZ);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        // The child takes the limit from this process, which holds it only
        // while the child is made and writes nothing meanwhile.
        rlimit previous{};
        ::getrlimit(RLIMIT_FSIZE, &previous);
        if (fileSizeLimit) {
            rlimit limited = previous;
            limited.rlim_cur = *fileSizeLimit;
            EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        }
        pid_t pid;
        Outcome run;
        const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
        if (fileSizeLimit)
            ::setrlimit(RLIMIT_FSIZE, &previous);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return run;
        }
        // Bounded, so that a tool that blocks (in the open of a FIFO, say)
        // fails the test instead of hanging the suite.
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                ADD_FAILURE() << "reefwick-report did not end within 20 s";
                return run;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        if (output.empty())
            run.out = ReadBytes(out);
        run.err = ReadBytes(err);
        return run;
    }

    // A German locale, whose numbers have the decimal comma, that the
    // reports must not follow; the messages are asked for in English.
    std::vector<std::string> m_locale{"LC_ALL=de_DE.UTF-8", "LANGUAGE=en"};
    const TempFolder m_folder{"reefwick-report-"};
    const fs::path m_dir = m_folder.Path(), m_home = m_dir / "home";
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

// The lists of codes are those of the unit tables: length 0 to 4, volume 0
// to 6, mass 0 to 4, weight 0 to 2, heat power and temperature 0 and 1.
TEST_F(ReportTool, ACodeOutsideItsTableIsAUsageErrorThatListsTheCodes)
{
    const struct {
        const char *units;
        const char *problem;
    } cases[] = {
        {"9,9,9,9,9,9", "length unit 9 is not one of 0, 1, 2, 3, 4"},
        {"-1,5,2,2,1,1", "length unit -1 is not one of 0, 1, 2, 3, 4"},
        {"5,5,2,2,1,1", "length unit 5 is not one of 0, 1, 2, 3, 4"},
        {"2,7,2,2,1,1", "volume unit 7 is not one of 0, 1, 2, 3, 4, 5, 6"},
        {"2,5,5,2,1,1", "mass unit 5 is not one of 0, 1, 2, 3, 4"},
        {"2,5,2,3,1,1", "weight unit 3 is not one of 0, 1, 2"},
        {"2,5,2,2,2,1", "heat power unit 2 is not one of 0, 1"},
        {"2,5,2,2,1,-2147483648", "temperature unit -2147483648 is not one of 0, 1"},
    };
    for (const auto &c : cases) {
        const Outcome run = Start({"--units", c.units, Rectangular});
        EXPECT_EQ(run.status, 2) << c.units;
        EXPECT_EQ(run.out, "") << c.units;
        EXPECT_EQ(run.err, UsageMessage(c.problem));
    }

    // The last code of every table is a code.
    const Outcome highest = Start({"--units=4,6,4,2,1,1", Rectangular});
    EXPECT_EQ(highest.status, 0) << highest.err;
    EXPECT_NE(highest.out.find("\nLength.........................1219.20 mm\n"), std::string::npos)
        << highest.out;
}

// Only the command line is strict: codes the desktop program saved are
// reported as it reports them.
TEST_F(ReportTool, SavedCodesOutsideTheTablesPrintAsTheReportPrintsThem)
{
    WriteSettings("[Settings]\nUnit_Length=9\nUnit_Volume=7\nUnit_Mass=9\nUnit_Weight=3\nUnit_Heat=2\n"
                  "Unit_Temperature=2\n");
    const Outcome run = Start({Rectangular});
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
    WriteBytes(shortFile, "Reefwick 2.0 File\r\n0\r\n");
    WriteBytes(image, std::string(TankFile::MaxLinesSize + 1, '\0'));
    const Outcome run =
        Start({"--units", "2,5,2,2,1,1", missing.string(), Rectangular, shortFile.string(), image.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, AsPrinted(Samples::RectangularReport));
    EXPECT_EQ(run.err, "reefwick-report: " + missing.string() + ": cannot be opened\n" + "reefwick-report: " +
                           shortFile.string() + ": is not a tank file: it has fewer than twelve lines\n" +
                           "reefwick-report: " + image.string() +
                           ": is not a tank file: its first twelve lines pass a megabyte\n");
}

// Opening a FIFO for reading waits for a writer; the tool must refuse it
// (and a device) as a file it cannot open, and go on with the next file.
TEST_F(ReportTool, AFifoOrADeviceIsAFileThatCannotBeOpened)
{
    const fs::path fifo = m_dir / "pipe.rwk";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const Outcome run = Start({"--units", "2,5,2,2,1,1", fifo.string(), "/dev/zero", Rectangular});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, AsPrinted(Samples::RectangularReport));
    EXPECT_EQ(run.err, "reefwick-report: " + fifo.string() + ": cannot be opened\n" +
                           "reefwick-report: /dev/zero: cannot be opened\n");
}

struct UsageCase {
    const char *name;
    std::vector<std::string> args;
    std::string problem;
};

std::string FloorProblem(const std::string &value)
{
    return "malformed --floor \"" + value +
           "\": a footprint L,W above 0, then 0 to 12 legs and masses of 0 or more, as in --floor "
           "48.8,13.8,4,60,80";
}

const UsageCase UsageErrors[] = {
    {"TooFewCodes",
     {"--units", "1,2,3", Rectangular},
     "malformed --units \"1,2,3\": six integer codes separated by commas are needed"},
    {"TooManyCodes",
     {"--units", "1,2,3,4,5,6,7", Rectangular},
     "malformed --units \"1,2,3,4,5,6,7\": six integer codes separated by commas are needed"},
    {"Letters",
     {"--units", "a,b,c,d,e,f", Rectangular},
     "malformed --units \"a,b,c,d,e,f\": six integer codes separated by commas are needed"},
    {"EmptyCode",
     {"--units", "2,,2,2,1,1", Rectangular},
     "malformed --units \"2,,2,2,1,1\": six integer codes separated by commas are needed"},
    {"FractionalCode",
     {"--units", "2.5,5,2,2,1,1", Rectangular},
     "malformed --units \"2.5,5,2,2,1,1\": six integer codes separated by commas are needed"},
    {"TrailingComma",
     {"--units", "2,5,2,2,1,1,", Rectangular},
     "malformed --units \"2,5,2,2,1,1,\": six integer codes separated by commas are needed"},
    {"Blanks",
     {"--units", "2, 5,2,2,1,1", Rectangular},
     "malformed --units \"2, 5,2,2,1,1\": six integer codes separated by commas are needed"},
    {"CodeBeyond32Bits",
     {"--units", "2,5,2,2,1,4294967297", Rectangular},
     "malformed --units \"2,5,2,2,1,4294967297\": six integer codes separated by commas are needed"},
    {"EmptyUnitsAfterEquals",
     {"--units=", Rectangular},
     "malformed --units \"\": six integer codes separated by commas are needed"},
    // The first problem in the order given is the one told.
    {"TheFirstOfTwoBadUnits",
     {"--units", "1,2", "--units", "9,9,9,9,9,9", Rectangular},
     "malformed --units \"1,2\": six integer codes separated by commas are needed"},
    {"UnitsWithoutValue", {Rectangular, "--units"}, "--units needs six codes, as in --units 2,5,2,2,1,1"},
    {"UnknownOption", {"--frobnicate", Rectangular}, "unknown option --frobnicate"},
    {"UnknownOptionWithValue", {"--frobnicate=3", Rectangular}, "unknown option --frobnicate"},
    // Only "--" leads a word option; after one dash each letter is one.
    {"SingleDashLetter", {"-x", Rectangular}, "unknown option -x"},
    {"SingleDashWord", {"-units", "2,5,2,2,1,1", Rectangular}, "unknown option -u"},
    {"SwitchWithValue", {"--raw=yes", Rectangular}, "--raw takes no value"},
    {"HelpWithValue", {"--help=1"}, "--help takes no value"},
    {"NoFiles", {"--raw"}, "no tank file given"},
    {"SafetyWithoutValue",
     {"--strength", Rectangular, "--safety"},
     "--safety needs a number, as in --safety 3.8"},
    {"SafetyNotANumber",
     {"--strength", "--safety", "high", Rectangular},
     "malformed --safety \"high\": a positive number is needed, as in --safety 3.8"},
    {"SafetyZero",
     {"--strength", "--safety", "0", Rectangular},
     "malformed --safety \"0\": a positive number is needed, as in --safety 3.8"},
    {"SafetyNegative",
     {"--strength", "--safety=-2", Rectangular},
     "malformed --safety \"-2\": a positive number is needed, as in --safety 3.8"},
    {"SafetyWithTrailingText",
     {"--strength", "--safety", "3.8x", Rectangular},
     "malformed --safety \"3.8x\": a positive number is needed, as in --safety 3.8"},
    {"SafetyWithoutStrength", {"--safety", "3.8", Rectangular}, "--safety applies only with --strength"},
    {"FloorWithoutValue",
     {Rectangular, "--floor"},
     "--floor needs a stand's footprint, as in --floor 48.8,13.8,4,60,80"},
    {"FloorOfOneMeasure", {"--floor", "48.8", Rectangular}, FloorProblem("48.8")},
    {"FloorOfSixParts", {"--floor", "1,1,4,1,1,1", Rectangular}, FloorProblem("1,1,4,1,1,1")},
    {"FloorWidthZero", {"--floor", "48.8,0", Rectangular}, FloorProblem("48.8,0")},
    {"FloorLengthNegative", {"--floor=-1,2", Rectangular}, FloorProblem("-1,2")},
    {"FloorThirteenLegs", {"--floor", "1,1,13", Rectangular}, FloorProblem("1,1,13")},
    {"FloorHalfALeg", {"--floor", "1,1,2.5", Rectangular}, FloorProblem("1,1,2.5")},
    {"FloorNegativeMass", {"--floor", "1,1,4,60,-0.1", Rectangular}, FloorProblem("1,1,4,60,-0.1")},
    {"FloorEmptyPart", {"--floor", "1,1,,60", Rectangular}, FloorProblem("1,1,,60")},
    // The Water dialog's ranges: 0 to 50 dKH, 0 to 1000 mg/L.
    {"DoseAboveTheDialogsRange",
     {"--dose", "1e308,1e308,1e308", Rectangular},
     "--dose 1e308,1e308,1e308 is out of range: alkalinity 0 to 50 dKH, calcium and magnesium 0 to 1000 "
     "mg/L"},
    {"ChangeBelowTheDialogsRange",
     {"--change", "0.09", Rectangular},
     "--change 0.09 is out of range: 0.1 to 100"},
    {"FilesFromWithoutValue",
     {Rectangular, "--files-from"},
     "--files-from needs a file of names, as in --files-from list.txt"},
    {"StandardInputTwice",
     {"--files-from", "-", "-"},
     "--files-from - and a FILE of - would both read standard input"},
    // A value with a control character in it is shown as ls shows a name.
    {"ValueWithANewline",
     {"--units", "2,5\n", Rectangular},
     "malformed --units \"'2,5'$'\\n'\": six integer codes separated by commas are needed"},
};

class ReportToolUsage : public ReportTool, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(ReportToolUsage, TellsTheProblemAndWhereHelpIsWithStatus2)
{
    const Outcome run = Start(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, UsageMessage(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(ReportTool, ReportToolUsage, ::testing::ValuesIn(UsageErrors), CaseTable::Name());

// The six lines for the 48 x 13 x 21 inch sample in degrees Fahrenheit and
// US gallons, as a keeper checks them: 35 ppt at 25 degrees C is SG 1.0264
// and 53.07 mS/cm; 1 dKH in 100 L takes 2.996 g of sodium bicarbonate.
TEST_F(ReportTool, WaterOptionsAddTheirLinesAfterEachReportAndAfterTheStrengthLines)
{
    const Outcome run = Start({"--units", "2,5,2,2,1,1", "--salinity", "35", "--measured", "36", "--dose",
                               "1.5,20,50", "--change", "10", "--strength", Rectangular});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string water =
        "Salinity 35.00 ppt at 77.00 \xC2\xB0"
        "F: density 1023.34 kg/m^3, specific gravity 1.0264 (77/77 \xC2\xB0"
        "F), "
        "conductivity 53.07 mS/cm at 77 \xC2\xB0"
        "F; dry salt for 53.22 gal (US): 7.25 kg (15.98 lbm)\n"
        "Salinity 36.00 ppt to 35.00 ppt: replace 1.52 gal (US) of tank water with fresh water, or add 1.56 "
        "gal "
        "(US) of fresh water\n"
        "Alkalinity +1.50 dKH (+0.53 meq/L) in 53.22 gal (US): 9.05 g sodium bicarbonate, or 5.71 g sodium "
        "carbonate\n"
        "Calcium +20.0 mg/L in 53.22 gal (US): 14.78 g calcium chloride dihydrate, or 11.16 g anhydrous "
        "calcium "
        "chloride\n"
        "Magnesium +50.0 mg/L in 53.22 gal (US): 84.25 g magnesium chloride hexahydrate, or 102.14 g "
        "magnesium "
        "sulfate heptahydrate\n"
        "Water change 10.0 %: 5.32 gal (US), level down 1.970 in (2.70 gal (US) per 1 in); a pollutant falls "
        "to "
        "90.0 % (half after 7 changes)\n";
    ASSERT_GE(run.out.size(), water.size());
    EXPECT_EQ(run.out.substr(run.out.size() - water.size()), water);
    const std::size_t strength = run.out.find("Wall strength:");
    EXPECT_NE(strength, std::string::npos);
    EXPECT_LT(strength, run.out.size() - water.size())
        << "the water lines come after the wall-strength lines";

    const Outcome lower = Start(
        {"--units", "2,5,2,2,1,1", "--salinity", "35", "--measured", "34", "--change", "99", Rectangular});
    ASSERT_EQ(lower.status, 0) << lower.err;
    EXPECT_NE(lower.out.find("Salinity 34.00 ppt to 35.00 ppt: no fresh water needed\n"), std::string::npos);
    EXPECT_NE(lower.out.find("Water change 99.0 %: more than the 96.45 % of the water above the substrate\n"),
              std::string::npos);
}

// The 48 x 13 x 21 inch sample weighs 635.24 lbf; 60 + 80 lbm on a stand
// 48.8 x 13.8 in adds 140 lbf: 775.24 lbf on 673.44 in^2 is 1.1512 psi,
// 165.8 psf or 7.94 kPa, 193.81 lbf on each of four legs.
TEST_F(ReportTool, FloorLinesComeLastAfterEachReport)
{
    const Outcome run = Start({"--units", "2,5,3,2,1,1", "--floor", "48.8,13.8,4,60,80", "--strength",
                               "--change", "10", Rectangular, Rectangular});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string floor =
        "Floor load: 775.24 lbf on 673.44 in^2 of stand footprint: 7.94 kPa (165.8 psf)\n"
        "Each of 4 legs: 193.81 lbf, if the stand shares the load equally\n"
        "Homes are designed for 1.92 kPa (40 psf) in living rooms and 1.44 kPa (30 psf) in bedrooms, "
        "spread over the whole floor (IRC R301.5; elsewhere the national annex to EN 1991-1-1, in the UK "
        "1.5 kPa); a tank on a small footprint far exceeds that without the floor failing: what matters is "
        "the span, the joists' direction and a bearing wall nearby, and for a large tank a structural "
        "engineer.\n";
    const std::string change = "Water change 10.0 %";
    const std::size_t first = run.out.find(floor);
    ASSERT_NE(first, std::string::npos) << run.out;
    EXPECT_LT(run.out.find(change), first) << "the floor lines follow the water lines";
    EXPECT_LT(run.out.find("Wall strength:"), first);
    EXPECT_EQ(run.out.find(floor, first + 1), run.out.size() - floor.size()) << "and end the second report";

    // Without legs, no leg line; masses default to 0.
    const Outcome base = Start({"--units", "3,6,1,1,1,0", "--floor", "1.5,0.5", Hexagonal});
    ASSERT_EQ(base.status, 0) << base.err;
    // 210.14 kgf is 2060.75 N over 0.75 m^2: 2.75 kPa, 57.4 psf.
    EXPECT_NE(
        base.out.find("\nFloor load: 2060.75 N on 0.75 m^2 of stand footprint: 2.75 kPa (57.4 psf)\nHomes "
                      "are designed for"),
        std::string::npos)
        << base.out;
    EXPECT_EQ(base.out.find("Each of"), std::string::npos);
}

// The largest rises and the least change the Water dialog takes are
// taken, and a -0 typed for any water figure reads as 0: 50 dKH is
// 17.83 meq/L, the magnesium salts for 1000 mg/L in 0.20144 m^3 are
// 1684.95 g and 2042.80 g, and 0.1 % of it is 0.20 L.
TEST_F(ReportTool, WaterOptionsTakeTheDialogsLargestAndAZeroWithoutItsSign)
{
    Outcome run = Start({"--units", "2,6,1,1,1,0", "--dose", "50,1000,1000", Rectangular});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nAlkalinity +50.00 dKH (+17.83 meq/L) in 201.44 L: "), std::string::npos)
        << run.out;
    EXPECT_NE(
        run.out.find("\nMagnesium +1000.0 mg/L in 201.44 L: 1684.95 g magnesium chloride hexahydrate, or "
                     "2042.80 g magnesium sulfate heptahydrate\n"),
        std::string::npos)
        << run.out;

    run = Start({"--units", "2,6,1,1,1,0", "--salinity", "-0", "--measured", "-0", "--dose", "-0,-0,-0",
                 "--change", "0.1", Rectangular});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string water = run.out.substr(run.out.find("\nSalinity "));
    EXPECT_EQ(water.find("-0"), std::string::npos) << water;
    EXPECT_NE(water.find("\nSalinity 0.00 ppt at 25.00 \xC2\xB0"), std::string::npos) << water;
    EXPECT_NE(water.find("\nSalinity 0.00 ppt to 0.00 ppt: no fresh water needed\n"), std::string::npos)
        << water;
    EXPECT_NE(water.find("\nAlkalinity +0.00 dKH (+0.00 meq/L) in 201.44 L: 0.00 g sodium bicarbonate"),
              std::string::npos)
        << water;
    EXPECT_NE(water.find("\nWater change 0.1 %: 0.20 L, level down "), std::string::npos) << water;
}

// A tank of length 0, or one whose rock stands above its rim: the report
// as ever, and one line in place of the water figures.
TEST_F(ReportTool, ATankWithoutWaterGetsOneLineForItsWaterFigures)
{
    const fs::path empty = m_dir / "empty.rwk", filled = m_dir / "filled.rwk";
    WriteBytes(empty, "Reefwick 2.0 File\r\n2\r\n0\r\n0\r\n0.000000\r\n0.330200\r\n"
                      "0.533400\r\n0.010000\r\n1\r\n0.050800\r\n20.000000\r\n25.000000\r\n");
    WriteBytes(filled, "Reefwick 2.0 File\r\n2\r\n0\r\n0\r\n1.219200\r\n0.330200\r\n"
                       "0.533400\r\n0.010000\r\n1\r\n0.635000\r\n20.000000\r\n25.000000\r\n");
    const UnitChoice units{2, 5, 2, 2, 1, 1};
    const Outcome run = Start({"--units", "2,5,2,2,1,1", "--salinity", "35", "--measured", "36", "--dose",
                               "1,2,3", "--change", "10", empty.string(), filled.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string none = "No water figures: the tank as described holds no water\n";
    EXPECT_EQ(run.out, AsPrinted(ReportOfFile(empty.string(), units)) + none + "\n" +
                           AsPrinted(ReportOfFile(filled.string(), units)) + none);
}

// The sample: the 48 x 13 x 21 inch tank with its water 1 inch below
// the top weighs 612.76 lbf (the report's own figure, worked by hand in
// the report's test); with 140 lbf of stand and rock on 48.8 x 13.8 in,
// 752.76 lbf on 673.44 in^2: 1.1178 psi, 161.0 psf, 7.71 kPa.
TEST_F(ReportTool, TheSampleTankBelowTheTopOnAFourLeggedStand)
{
    const fs::path tank = m_dir / "below-the-top.rwk";
    WriteBytes(tank, ReadBytes(Rectangular) + "0.025400\r\n0\r\n");
    const Outcome run =
        Start({"--units", "2,5,3,2,1,1", "--strength", "--floor", "48.8,13.8,4,60,80", tank.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(
        run.out.find("\nHeight.........................21.00 in\nWater Depth....................20.00 in\n"
                     "Wall Thickness"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\nApproximate Total Weight.......612.76 lbf\n"), std::string::npos);
    EXPECT_NE(
        run.out.find("\nWall strength: annealed glass, target safety factor 3.80, top braced, water 1.000 "
                     "in below the top\n"),
        std::string::npos);
    EXPECT_NE(
        run.out.find("\nFloor load: 752.76 lbf on 673.44 in^2 of stand footprint: 7.71 kPa (161.0 psf)\n"
                     "Each of 4 legs: 188.19 lbf, if the stand shares the load equally\n"
                     "Homes are designed for 1.92 kPa (40 psf) "),
        std::string::npos);
}

struct WaterUsageCase {
    const char *name;
    std::vector<std::string> args;
    const char *option; // named in the message
};

const WaterUsageCase WaterUsageErrors[] = {
    {"SalinityAbove42", {"--salinity", "43", Rectangular}, "--salinity"},
    {"SalinityNotANumber", {"--salinity", "salty", Rectangular}, "--salinity"},
    {"GravityBeyondSalinity42", {"--sg", "1.2", Rectangular}, "--sg"},
    {"ConductivityNegative", {"--conductivity", "-1", Rectangular}, "--conductivity"},
    {"TwoSalinities", {"--salinity", "35", "--sg", "1.0264", Rectangular}, "--sg"},
    {"MeasuredWithoutSalinity", {"--measured", "36", Rectangular}, "--measured"},
    {"DoseNegative", {"--dose", "1,-20,50", Rectangular}, "--dose"},
    {"DoseOfTwo", {"--dose", "1,20", Rectangular}, "--dose"},
    {"AlkalinityAbove50", {"--dose", "50.01,0,0", Rectangular}, "--dose"},
    {"CalciumAbove1000", {"--dose", "0,1000.1,0", Rectangular}, "--dose"},
    {"MagnesiumAbove1000", {"--dose", "0,0,1001", Rectangular}, "--dose"},
    {"ChangeZero", {"--change", "0", Rectangular}, "--change"},
    {"ChangeAbove100", {"--change", "100.5", Rectangular}, "--change"},
    {"ChangeBelowATenth", {"--change", "0.05", Rectangular}, "--change"},
};

class ReportToolWaterUsage : public ReportTool, public ::testing::WithParamInterface<WaterUsageCase> {};

TEST_P(ReportToolWaterUsage, NamesTheOptionAndPrintsNothing)
{
    const Outcome run = Start(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(std::string("reefwick-report: ") + GetParam().option, 0), 0u) << run.err;
    const std::string tryHelp = "\nTry 'reefwick-report --help' for more information.\n";
    ASSERT_GT(run.err.size(), tryHelp.size());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - tryHelp.size()) << "one line of problem, then the pointer";
    EXPECT_EQ(run.err.substr(run.err.size() - tryHelp.size()), tryHelp);
}

INSTANTIATE_TEST_SUITE_P(ReportTool, ReportToolWaterUsage, ::testing::ValuesIn(WaterUsageErrors),
                         CaseTable::Name());

TEST_F(ReportTool, HelpAndVersion)
{
    Outcome run = Start({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: reefwick-report [--units L,V,M,W,H,T] [--strength [--safety S]]\n", 0),
              0u);
    EXPECT_NE(run.out.find("\nA FILE of - is read from standard input.\n"), std::string::npos) << run.out;
    run = Start({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "reefwick-report " REEFWICK_VERSION "\n");
}

// The messages and the help follow the language the environment names, as
// the desktop program's texts do; a C locale keeps them English.
struct LanguageCase {
    const char *name;
    std::vector<std::string> locale;
    const char *unknownOption, *malformed, *tryHelp, *helpStart;
};

const LanguageCase LanguageCases[] = {
    {"LanguageGerman",
     {"LANGUAGE=de", "LC_ALL=C.UTF-8"},
     "unbekannte Option --frobnicate",
     "ungültiges --safety „\xFC“: nötig ist eine positive Zahl, wie in --safety 3.8",
     "Weitere Informationen mit „reefwick-report --help“.",
     "Aufruf: reefwick-report [--units L,V,M,W,H,T] [--strength [--safety S]]\n"},
    {"LangGerman",
     {"LANG=de_DE.UTF-8"},
     "unbekannte Option --frobnicate",
     "ungültiges --safety „\xFC“: nötig ist eine positive Zahl, wie in --safety 3.8",
     "Weitere Informationen mit „reefwick-report --help“.",
     "Aufruf: reefwick-report [--units L,V,M,W,H,T] [--strength [--safety S]]\n"},
    // In the locale's own character set, German quotation marks as plain
    // ones: the ü of the value and the ü of the text are one byte alike.
    {"LangGermanLatin1",
     {"LANG=de_DE.ISO-8859-1"},
     "unbekannte Option --frobnicate",
     "ung\xFCltiges --safety \"\xFC\": n\xF6tig ist eine positive Zahl, wie in --safety 3.8",
     "Weitere Informationen mit \"reefwick-report --help\".",
     "Aufruf: reefwick-report [--units L,V,M,W,H,T] [--strength [--safety S]]\n"},
    {"LangC",
     {"LANG=C"},
     "unknown option --frobnicate",
     "malformed --safety \"\xFC\": a positive number is needed, as in --safety 3.8",
     "Try 'reefwick-report --help' for more information.",
     "Usage: reefwick-report [--units L,V,M,W,H,T] [--strength [--safety S]]\n"},
    // German asked for in a locale that holds no umlaut: English.
    {"LanguageGermanInAnAsciiLocale",
     {"LANGUAGE=de"},
     "unknown option --frobnicate",
     "malformed --safety \"\xFC\": a positive number is needed, as in --safety 3.8",
     "Try 'reefwick-report --help' for more information.",
     "Usage: reefwick-report [--units L,V,M,W,H,T] [--strength [--safety S]]\n"},
};

class ReportToolLanguage : public ReportTool, public ::testing::WithParamInterface<LanguageCase> {};

// The value typed, a Latin-1 byte that is no UTF-8, comes back as typed
// within the translated text.
TEST_P(ReportToolLanguage, UsageErrorsAndHelpSpeakIt)
{
    const LanguageCase &c = GetParam();
    m_locale = c.locale;
    const std::string tryHelp = std::string("\n") + c.tryHelp + "\n";
    Outcome run = Start({"--frobnicate", Rectangular});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "reefwick-report: " + std::string(c.unknownOption) + tryHelp);
    run = Start({"--strength", "--safety", "\xFC", Rectangular});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "reefwick-report: " + std::string(c.malformed) + tryHelp);
    run = Start({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind(c.helpStart, 0), 0u) << run.out;
}

INSTANTIATE_TEST_SUITE_P(ReportTool, ReportToolLanguage, ::testing::ValuesIn(LanguageCases),
                         CaseTable::Name());

// The synopsis's later lines begin under its first "[", and every option's
// text, and the lines that go on with it, in the column of the English one.
TEST_F(ReportTool, HelpLinesLineUpInEveryLanguage)
{
    for (const std::vector<std::string> &locale :
         {std::vector<std::string>{"LANG=C"}, std::vector<std::string>{"LANG=de_DE.UTF-8"}}) {
        m_locale = locale;
        const Outcome run = Start({"--help"});
        ASSERT_EQ(run.status, 0) << locale.front();
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < run.out.size();) {
            const std::size_t end = run.out.find('\n', at);
            lines.push_back(run.out.substr(at, end - at));
            at = end + 1;
        }
        const std::size_t bracket = lines.at(0).find('[');
        std::size_t i = 1;
        for (; lines.at(i).rfind("  ", 0) == 0; ++i)
            EXPECT_EQ(lines[i].find_first_not_of(' '), bracket) << locale.front() << ": " << lines[i];
        EXPECT_GT(i, 2u) << "the synopsis goes on over more lines";
        int options = 0;
        for (; i < lines.size(); ++i) {
            const std::string &line = lines[i];
            EXPECT_LE(line.size() -
                          std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) == 0x80; }),
                      80u)
                << locale.front() << ": " << line;
            if (line.rfind("  --", 0) == 0) {
                ++options;
                EXPECT_EQ(line.find_first_not_of(' ', line.find("  ", 2)), 23u)
                    << locale.front() << ": " << line;
            } else if (line.rfind("   ", 0) == 0) {
                EXPECT_GE(line.find_first_not_of(' '), 23u) << locale.front() << ": " << line;
            }
        }
        EXPECT_GE(options, 13) << locale.front() << ": the option lines were found";
    }
}

// Control characters in a name are shown as ls shows them; other bytes,
// valid text or not, stay as they are (see FileNamesAreTheirBytes).
TEST_F(ReportTool, ControlCharactersInANameAreShownEscaped)
{
    const struct {
        const char *locale;
        std::string name, shown;
    } cases[] = {
        {"LC_ALL=de_DE.UTF-8", "a\nreefwick-report: b.rwk", "'a'$'\\n''reefwick-report: b.rwk'"},
        {"LC_ALL=de_DE.UTF-8", "\x1B[2J\t.rwk", "$'\\033''[2J'$'\\t''.rwk'"},
        {"LC_ALL=de_DE.UTF-8", "it's\r", "'it'\\''s'$'\\r'"},
        // C1 as UTF-8 writes it, and as a lone byte; a letter stays.
        {"LC_ALL=de_DE.UTF-8", "\xC2\x9B\xC3\xA9\x9B", "$'\\302\\233''\xC3\xA9'$'\\233'"},
        // In Latin-1 every byte is a character: 0x9B is C1, 0xE9 a letter.
        {"LC_ALL=de_DE.ISO-8859-1", "\xE9\x9B", "'\xE9'$'\\233'"},
    };
    for (const auto &c : cases) {
        m_locale = {c.locale, "LANGUAGE=en"};
        const Outcome run = Start({"--units", "2,5,2,2,1,1", c.name});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "reefwick-report: " + c.shown + ": cannot be opened\n") << c.shown;
    }
}

// Other programs read the report, so it stays English in every language,
// the wall-strength and water lines with it.
TEST_F(ReportTool, ReportLinesAreTheSameInGerman)
{
    const std::vector<std::string> args{"--units", "2,5,2,2,1,1", "--strength", "--salinity", "35",
                                        "--dose",  "1.5,20,50",   "--change",   "10",         Rectangular};
    std::vector<std::string> rawArgs = args;
    rawArgs.insert(rawArgs.begin(), "--raw");
    m_locale = {"LANG=C"};
    const Outcome english = Start(args), englishRaw = Start(rawArgs);
    ASSERT_EQ(english.status, 0) << english.err;
    EXPECT_EQ(english.out.rfind(AsPrinted(Samples::RectangularReport), 0), 0u);
    EXPECT_NE(english.out.find("\nWall strength: annealed glass, target safety factor "), std::string::npos)
        << english.out;
    EXPECT_NE(english.out.find("\nSalinity 35.00 ppt at 77.00 \xC2\xB0"), std::string::npos) << english.out;
    for (const std::vector<std::string> &german :
         {std::vector<std::string>{"LANG=de_DE.UTF-8"},
          std::vector<std::string>{"LANGUAGE=de", "LC_ALL=de_DE.UTF-8"}}) {
        m_locale = german;
        EXPECT_EQ(Start(args).out, english.out) << german.front();
        EXPECT_EQ(Start(rawArgs).out, englishRaw.out) << german.front();
    }
}

// /dev/full takes the open and refuses every write with ENOSPC. The
// message is not a usage message and stays English, the C library's part
// of it too, where the C library has German texts of its own.
TEST_F(ReportTool, HelpAndVersionOnAFullDiskSayWhyTheyFailed)
{
    for (const std::vector<std::string> &locale : {m_locale, std::vector<std::string>{"LANG=de_DE.UTF-8"}}) {
        m_locale = locale;
        for (const char *option : {"--help", "--version"}) {
            const Outcome run = Start({option}, "/dev/full");
            EXPECT_EQ(run.status, 1) << option;
            EXPECT_EQ(run.err, "reefwick-report: cannot write to standard output: No space left on device\n")
                << option << " under " << locale.front();
        }
    }
}

// Standard output redirected to a file under a file-size limit (ulimit -f)
// that the reports pass: the write fails as on a full disk and is told,
// where the limit's signal would end the tool without a word.
TEST_F(ReportTool, AFileSizeLimitIsAFailedWriteThatIsTold)
{
    const std::string output = (m_dir / "reports.txt").string();
    // Standard error goes to a file as well, so under a limit of 0 the
    // message cannot be written either; the status still tells.
    const struct {
        rlim_t limit;
        const char *err;
    } cases[] = {{0, ""}, {100, "reefwick-report: cannot write the reports\n"}};
    for (const auto &c : cases) {
        const Outcome run = Start({"--units", "2,5,2,2,1,1", Rectangular}, output, "/dev/null", c.limit);
        EXPECT_EQ(run.signal, 0) << "limit " << c.limit;
        EXPECT_EQ(run.status, 1) << "limit " << c.limit;
        EXPECT_EQ(run.err, c.err) << "limit " << c.limit;
        EXPECT_EQ(fs::file_size(output), c.limit) << "limit " << c.limit;
    }
}

// The lines after each report. The figures were worked out by hand from
// the plate tables (the front of the worked example: 3000 mm wide, water
// 1000 mm deep, r = 3, beta = 0.37), not by the program.
TEST_F(ReportTool, StrengthAddsALinePerPanelAfterEachReport)
{
    // Fresh water, glass, rectangular, 3 x 1 x 1 m inside, 19 mm walls.
    const fs::path worked = m_dir / "worked.rwk";
    WriteBytes(worked, "Reefwick 2.0 File\r\n0\r\n0\r\n0\r\n3.000000\r\n1.000000\r\n"
                       "1.000000\r\n0.019000\r\n1\r\n0.000000\r\n20.000000\r\n25.000000\r\n");
    const fs::path circular = fs::path(REEFWICK_EXAMPLES) / "circular-brackish.rwk";
    const Outcome run = Start({"--units", "4,6,1,1,1,0", "--strength", "--safety", "3.8", worked.string(),
                               Hexagonal, circular.string()});
    ASSERT_EQ(run.status, 0) << run.err;

    const std::string glass =
        "Wall strength: annealed glass, target safety factor 3.80, top braced\n"
        "Front and back: minimum 26.76 mm; wall 19.00 mm: safety factor 1.92, stress 10.02 MPa, "
        "deflection 1.38 mm; too thin\n"
        "Ends: minimum 17.60 mm; wall 19.00 mm: safety factor 4.43, stress 4.33 MPa, "
        "deflection 0.45 mm; thick enough\n"
        "Bottom: minimum 37.16 mm; wall 19.00 mm: safety factor 0.99, stress 19.32 MPa, "
        "deflection 2.76 mm; too thin\n";
    const std::string acrylic = "Wall strength: cast acrylic, allowed stress 5.17 MPa, top braced\n"
                                "Sides: minimum 8.52 mm; wall 12.70 mm: stress 2.33 MPa, deflection 1.21 mm; "
                                "thick enough\n";
    const std::string round = "Wall strength: not covered (circular tank)\n";
    const UnitChoice metric{4, 6, 1, 1, 1, 0};
    EXPECT_EQ(run.out, AsPrinted(ReportOfFile(worked.string(), metric)) + glass + "\n" +
                           AsPrinted(ReportOfFile(Hexagonal, metric)) + acrylic + "\n" +
                           AsPrinted(ReportOfFile(circular.string(), metric)) + round);
}

TEST_F(ReportTool, StrengthTakesTheSavedTargetAndTheLengthUnit)
{
    WriteSettings("[Settings]\nWallSafety=25\n");
    // The front of the rectangular sample, 1219.2 x 533.4 mm with a 10 mm
    // wall, holds fresh water to the top: 997.1 x 9.80665 x 533.4 mm gives
    // q = 0.0052157 N/mm^2 at the floor, and r = 2.2857 (between 0.32 at 2
    // and 0.35 at 2.5) a beta of 0.33714, so beta q b^2 is 500.30 N. A
    // safety factor of 2.5 leaves 19.2 / 2.5 = 7.68 N/mm^2 allowed: a
    // minimum of sqrt(500.30 / 7.68) = 8.071 mm, or 0.32 in. The wall itself
    // carries 500.30 / 10^2 = 5.0030 N/mm^2, a safety factor of
    // 19.2 / 5.0030 = 3.84.
    Outcome run = Start({"--units", "2,5,2,2,1,1", "--strength", Rectangular});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nWall strength: annealed glass, target safety factor 2.50, top braced\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\nFront and back: minimum 0.318 in; wall 0.394 in: safety factor 3.84, "),
              std::string::npos)
        << run.out;

    // --safety wins over the saved target: 4.8 N/mm^2 allowed needs
    // sqrt(500.30 / 4.8) = 10.209 mm, or 0.402 in.
    run = Start({"--units", "2,5,2,2,1,1", "--strength", "--safety=4", Rectangular});
    EXPECT_NE(run.out.find("target safety factor 4.00, top braced"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nFront and back: minimum 0.402 in; wall 0.394 in: safety factor 3.84, "),
              std::string::npos)
        << run.out;

    // A saved target the desktop program would not offer is the default:
    // sqrt(500.30 / (19.2 / 3.8)) = 9.951 mm, or 0.392 in.
    for (const char *saved : {"0", "9", "101", "-25"}) {
        WriteSettings(std::string("[Settings]\nWallSafety=") + saved + "\n");
        run = Start({"--units", "2,5,2,2,1,1", "--strength", Rectangular});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("target safety factor 3.80, top braced"), std::string::npos) << saved;
        EXPECT_NE(run.out.find("\nFront and back: minimum 0.392 in; "), std::string::npos)
            << saved << run.out;
    }
}

// The front of the worked tank (see above) in each length unit: a minimum
// of 26.759 mm, a 19 mm wall and a deflection of 1.3843 mm, with the
// decimals that keep a hundredth of a millimetre or so; the millimetre line
// is the one StrengthAddsALinePerPanelAfterEachReport expects.
TEST_F(ReportTool, StrengthLengthsKeepTheirHundredthsOfAMillimetreInEveryUnit)
{
    const fs::path worked = m_dir / "worked.rwk";
    WriteBytes(worked, "Reefwick 2.0 File\r\n0\r\n0\r\n0\r\n3.000000\r\n1.000000\r\n"
                       "1.000000\r\n0.019000\r\n1\r\n0.000000\r\n20.000000\r\n25.000000\r\n");
    const struct {
        const char *units;
        const char *minimum, *wall, *deflection;
    } rows[] = {
        {"0,6,1,1,1,0", "2.676 cm", "1.900 cm", "0.138 cm"},
        {"1,6,1,1,1,0", "0.0878 ft", "0.0623 ft", "0.0045 ft"},
        {"2,6,1,1,1,0", "1.054 in", "0.748 in", "0.054 in"},
        {"3,6,1,1,1,0", "0.02676 m", "0.01900 m", "0.00138 m"},
    };
    for (const auto &row : rows) {
        const Outcome run = Start({"--units", row.units, "--strength", "--safety", "3.8", worked.string()});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string front = std::string("\nFront and back: minimum ") + row.minimum + "; wall " +
                                  row.wall + ": safety factor 1.92, stress 10.02 MPa, deflection " +
                                  row.deflection + "; too thin\n";
        EXPECT_NE(run.out.find(front), std::string::npos) << row.units << "\n" << run.out;
    }
}

// Each option with and without settings saved by the desktop program: the
// command line wins for what it gives, the settings (else the defaults)
// give the rest. The saved settings are centimetres and the rest metric,
// and a target of 2.5. The rectangular sample's front carries 500.30 N (see
// above): a minimum of sqrt(500.30 / (19.2 / T)) mm, 9.9508 mm for T = 3.8
// (0.392 in), 8.0712 mm for 2.5 (0.807 cm), 10.209 mm for 4 (0.402 in,
// 1.021 cm).
struct SettingsCase {
    const char *name;
    bool saved;
    std::vector<std::string> args;
    std::vector<std::string> shown;
};

class ReportToolSettings : public ReportTool, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(ReportToolSettings, CommandLineWinsAndTheSettingsGiveTheRest)
{
    const SettingsCase &c = GetParam();
    const std::string saved = "[Settings]\nUnit_Length=0\nUnit_Volume=6\nUnit_Mass=0\nUnit_Weight=0\n"
                              "Unit_Heat=0\nUnit_Temperature=0\nWallSafety=25\n";
    if (c.saved)
        WriteSettings(saved);
    std::vector<std::string> args = c.args;
    args.push_back(Rectangular);
    const Outcome run = Start(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const std::string &line : c.shown)
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    if (c.saved) {
        EXPECT_EQ(ReadBytes(SettingsFile()), saved);
    }
}

const std::string InInches = "\nLength.........................48.00 in\n";
const std::string InCentimetres = "\nLength.........................121.92 cm\n";

const SettingsCase SettingsCases[] = {
    {"DefaultUnitsWithoutEither", false, {}, {InInches}},
    {"SavedUnitsWithoutUnits", true, {}, {InCentimetres}},
    {"UnitsWithoutSettings", false, {"--units", "0,6,0,0,0,0"}, {InCentimetres}},
    {"UnitsOverSavedUnits", true, {"--units", "2,5,2,2,1,1"}, {InInches}},
    {"StrengthWithoutSettingsTakesTheDefaultTarget",
     false,
     {"--strength"},
     {InInches, "target safety factor 3.80", "Front and back: minimum 0.392 in;"}},
    {"StrengthTakesTheSavedTargetAndUnits",
     true,
     {"--strength"},
     {InCentimetres, "target safety factor 2.50", "Front and back: minimum 0.807 cm;"}},
    {"SafetyWithoutSettings",
     false,
     {"--strength", "--safety", "4"},
     {InInches, "target safety factor 4.00", "Front and back: minimum 0.402 in;"}},
    // The settings are still read for the units when --safety is given.
    {"SafetyOverTheSavedTargetWithSavedUnits",
     true,
     {"--strength", "--safety", "4"},
     {InCentimetres, "target safety factor 4.00", "Front and back: minimum 1.021 cm;"}},
    {"SafetyAndUnitsOverBoth",
     true,
     {"--units", "2,5,2,2,1,1", "--strength", "--safety", "4"},
     {InInches, "target safety factor 4.00", "Front and back: minimum 0.402 in;"}},
    {"UnitsOverSavedUnitsWithTheSavedTarget",
     true,
     {"--units", "2,5,2,2,1,1", "--strength"},
     {InInches, "target safety factor 2.50", "Front and back: minimum 0.318 in;"}},
    {"RawWithoutSettings", false, {"--raw"}, {"\r\nLength.........................48.00 in\r\n"}},
    {"RawWithSavedUnits",
     true,
     {"--raw"},
     {"\r\nLength.........................121.92 cm\r\n", "\r\nAir Temperature................20.00 \xB0"
                                                          "C\r\n"}},
};

INSTANTIATE_TEST_SUITE_P(ReportTool, ReportToolSettings, ::testing::ValuesIn(SettingsCases),
                         CaseTable::Name());

// "-" is standard input, in its place among the files and read with the
// same bound as a file: an endless stream ends as a file past a megabyte.
TEST_F(ReportTool, ADashReadsStandardInput)
{
    Outcome run = Start({"--units", "2,5,2,2,1,1", Hexagonal, "-"}, {}, Rectangular);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, AsPrinted(ReportOfFile(Hexagonal, {})) + "\n" + AsPrinted(Samples::RectangularReport));
    EXPECT_EQ(run.err, "");

    const fs::path shortFile = m_dir / "short.rwk";
    WriteBytes(shortFile, "Reefwick 2.0 File\r\n0\r\n");
    const struct {
        std::string input, reason;
    } refused[] = {
        {"/dev/zero", "is not a tank file: its first twelve lines pass a megabyte"},
        {shortFile.string(), "is not a tank file: it has fewer than twelve lines"},
    };
    for (const auto &r : refused) {
        run = Start({"--units", "2,5,2,2,1,1", "-", Rectangular}, {}, r.input);
        EXPECT_EQ(run.status, 1) << r.input;
        EXPECT_EQ(run.out, AsPrinted(Samples::RectangularReport)) << r.input;
        EXPECT_EQ(run.err, "reefwick-report: standard input: " + r.reason + "\n") << r.input;
    }
}

// A name in Latin-1 under a UTF-8 locale is no valid text, but still the
// name of its file.
TEST_F(ReportTool, FileNamesAreTheirBytes)
{
    const std::string name = "r\xE9"
                             "cif.rwk";
    fs::copy_file(Rectangular, m_dir / name);
    const Outcome run = Start({"--units", "2,5,2,2,1,1", name, "\xE9.rwk"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, AsPrinted(Samples::RectangularReport));
    EXPECT_EQ(run.err, "reefwick-report: \xE9.rwk: cannot be opened\n");
}

TEST_F(ReportTool, FileNamesMayFollowADoubleDash)
{
    const fs::path dashed = m_dir / "-tank.rwk";
    fs::copy_file(Rectangular, dashed);
    const Outcome run = Start({"--units", "2,5,2,2,1,1", "--", "-tank.rwk"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, AsPrinted(Samples::RectangularReport));
}

// The names of a list, one a line, after the files named on the command
// line: the same reports, the same messages, the same status as for the
// names given one by one. An empty line names nothing; a CR before the LF
// goes; a line longer than any name is told with its number.
TEST_F(ReportTool, FilesFromReadsTheNamesOfAList)
{
    const fs::path list = m_dir / "list.txt";
    WriteBytes(list, Hexagonal + "\n\nmissing.rwk\n" + Rectangular + "\r\n" + std::string(5000, 'x') +
                         "\n-\n" + Rectangular);
    const std::string hexagonal = AsPrinted(ReportOfFile(Hexagonal, {}));
    const std::string rectangular = AsPrinted(Samples::RectangularReport);
    Outcome run = Start({"--units", "2,5,2,2,1,1", "--files-from", list.string(), Rectangular});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, rectangular + "\n" + hexagonal + "\n" + rectangular + "\n" + rectangular);
    // In a list, - is a file of that name: there is none here.
    EXPECT_EQ(run.err, "reefwick-report: missing.rwk: cannot be opened\n"
                       "reefwick-report: " +
                           list.string() +
                           ": line 5: is longer than a file name can be (4096 bytes)\n"
                           "reefwick-report: -: cannot be opened\n");

    // From standard input, and a list that is not there.
    WriteBytes(list, Rectangular + "\n");
    run =
        Start({"--units", "2,5,2,2,1,1", "--files-from", "-", "--files-from", "none.txt"}, {}, list.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, rectangular);
    EXPECT_EQ(run.err, "reefwick-report: none.txt: cannot be opened\n");

    // A list alone that names nothing reports nothing, and that is no fault.
    run = Start({"--files-from", "/dev/null"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
}

} // namespace

// The log beside the tank file: 8.60 dKH ten days ago, 7.60 an hour ago,
// is 1.00 dKH in 9.958 days, 0.100418 dKH a day; one dKH in the sample's
// 201.44 L takes 6.035329 g of sodium bicarbonate (see the core's
// hand-worked case), so 0.606 g a day holds it.
TEST_F(ReportTool, ConsumptionLinesFollowEachReportFromTheLogBesideIt)
{
    const fs::path tank = m_dir / "Reef.rwk";
    fs::copy_file(Rectangular, tank);
    const Outcome none = Start({"--units", "2,6,2,2,1,1", "--consumption", "14", tank.string()});
    ASSERT_EQ(none.status, 0) << none.err;
    EXPECT_TRUE(none.out.ends_with("\nLog: there is no log beside this tank file (Reef.rwlog)\n"))
        << none.out;

    {
        const auto now = static_cast<std::int64_t>(std::time(nullptr));
        LogStore store(QString::fromStdString((m_dir / "Reef.rwlog").string()));
        ASSERT_TRUE(store.open());
        std::vector<TankLog::Entry> entries(2);
        const double values[] = {8.60, 7.60};
        const std::int64_t times[] = {now - 10 * 86400, now - 3600};
        for (int i = 0; i < 2; ++i) {
            entries[i].time = times[i];
            entries[i].quantity = TankLog::Quantity::Alkalinity;
            entries[i].value = values[i];
        }
        ASSERT_TRUE(store.addAll(entries));
    }
    const Outcome run =
        Start({"--units", "2,6,2,2,1,1", "--consumption", "14", tank.string(), tank.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string lines =
        "\nAlkalinity: the tank uses 0.10 dKH a day (10 days, 2 readings); to hold it, 0.61 g sodium "
        "bicarbonate a day in 201.44 L\n"
        "Calcium: too few readings in the last 14 days (at least two, at least two days apart)\n"
        "Magnesium: too few readings in the last 14 days (at least two, at least two days apart)\n";
    const std::size_t first = run.out.find(lines);
    ASSERT_NE(first, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(lines, first + 1), run.out.size() - lines.size()) << "after each report";

    const Outcome bad = Start({"--consumption", "0", tank.string()});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, UsageMessage("--consumption 0 is out of range: 1 to 365"));
    EXPECT_TRUE(bad.out.empty());
}
