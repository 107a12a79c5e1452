// The log as CSV: a file written by hand to the format comes back byte for
// byte, a spreadsheet's forms of it read as meant, and a file with any bad
// line gives no entries and says which line and why.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "core/TankLog.h"
#include "storage/LogCsv.h"

namespace {

using CaseTable::PrintTo;
using namespace TankLog;

constexpr std::int64_t Start = 1796112000;       // 2026-12-01T08:00:00Z
constexpr std::int64_t Now = Start + 14 * 86400; // 2026-12-15T08:00:00Z

const std::string Header =
    "time (UTC),kind,quantity,value,unit,chemical,dose (g),volume (L),water change (%),"
    "new salinity (ppt),new alkalinity (dKH),new calcium (mg/L),new magnesium (mg/L),note";

const std::string GoodLine = "2026-12-01T08:00:00Z,reading,alkalinity,8.25,dKH,,,,,,,,,";

TEST(LogCsv, HandWrittenFileComesBackByteForByte)
{
    const std::string file =
        Header + "\r\n" + GoodLine + "\"after the \"\"new\"\" salt, \xC3\xA4\"\r\n" +
        "2026-12-02T08:00:00Z,reading,temperature,25.5,\xC2\xB0" + "C,,,,,,,,,\r\n" +
        "2026-12-03T08:00:00Z,reading,note,,,,,,,,,,,\"skimmer cleaned\r\nand the pump\"\r\n" +
        "2026-12-04T08:00:00Z,dose,,,,sodium-bicarbonate,10.5,,,,,,,\r\n" +
        "2026-12-05T08:00:00Z,water-change,,,,,,,10,35,7.5,430,1300,\r\n" +
        "2026-12-06T08:00:00Z,top-off,,,,,,2.5,,,,,,\r\n";
    const auto result = LogCsv::read(file, Now);
    ASSERT_TRUE(result.m_problems.empty()) << LogCsv::problemText(result.m_problems.front());
    ASSERT_EQ(result.m_entries.size(), 6u);
    EXPECT_EQ(result.m_entries[0].note, "after the \"new\" salt, \xC3\xA4");
    EXPECT_EQ(result.m_entries[4].fraction, 0.1);
    EXPECT_EQ(result.m_entries[5].volume, 0.0025);
    EXPECT_EQ(LogCsv::write(result.m_entries), file);
}

TEST(LogCsv, SpreadsheetFormsReadAsMeant)
{
    // A comma-locale spreadsheet: byte-order mark, semicolons, decimal
    // commas, LF, a space for the T, no seconds, an offset; alkalinity in
    // meq/L (1 dKH = 0.356650 meq/L) and salinity as a gravity.
    std::string file = "\xEF\xBB\xBF" + Header + "\n" +
                       "2026-12-01 09:00;reading;Alkalinity;2,853;meq/L;;;;;;;;;\n" +
                       "2026-12-02T10:30:00+02:00;reading;salinity;1,0264;SG;;;;;;;;;\n";
    for (char &c : file) {
        if (c == ',') {
            c = ';';
        }
    }
    // The decimal commas were turned too: put them back.
    file.replace(file.find("2;853"), 5, "2,853");
    file.replace(file.find("1;0264"), 6, "1,0264");
    const auto result = LogCsv::read(file, Now);
    ASSERT_TRUE(result.m_problems.empty()) << LogCsv::problemText(result.m_problems.front());
    ASSERT_EQ(result.m_entries.size(), 2u);
    EXPECT_EQ(result.m_entries[0].time, Start + 3600);
    EXPECT_NEAR(result.m_entries[0].value, 2.853 / 0.356650, 1e-4);
    EXPECT_EQ(result.m_entries[1].time, Start + 86400 + 1800);
    EXPECT_NEAR(result.m_entries[1].value, 35.0, 0.2);
}

struct BadCase {
    const char *name;
    std::string line; // after the header and one good line
    const char *problem;
};

const BadCase BadCases[] = {
    {"BadDate", "2026-13-01T08:00:00Z,reading,ph,8.1,,,,,,,,,,",
     "line 3: time (UTC) \"2026-13-01T08:00:00Z\" is not an ISO 8601 time"},
    {"NoLeapDay", "2026-02-29T08:00:00Z,reading,ph,8.1,,,,,,,,,,",
     "line 3: time (UTC) \"2026-02-29T08:00:00Z\" is not an ISO 8601 time"},
    {"FutureTime", "2027-06-01T08:00:00Z,reading,ph,8.1,,,,,,,,,,",
     "line 3: time (UTC) \"2027-06-01T08:00:00Z\" is in the future"},
    {"DecimalCommaInACommaFile", "2026-12-01T08:00:00Z,reading,ph,\"8,1\",,,,,,,,,,",
     "line 3: value \"8,1\" has a decimal comma; write it with a point"},
    {"MissingField", "2026-12-01T08:00:00Z,reading,ph,8.1,,,,,,,,,", "line 3: 13 fields, not 14"},
    {"UnknownUnit", "2026-12-01T08:00:00Z,reading,alkalinity,3,mmol,,,,,,,,,",
     "line 3: unit \"mmol\" is not a unit of the quantity"},
    {"OutOfRange", "2026-12-01T08:00:00Z,reading,alkalinity,80,dKH,,,,,,,,,",
     "line 3: value \"80\" is out of range"},
    {"DoseWithoutGrams", "2026-12-01T08:00:00Z,dose,,,,sodium-carbonate,,,,,,,,",
     "line 3: dose (g) is missing"},
    {"NotUtf8", "2026-12-01T08:00:00Z,reading,note,,,,,,,,,,,K\xE4se", "line 3: not UTF-8 text"},
    {"RowTooLong", "2026-12-01T08:00:00Z,reading,note,,,,,,,,,,," + std::string(10000, 'x'),
     "line 3: longer than 10000 bytes"},
};

class BadLines : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadLines, GiveNoEntriesAndSayWhere)
{
    const auto result = LogCsv::read(Header + "\r\n" + GoodLine + "\r\n" + GetParam().line + "\r\n", Now);
    EXPECT_TRUE(result.m_entries.empty()) << "all good lines or none";
    ASSERT_EQ(result.m_problems.size(), 1u);
    EXPECT_EQ(LogCsv::problemText(result.m_problems.front()), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadLines, ::testing::ValuesIn(BadCases), CaseTable::Name());

TEST(LogCsv, AFileOfAnotherShapeIsRefusedAtItsHeader)
{
    const auto result = LogCsv::read("date,alk\r\n2026-12-01,8.2\r\n", Now);
    ASSERT_EQ(result.m_problems.size(), 1u);
    EXPECT_EQ(LogCsv::problemText(result.m_problems.front()),
              "line 1: the columns are not those of a tank's log");
}

struct TimeCase {
    const char *name;
    const char *text;
    std::int64_t seconds;
};

const TimeCase TimeCases[] = {
    {"Epoch", "1970-01-01T00:00:00Z", 0},
    {"LeapDay", "2024-02-29T12:00:00Z", 1709208000},
    {"WestOfGreenwich", "2026-12-01T03:00:00-05:00", Start},
    {"YearEnd", "2026-12-31T23:59:59Z", 1798761599},
};

class IsoTimes : public ::testing::TestWithParam<TimeCase> {};

TEST_P(IsoTimes, ReadAndWrite)
{
    std::int64_t seconds = -1;
    ASSERT_TRUE(LogCsv::parseIsoTime(GetParam().text, seconds));
    EXPECT_EQ(seconds, GetParam().seconds);
    if (std::string(GetParam().text).back() == 'Z') {
        EXPECT_EQ(LogCsv::isoTime(seconds), GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IsoTimes, ::testing::ValuesIn(TimeCases), CaseTable::Name());

} // namespace
