// The files shipped in res/ are read by code that forgives quietly: a refused
// catalogue line, a broken help link or a mistyped MIME rule shows nowhere
// but in a missing entry. These tests read them the way the program and the
// desktop do.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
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

// The English file is read by the earlier version too, which knows only
// Windows-1252; the translations are read by this program alone, which
// takes text that is valid UTF-8 as UTF-8.
struct TipsFileCase {
    const char *name;
    const char *file;
    bool ascii;
};

class ShippedTips : public ::testing::TestWithParam<TipsFileCase> {};

TEST_P(ShippedTips, HoldsThirtyWholeTips)
{
    const std::string text = ReadFile(ResDir / GetParam().file);
    if (!GetParam().ascii) {
        EXPECT_TRUE(QString::fromUtf8(text).toUtf8() == QByteArray::fromStdString(text)) << "not UTF-8";
        EXPECT_FALSE(IsAscii(text)) << "no word of the language has an umlaut?";
    }
    const std::vector<std::string> lines = LinesOf(text);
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
        if (GetParam().ascii) {
            EXPECT_TRUE(IsAscii(line));
        }
        EXPECT_TRUE(tips.insert(line).second) << "tip listed twice";
    }
    EXPECT_GE(tips.size(), 30u);
}

const TipsFileCase TipsFileCases[] = {
    {"English", "tips.txt", true},
    {"German", "tips_de.txt", false},
};
INSTANTIATE_TEST_SUITE_P(Files, ShippedTips, ::testing::ValuesIn(TipsFileCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Every web, mail or topic link of a help page, in the order it appears.
std::vector<std::string> HelpLinksOf(const std::filesystem::path &page)
{
    static const std::regex href(R"re(href="([^"]*)")re");
    std::vector<std::string> links;
    const std::string text = ReadFile(page);
    for (std::sregex_iterator it(text.begin(), text.end(), href), end; it != end; ++it)
        links.push_back((*it)[1]);
    return links;
}

std::set<std::string> HelpAnchorsOf(const std::filesystem::path &page)
{
    static const std::regex anchor(R"re((?:name|id)="([^"]*)")re");
    std::set<std::string> anchors;
    const std::string text = ReadFile(page);
    for (std::sregex_iterator it(text.begin(), text.end(), anchor), end; it != end; ++it)
        anchors.insert((*it)[1]);
    return anchors;
}

std::set<std::string> HelpPagesIn(const std::filesystem::path &folder)
{
    std::set<std::string> pages;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".html")
            pages.insert(entry.path().filename().string());
    return pages;
}

bool IsOutsideLink(const std::string &link)
{
    return link.rfind("http:", 0) == 0 || link.rfind("https:", 0) == 0 || link.rfind("mailto:", 0) == 0;
}

// The English topics, and each translation in a folder of its own beside
// them (help/de/).
std::vector<std::filesystem::path> HelpFolders()
{
    const std::filesystem::path helpDir = ResDir / "help";
    std::vector<std::filesystem::path> folders{helpDir};
    for (const auto &entry : std::filesystem::directory_iterator(helpDir))
        if (entry.is_directory())
            folders.push_back(entry.path());
    return folders;
}

// A link to a missing topic or anchor leaves the help window blank, and a
// translated topic's link must stay among the topics of its language.
TEST(ShippedHelp, LinksReachExistingTopicsAndAnchors)
{
    int pages = 0;
    for (const std::filesystem::path &folder : HelpFolders()) {
        for (const std::string &name : HelpPagesIn(folder)) {
            ++pages;
            const std::filesystem::path page = folder / name;
            for (const std::string &link : HelpLinksOf(page)) {
                if (IsOutsideLink(link))
                    continue;
                SCOPED_TRACE(page.string() + " -> " + link);
                const auto hash = link.find('#');
                const std::string file = link.substr(0, hash);
                // The resources lay the one style sheet beside the topics of
                // every language.
                if (file == "help.css")
                    continue;
                const std::filesystem::path target = file.empty() ? page : folder / file;
                ASSERT_TRUE(std::filesystem::exists(target));
                if (hash != std::string::npos) {
                    EXPECT_EQ(HelpAnchorsOf(target).count(link.substr(hash + 1)), 1u);
                }
            }
        }
    }
    EXPECT_GE(pages, 7);
}

// A translation is a copy of each English topic under the same file name,
// with every link and anchor the English one has, so that the program's
// context numbers and the links between topics reach the same places in
// every language. It may add links and anchors of its own.
TEST(ShippedHelp, TranslationsHoldEveryTopicWithItsLinksAndAnchors)
{
    const std::filesystem::path english = ResDir / "help";
    const std::vector<std::filesystem::path> folders = HelpFolders();
    ASSERT_GE(folders.size(), 2u) << "no translated help";
    for (std::size_t i = 1; i < folders.size(); ++i) {
        const std::filesystem::path &folder = folders[i];
        SCOPED_TRACE(folder.string());
        EXPECT_EQ(HelpPagesIn(folder), HelpPagesIn(english));
        for (const std::string &name : HelpPagesIn(english)) {
            if (!std::filesystem::exists(folder / name))
                continue;
            SCOPED_TRACE(name);
            const std::vector<std::string> links = HelpLinksOf(folder / name);
            const std::set<std::string> translatedLinks(links.begin(), links.end());
            for (const std::string &link : HelpLinksOf(english / name))
                EXPECT_EQ(translatedLinks.count(link), 1u) << link;
            const std::set<std::string> anchors = HelpAnchorsOf(folder / name);
            for (const std::string &anchor : HelpAnchorsOf(english / name))
                EXPECT_EQ(anchors.count(anchor), 1u) << anchor;
        }
    }
}

// A topic's bar at the top: each part as the topic it names and the text it
// shows, the topic itself in bold where the others are links.
std::vector<std::pair<std::string, std::string>> HelpBarOf(const std::filesystem::path &page)
{
    static const std::regex bar(R"re(<p class="nav">(.*?)</p>)re");
    static const std::regex part(R"re(<a href="([^"]*)">(.*?)</a>|<b>(.*?)</b>)re");
    std::vector<std::pair<std::string, std::string>> parts;
    const std::string text = ReadFile(page);
    std::smatch found;
    if (!std::regex_search(text, found, bar))
        return parts;
    const std::string inside = found[1];
    for (std::sregex_iterator it(inside.begin(), inside.end(), part), end; it != end; ++it) {
        if ((*it)[1].matched)
            parts.emplace_back((*it)[1], (*it)[2]);
        else
            parts.emplace_back(page.filename().string(), (*it)[3]);
    }
    return parts;
}

// Every topic's bar reaches every other topic of its language, in the order
// and with the names of the contents page's bar, so that a topic added to
// the contents alone is noticed.
TEST(ShippedHelp, EveryBarNamesEveryTopicOfItsLanguage)
{
    for (const std::filesystem::path &folder : HelpFolders()) {
        const std::vector<std::pair<std::string, std::string>> contents = HelpBarOf(folder / "contents.html");
        std::set<std::string> named;
        for (const auto &[file, text] : contents)
            named.insert(file);
        EXPECT_EQ(named, HelpPagesIn(folder)) << folder.string();
        EXPECT_EQ(named.size(), contents.size()) << folder.string() << ": a topic named twice";
        for (const std::string &name : HelpPagesIn(folder))
            EXPECT_EQ(HelpBarOf(folder / name), contents) << (folder / name).string();
    }
}

// Every text that a desktop's menu, search and software centre show has its
// German form beside it, so that a text added in English alone is noticed.
TEST(ShippedDesktopTexts, EveryTextHasItsGermanForm)
{
    std::map<std::string, std::string> entry;
    for (const std::string &line : LinesOf(ReadFile(ResDir / "reefwick.desktop.in"))) {
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            entry[line.substr(0, equals)] = line.substr(equals + 1);
    }
    for (const char *key : {"Name", "GenericName", "Comment", "Keywords"}) {
        SCOPED_TRACE(key);
        ASSERT_EQ(entry.count(key), 1u);
        const std::string german = std::string(key) + "[de]";
        ASSERT_EQ(entry.count(german), 1u);
        EXPECT_FALSE(entry[german].empty());
    }
    EXPECT_EQ(entry["Keywords[de]"].back(), ';');

    const std::string metainfo = ReadFile(ResDir / "io.example.marrowdale.Reefwick.metainfo.xml");
    auto count = [&metainfo](const std::string &pattern) {
        const std::regex element(pattern);
        return std::distance(std::sregex_iterator(metainfo.begin(), metainfo.end(), element),
                             std::sregex_iterator());
    };
    for (const char *element : {"summary", "p", "li", "caption", "keyword"}) {
        SCOPED_TRACE(element);
        const std::string name = element;
        EXPECT_GT(count("<" + name + ">"), 0);
        EXPECT_EQ(count("<" + name + ">"), count("<" + name + " xml:lang=\"de\">"));
    }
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
