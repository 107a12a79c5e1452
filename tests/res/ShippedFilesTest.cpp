// The files shipped in res/ are read by code that forgives quietly: a refused
// catalogue line, a broken help link or a mistyped MIME rule shows nowhere
// but in a missing entry. These tests read them the way the program and the
// desktop do.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QByteArray>
#include <QMimeDatabase>
#include <QMimeType>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "storage/QuickPick.h"

namespace {

const std::filesystem::path ResDir = REEFWICK_RES_DIR;

std::string ReadFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> LinesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Both data files are read as Windows-1252; UTF-8 beyond ASCII would show
// as two odd characters.
bool IsAscii(const std::string &text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
}

bool IsQuickPickComment(const std::string &line)
{
    const auto first = line.find_first_not_of(" \t\v\f\r");
    return first == std::string::npos || line[first] == '#';
}

TEST(ShippedQuickPicks, EveryDataLineIsAnEntry)
{
    const std::string text = ReadFile(ResDir / "quickpick.csv");
    ASSERT_FALSE(text.empty());

    std::set<std::string> names;
    std::size_t dataLines = 0;
    for (const std::string &line : LinesOf(text)) {
        SCOPED_TRACE(line);
        // Short lines keep the file usable by readers that cut lines at 99
        // characters.
        EXPECT_LT(line.size(), 99u);
        EXPECT_TRUE(IsAscii(line));
        if (IsQuickPickComment(line))
            continue;
        ++dataLines;

        QuickPickList picks;
        QuickPickFile::parse(line, picks);
        ASSERT_EQ(picks.size(), 1u);
        const QuickPick &pick = picks.front();
        EXPECT_TRUE(names.insert(pick.name()).second) << "name listed twice";
        EXPECT_GE(pick.shape(), 0);
        EXPECT_LE(pick.shape(), 2);
        EXPECT_GT(pick.length(), 0.0);
        EXPECT_GT(pick.height(), 0.0);
        if (pick.shape() == 0) {
            EXPECT_GT(pick.width(), 0.0);
        }
    }

    QuickPickList all;
    QuickPickFile::parse(text, all);
    EXPECT_EQ(all.size(), dataLines);
}

// Every name states the nominal outside size; the figures must be that size
// less two walls across and one bottom plate in height, in metres.
TEST(ShippedQuickPicks, InsideSizesFollowTheNamedOutsideSize)
{
    QuickPickList picks;
    QuickPickFile::parse(ReadFile(ResDir / "quickpick.csv"), picks);
    ASSERT_FALSE(picks.empty());

    const std::regex box(R"((\d+) x (\d+) x (\d+) (in|cm))");
    const std::regex round(R"((\d+) x (\d+) (in|cm))");
    for (const QuickPick &pick : picks) {
        const std::string name = pick.name();
        SCOPED_TRACE(name);
        const double wall = pick.wallThickness();
        EXPECT_GE(wall, 0.002);
        EXPECT_LE(wall, 0.025);

        std::smatch m;
        if (pick.shape() == 0) {
            ASSERT_TRUE(std::regex_search(name, m, box));
            const double unit = m[4] == "in" ? 0.0254 : 0.01;
            EXPECT_NEAR(pick.length(), std::stod(m[1]) * unit - 2 * wall, 0.0001);
            EXPECT_NEAR(pick.width(), std::stod(m[2]) * unit - 2 * wall, 0.0001);
            EXPECT_NEAR(pick.height(), std::stod(m[3]) * unit - wall, 0.0001);
        } else {
            ASSERT_TRUE(std::regex_search(name, m, round));
            const double unit = m[3] == "in" ? 0.0254 : 0.01;
            EXPECT_NEAR(pick.length(), std::stod(m[1]) * unit - 2 * wall, 0.0001);
            EXPECT_NEAR(pick.height(), std::stod(m[2]) * unit - wall, 0.0001);
        }
    }
}

TEST(ShippedTips, HoldsThirtyWholeTips)
{
    const std::vector<std::string> lines = LinesOf(ReadFile(ResDir / "tips.txt"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().substr(0, 1), ";") << "the file opens with a comment naming its purpose";

    std::set<std::string> tips;
    for (const std::string &line : lines) {
        if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == ';')
            continue;
        SCOPED_TRACE(line);
        // The dialog reads at most 999 characters at a time and shows the
        // rest of a longer line as a tip of its own.
        EXPECT_LT(line.size(), 999u);
        EXPECT_TRUE(IsAscii(line));
        EXPECT_TRUE(tips.insert(line).second) << "tip listed twice";
    }
    EXPECT_GE(tips.size(), 30u);
}

// A link to a missing topic or anchor leaves the help window blank.
TEST(ShippedHelp, LinksReachExistingTopicsAndAnchors)
{
    const std::filesystem::path helpDir = ResDir / "help";
    const std::regex href(R"re(href="([^"]*)")re");
    const std::regex anchor(R"re((?:name|id)="([^"]*)")re");

    auto anchorsOf = [&](const std::filesystem::path &page) {
        std::set<std::string> anchors;
        const std::string text = ReadFile(page);
        for (std::sregex_iterator it(text.begin(), text.end(), anchor), end; it != end; ++it)
            anchors.insert((*it)[1]);
        return anchors;
    };

    int pages = 0;
    for (const auto &entry : std::filesystem::directory_iterator(helpDir)) {
        if (entry.path().extension() != ".html")
            continue;
        ++pages;
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), href), end; it != end; ++it) {
            const std::string link = (*it)[1];
            if (link.rfind("http:", 0) == 0 || link.rfind("https:", 0) == 0 || link.rfind("mailto:", 0) == 0)
                continue;
            SCOPED_TRACE(entry.path().filename().string() + " -> " + link);
            const auto hash = link.find('#');
            const std::string file = link.substr(0, hash);
            const std::filesystem::path target = file.empty() ? entry.path() : helpDir / file;
            ASSERT_TRUE(std::filesystem::exists(target));
            if (hash != std::string::npos) {
                EXPECT_EQ(anchorsOf(target).count(link.substr(hash + 1)), 1u);
            }
        }
    }
    EXPECT_GE(pages, 7);
}

class ShippedMimeType : public ::testing::Test {
protected:
    // QMimeDatabase reads the data folders once, at its first use. The
    // system folder comes second so that the parent type is known too.
    static void SetUpTestSuite() { qputenv("XDG_DATA_DIRS", REEFWICK_MIME_ROOT ":/usr/share"); }
};

struct FileNameCase {
    const char *name;
    const char *fileName;
    bool isTankFile;
};

const FileNameCase FileNameCases[] = {
    {"LowerCaseExtension", "reef.rwk", true},
    {"UpperCaseExtensionAsSavedWithoutOne", "REEF.RWK", true},
    {"MixedCaseExtension", "Living Room.Rwk", true},
    {"ExtensionNotAtTheEnd", "reef.rwk.bak", false},
    {"ExtensionWithoutTheDot", "reefrwk", false},
};

TEST_F(ShippedMimeType, FileNamesMatchInAnyLetterCase)
{
    const QMimeDatabase db;
    for (const FileNameCase &c : FileNameCases) {
        SCOPED_TRACE(c.name);
        const QString type =
            db.mimeTypeForFile(QString::fromUtf8(c.fileName), QMimeDatabase::MatchExtension).name();
        EXPECT_EQ(type == "application/x-reefwick", c.isTankFile) << type.toStdString();
    }
}

TEST_F(ShippedMimeType, ContentIsKnownByItsHeaderLine)
{
    const QMimeDatabase db;
    const QByteArray tank("Reefwick 2.0 File\r\n0\r\n0\r\n0\r\n1.219200\r\n");
    const QMimeType type = db.mimeTypeForFileNameAndData(QStringLiteral("tank-backup"), tank);
    EXPECT_EQ(type.name().toStdString(), "application/x-reefwick");
    EXPECT_EQ(type.comment().toStdString(), "Reefwick Aquarium Data");
    EXPECT_TRUE(type.inherits(QStringLiteral("text/plain")));

    const QByteArray notes("Reefwick notes: 55 gallon tank\n");
    EXPECT_NE(db.mimeTypeForData(notes).name().toStdString(), "application/x-reefwick");
}

} // namespace
