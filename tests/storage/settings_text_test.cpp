// The settings file's text: its layout, and its values taken as the plain
// strings and numbers they stand for, never as Qt's serialized types.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "storage/SettingsText.h"

namespace {

TEST(SettingsText, LinesAreTakenUnderTheirSectionAndWrittenBackInTheSameLayout)
{
    const std::string file = "Loose=above any section\n"
                             "; a comment\r\n"
                             "[Settings]\r\n"
                             "  FontFace = Courier New  \n"
                             "no equals sign here\n"
                             "=no name\n"
                             "Unit_Length=1\n"
                             "Unit_Length=3\n"
                             "\n"
                             "[General]\n"
                             "Top=t\n"
                             "[Tip]\n"
                             "StartUp=0";
    const SettingsText::Values expected = {
        {"Loose", "above any section"}, {"Settings/FontFace", "Courier New"},
        {"Settings/Unit_Length", "3"},  {"Top", "t"},
        {"Tip/StartUp", "0"},
    };
    EXPECT_EQ(SettingsText::parse(file), expected);
    EXPECT_EQ(SettingsText::format(expected), "[General]\nLoose=above any section\nTop=t\n\n"
                                              "[Settings]\nFontFace=Courier New\nUnit_Length=3\n\n"
                                              "[Tip]\nStartUp=0\n");
    EXPECT_EQ(SettingsText::format({}), "");
}

// A hand-made section whose name holds a slash and an "=" must not come back
// as a line that sets one of the program's keys (the fuzzer's find).
TEST(SettingsText, AnOddSectionNameWrittenBackSetsNoOtherKey)
{
    const std::string file = "[Settings]\n"
                             "Unit_Length=0\n"
                             "[Settings/Unit_Length=5 ]\n"
                             "x=1\n"
                             "[Tip]\n"
                             "a/b=2\n";
    const std::optional<SettingsText::Values> read = SettingsText::parse(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->at("Settings/Unit_Length"), "0");
    EXPECT_EQ(read->at("Settings/Unit_Length=5/x"), "1");
    EXPECT_EQ(read->at("Tip/a/b"), "2");
    EXPECT_EQ(SettingsText::parse(SettingsText::format(*read)), read);
}

// Every key repeats its section's name: a long name over many short lines
// would take the square of the text's room.
TEST(SettingsText, AFileWhoseKeysWouldTakeManyTimesItsRoomIsNoSettings)
{
    const auto file = [](std::size_t sectionLength) {
        std::string text = "[";
        text.append(sectionLength, 's').append("]\n");
        for (int i = 0; i < 3000; ++i)
            text.append("k").append(std::to_string(i)).append("=\n");
        return text;
    };
    EXPECT_TRUE(SettingsText::parse(file(20)).has_value());
    EXPECT_FALSE(SettingsText::parse(file(1000)).has_value());
}

TEST(SettingsText, ValuesAreTheirTextAndSerializedOnesAreNone)
{
    const struct {
        const char *stored;
        std::optional<std::string> text;
    } rows[] = {
        {"Courier New", "Courier New"},
        {"\"a, b\"", "a, b"},
        {"\" lead\"", " lead"},
        {"say \\\"hi\\\"", "say \"hi\""},
        {"C:\\\\dir", "C:\\dir"},
        {"a\\tb\\nc", "a\tb\nc"},
        {"\\x1\\x65", "\x01"
                      "e"},
        {"M\\xfcnchen", "M\xC3\xBC"
                        "nchen"},
        {"\\101\\60", "A0"},
        {"kept ; comment", "kept "},
        {"\"a;b\"", "a;b"},
        {"", ""},
        {"@@home", "@home"},
        {"@@@x", "@@x"},
        // What QSettings reads as its own types is no setting of ours.
        {"@Variant(\\0\\0\\0\\t\\0\\xcc\\xcc\\xcc\\xcc)", std::nullopt},
        {"@ByteArray(Lucida)", std::nullopt},
        {"@Rect(1 2 3 4)", std::nullopt},
        {"@String(\\0\\x31)", std::nullopt},
        {"\"@Size(1 2)\"", std::nullopt},
        {"@", std::nullopt},
        // Hex digits run on; a value past every code point stays one character.
        {"\\xffffffffffffffffffff!", "\xEF\xBF\xBD!"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(SettingsText::decodeString(row.stored), row.text) << row.stored;
}

TEST(SettingsText, IntegersAreWholeDecimalNumbersWithin32Bits)
{
    const struct {
        const char *stored;
        std::optional<int> number;
    } rows[] = {
        {"100", 100},
        {"-1", -1},
        {"+7", 7},
        {"\"42\"", 42},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
        {"abc", std::nullopt},
        {"2.5", std::nullopt},
        {"1, 2", std::nullopt},
        {"", std::nullopt},
        {"+-1", std::nullopt},
        {"0x10", std::nullopt},
        {"@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x3)", std::nullopt},
    };
    for (const auto &row : rows)
        EXPECT_EQ(SettingsText::decodeInt(row.stored), row.number) << row.stored;
}

// Each string read back as it was written, whatever it holds.
TEST(SettingsText, EveryStringReadsBackAsItWasWritten)
{
    const std::string strings[] = {
        "",
        "plain",
        " lead",
        "trail ",
        "a,b;c=d",
        "\"quoted\"",
        "back\\slash",
        "@home",
        "@@twice",
        "@Variant(x)",
        "tab\there",
        "new\nline",
        std::string("nul\0"
                    "1a",
                    6),
        "\x01"
        "ab",
        "M\xC3\xBCnchen",
        "semi;",
        "#hash",
    };
    for (const std::string &text : strings) {
        const std::string stored = SettingsText::encodeString(text);
        EXPECT_EQ(SettingsText::decodeString(stored), text) << stored;
        EXPECT_EQ(stored.find('\n'), std::string::npos) << "a line end would end the line";
    }
}

} // namespace
