#include <climits>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "storage/QuickPick.h"

namespace {

using CaseTable::PrintTo;

struct Entry {
    int shape;
    std::string name;
    double length, width, height, wall;
};

std::vector<Entry> Entries(const QuickPickList &picks)
{
    std::vector<Entry> entries;
    for (const QuickPick &p : picks)
        entries.push_back({p.shape(), p.name(), p.length(), p.width(), p.height(), p.wallThickness()});
    return entries;
}

void ExpectEntries(const QuickPickList &picks, const std::vector<Entry> &expected)
{
    const std::vector<Entry> actual = Entries(picks);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(actual[i].shape, expected[i].shape);
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].length, expected[i].length);
        EXPECT_EQ(actual[i].width, expected[i].width);
        EXPECT_EQ(actual[i].height, expected[i].height);
        EXPECT_EQ(actual[i].wall, expected[i].wall);
    }
}

TEST(QuickPick, DefaultEntryHasQuarterInchWalls)
{
    const QuickPick pick;
    EXPECT_EQ(pick.shape(), 0);
    EXPECT_EQ(pick.name(), "");
    EXPECT_EQ(pick.length(), 0.0);
    EXPECT_EQ(pick.width(), 0.0);
    EXPECT_EQ(pick.height(), 0.0);
    EXPECT_EQ(pick.wallThickness(), 0.00635);
}

struct SetCase {
    const char *name;
    int shape;
    const char *entryName;
    double length, width, height, wall;
    bool accepted;
};

const SetCase SetCases[] = {
    {"Plain", 2, "Round", 0.5, 0.0, 0.6, 0.008, true},
    {"AllDimensionsZero", 0, "Empty", 0.0, 0.0, 0.0, 0.01, true},
    {"NoUpperBoundOnShape", 99, "Odd", 1.0, 1.0, 1.0, 0.01, true},
    {"NegativeShape", -1, "Bad", 1.0, 1.0, 1.0, 0.01, false},
    {"EmptyName", 0, "", 1.0, 1.0, 1.0, 0.01, false},
    {"NegativeLength", 0, "Bad", -0.1, 1.0, 1.0, 0.01, false},
    {"NegativeWidth", 0, "Bad", 1.0, -0.1, 1.0, 0.01, false},
    {"NegativeHeight", 0, "Bad", 1.0, 1.0, -0.1, 0.01, false},
    {"ZeroWall", 0, "Bad", 1.0, 1.0, 1.0, 0.0, false},
    {"NaNLength", 0, "Bad", std::nan(""), 1.0, 1.0, 0.01, false},
};

class QuickPickSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(QuickPickSet, StoresAllOrNothing)
{
    const SetCase &c = GetParam();
    QuickPick pick;
    pick.set(1, "Before", 0.1, 0.2, 0.3, 0.004);
    const QuickPick before = pick;
    EXPECT_EQ(pick.set(c.shape, c.entryName, c.length, c.width, c.height, c.wall), c.accepted);
    QuickPickList picks{pick};
    if (c.accepted)
        ExpectEntries(picks, {{c.shape, c.entryName, c.length, c.width, c.height, c.wall}});
    else
        ExpectEntries(picks, Entries({before}));
}

INSTANTIATE_TEST_SUITE_P(QuickPick, QuickPickSet, ::testing::ValuesIn(SetCases), CaseTable::Name());

struct BlankCase {
    const char *name;
    std::string blank;
    std::vector<Entry> expected;
};

// A blank before "#" keeps a commented-out entry a comment, and blanks
// before the shape and before each number are passed over. A character
// that is not blank does neither: the comment becomes an entry, and the
// numbers read as 0, so the wall thickness refuses the second line.
const BlankCase Blanks[] = {
    {"Space", " ", {{2, "Round", 0.5, 0.0, 0.6, 0.008}}},
    {"Tab", "\t", {{2, "Round", 0.5, 0.0, 0.6, 0.008}}},
    {"VerticalTab", "\v", {{2, "Round", 0.5, 0.0, 0.6, 0.008}}},
    {"FormFeed", "\f", {{2, "Round", 0.5, 0.0, 0.6, 0.008}}},
    {"CarriageReturn", "\r", {{2, "Round", 0.5, 0.0, 0.6, 0.008}}},
    {"ControlCharacterIsNotBlank", "\x01", {{0, "Old Tank", 1.0, 1.0, 1.0, 0.01}}},
    {"NoBreakSpaceIsNotBlank", "\xA0", {{0, "Old Tank", 1.0, 1.0, 1.0, 0.01}}},
};

class BlankTest : public ::testing::TestWithParam<BlankCase> {};

TEST_P(BlankTest, IsPassedOverBeforeACommentAndBeforeEachNumber)
{
    const std::string b = GetParam().blank;
    QuickPickList picks;
    QuickPickFile::parse(b + "# 1,Old Tank,1,1,1,0.01\n" + b + b + "2,Round," + b + "0.5," + b + "0," + b +
                             "0.6," + b + "0.008\n",
                         picks);
    ExpectEntries(picks, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(QuickPick, BlankTest, ::testing::ValuesIn(Blanks), CaseTable::Name());

// The fixture file says beside each line what it shows.
TEST(QuickPickFile, ReadsTheFixtureCatalogue)
{
    QuickPickList picks;
    ASSERT_TRUE(QuickPickFile::load(REEFWICK_TEST_DATA "/quickpick.csv", picks));
    ExpectEntries(picks, {
                             {0, "20 Gallon Long", 0.762, 0.3048, 0.3048, 0.00635},
                             {2, "Round", 0.5, 0.0, 0.6, 0.008},
                             {0, "Half", 1.0, 1.0, 1.0, 0.01},
                             {1, "Empty Hexagon", 0.0, 0.0, 0.0, 0.01},
                             {0, " Spaced Name ", 1.0, 1.0, 1.0, 0.01},
                             {0, "Trailing Comma", 1.0, 1.0, 1.0, 0.02},
                             {0, "Seven Fields", 1.0, 1.0, 1.0, 0.03},
                             {0, "Units Written", 0.9, 0.4, 0.5, 0.01},
                             {0, "Twin", 1.0, 1.0, 1.0, 0.01},
                             {0, "Twin", 1.0, 1.0, 1.0, 0.01},
                             {0, "Long " + std::string(120, 'x'), 1.5, 1.0, 1.0, 0.01},
                             {INT_MAX, "Huge Shape", 1.0, 1.0, 1.0, 0.01},
                         });
}

TEST(QuickPickFile, CrLfAndAMissingFinalLineEndReadTheSame)
{
    QuickPickList picks;
    QuickPickFile::parse("0,Cr Lf,1,2,3,0.01\r\n# note\r\n2,Last,1,0,3,0.02", picks);
    ExpectEntries(picks, {{0, "Cr Lf", 1.0, 2.0, 3.0, 0.01}, {2, "Last", 1.0, 0.0, 3.0, 0.02}});
}

TEST(QuickPickFile, EntriesAreAppended)
{
    QuickPickList picks(1);
    QuickPickFile::parse("0,Second,1,1,1,0.01\n", picks);
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[1].name(), "Second");
}

TEST(QuickPickFile, OnlyAFileThatCannotBeOpenedFails)
{
    QuickPickList picks;
    EXPECT_FALSE(QuickPickFile::load(REEFWICK_TEST_DATA "/no-such-file.csv", picks));
    EXPECT_FALSE(QuickPickFile::load(REEFWICK_TEST_DATA, picks)) << "a folder is no catalogue";
    EXPECT_FALSE(QuickPickFile::load("/dev/null", picks)) << "a device is no catalogue";
    EXPECT_TRUE(picks.empty());
    QuickPickFile::parse("", picks);
    QuickPickFile::parse("# only a comment\n\n   \n", picks);
    EXPECT_TRUE(picks.empty());
}

} // namespace
