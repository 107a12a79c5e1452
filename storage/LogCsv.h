#pragma once
// A tank's log as CSV, the way it meets spreadsheets: RFC 4180 (fields
// quoted where they hold a separator, a quote or a line break, quotes
// doubled, CRLF line ends), UTF-8, a header line naming each column with
// its unit, times in ISO 8601 UTC ("2026-12-01T08:00:00Z").
//
// Reading takes this program's files and what a spreadsheet makes of them:
// a byte-order mark, LF line ends, semicolons as separators (then numbers
// may have a decimal comma, as a comma-locale spreadsheet writes them),
// times with a space for the "T", without seconds or with an offset, and a
// reading's value in any unit the log knows for its quantity. It reads the
// whole file before it gives anything: the caller takes every entry or, if
// any line is wrong, none, and tells the keeper which lines and why.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/TankLog.h"

namespace LogCsv {

// The header line, without its line end, and its number of columns.
std::string header();
int columnCount();

// The whole log, header first, entries in the order given.
std::string write(const std::vector<TankLog::Entry> &entries);

// "2026-12-01T08:00:00Z".
std::string isoTime(std::int64_t seconds);
// False when `text` is not such a time (or one of the forms above).
bool parseIsoTime(std::string_view text, std::int64_t &seconds);

enum class Why {
    Empty,         // no header line
    WrongColumns,  // the header is not this log's
    FieldCount,    // a line with more or fewer fields than the header
    LineTooLong,   // more than MaxLineBytes
    UnclosedQuote, // a quoted field that never ends
    NotUtf8,       // bytes that are not UTF-8 text
    BadTime,       // not an ISO 8601 time
    FutureTime,    // after now
    UnknownKind,   // not reading, dose, water-change or top-off
    UnknownQuantity,
    UnknownUnit,
    UnknownChemical,
    BadNumber,      // not a number
    DecimalComma,   // "8,25" in a comma-separated file: one cannot tell it from a list
    OutOfRange,     // a number outside what its column may hold
    Incomplete,     // the kind's own columns missing (a dose without grams)
    TooManyProblems // more lines were wrong than are listed
};

struct Problem {
    int m_line = 0; // 1 for the header
    Why m_why = Why::Empty;
    std::string m_column; // the header's name of the column, where one is at fault
    std::string m_text;   // what the field held, at most 40 bytes of it
};

struct Result {
    std::vector<TankLog::Entry> m_entries;
    std::vector<Problem> m_problems; // empty when every line was read
};

inline constexpr std::size_t MaxLineBytes = 10000;
inline constexpr std::size_t MaxProblems = 20;

Result read(std::string_view bytes, std::int64_t now);

// The English text of a problem: "line 3: time "2026-13-01" is not an ISO
// 8601 time".
std::string problemText(const Problem &problem);

} // namespace LogCsv
