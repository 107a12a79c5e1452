#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CaseTable.h"
#include "core/TextLines.h"

namespace {

using CaseTable::PrintTo;

struct LineEndCase {
    const char *name;
    std::string line, without;
};

class WithoutLineEndTest : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(WithoutLineEndTest, DropsOneLineFeedAndOneCarriageReturnBeforeIt)
{
    EXPECT_EQ(TextLines::withoutLineEnd(GetParam().line), GetParam().without);
}

INSTANTIATE_TEST_SUITE_P(Cases, WithoutLineEndTest,
                         ::testing::Values(LineEndCase{"CrLf", "1.5\r\n", "1.5"},
                                           LineEndCase{"LfAlone", "1.5\n", "1.5"},
                                           LineEndCase{"CrOfALastLineWithoutLf", "1.5\r", "1.5"},
                                           LineEndCase{"OnlyOneCrGoes", "1.5\r\r\n", "1.5\r"},
                                           LineEndCase{"CrInsideStays", "a\rb\n", "a\rb"},
                                           LineEndCase{"LfBeforeCrIsNoLineEnd", "a\n\r", "a\n"},
                                           LineEndCase{"NothingButALineEnd", "\r\n", ""},
                                           LineEndCase{"Empty", "", ""}),
                         CaseTable::Name());

struct SplitCase {
    const char *name;
    std::string text;
    std::vector<std::string> lines;
    int longest;
};

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, GivesTheLinesAndTheLongest)
{
    const SplitCase &c = GetParam();
    int longest = -1;
    EXPECT_EQ(TextLines::splitLines(c.text, &longest), c.lines);
    EXPECT_EQ(longest, c.longest);
    EXPECT_EQ(TextLines::splitLines(c.text), c.lines) << "the lines do not depend on asking for the longest";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLinesTest,
    ::testing::Values(
        SplitCase{"PromptWithoutLineEndIsOneWholeLine",
                  "Click on Calculate to compute aquarium results.",
                  {"Click on Calculate to compute aquarium results."},
                  47},
        SplitCase{
            "EmptyLineIsOneBlankButCountsZero", "Results\r\n\r\nWater\r\n", {"Results", " ", "Water"}, 7},
        SplitCase{"OnlyEmptyLinesCountZero", "\r\n\r\n", {" ", " "}, 0},
        SplitCase{"FinalCrLfAddsNoEmptyLine", "a\r\nbb\r\n", {"a", "bb"}, 2},
        SplitCase{"CharacterAfterCrIsSkippedUnseen", "ab\rXcd", {"ab", "cd"}, 2},
        SplitCase{"LfAloneEndsNoLine", "a\nb\r\n", {"a\nb"}, 3}, SplitCase{"EmptyTextHasNoLines", "", {}, 0}),
    CaseTable::Name());

} // namespace
