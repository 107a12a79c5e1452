#include "storage/LogCsv.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"

namespace {

using namespace TankLog;

enum Column {
    Time,
    KindColumn,
    QuantityColumn,
    Value,
    Unit,
    ChemicalColumn,
    Grams,
    Volume,
    Percent,
    NewSalinity,
    NewAlkalinity,
    NewCalcium,
    NewMagnesium,
    NoteColumn,
    ColumnCount
};

constexpr const char *Columns[ColumnCount] = {
    "time (UTC)",
    "kind",
    "quantity",
    "value",
    "unit",
    "chemical",
    "dose (g)",
    "volume (L)",
    "water change (%)",
    "new salinity (ppt)",
    "new alkalinity (dKH)",
    "new calcium (mg/L)",
    "new magnesium (mg/L)",
    "note",
};

constexpr double LitresPerCubicMetre = 1000.0;
constexpr std::int64_t FutureSlack = 60;

std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return out;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The unit labels are Windows-1252 inside the program; the file is UTF-8.
std::string utf8Label(ReadingUnit unit)
{
    std::string out;
    for (const char *p = unitLabel(unit); *p; ++p) {
        if (static_cast<unsigned char>(*p) == 0xB0) {
            out += "\xC2\xB0";
        } else {
            out += *p;
        }
    }
    return out;
}

// Fixed decimals without the zeros a spreadsheet would not show.
std::string number(double value, int decimals)
{
    if (!isKnown(value)) {
        return {};
    }
    std::string text = NumberText::fixed(value, decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

void appendField(std::string &out, std::string_view field)
{
    if (field.find_first_of(",;\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

bool validUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int more = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + more >= text.size()) {
            return false;
        }
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += more + 1;
    }
    return true;
}

std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

int daysInMonth(int year, int month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Days[month - 1];
}

// Exactly `count` digits at `at`.
bool digits(std::string_view text, std::size_t at, std::size_t count, int &out)
{
    if (at + count > text.size()) {
        return false;
    }
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

double rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double out = std::round(value * scale) / scale;
    return std::isfinite(out) ? out : value;
}

// The decimals each number is written with.
constexpr int ValueDecimals = 6;
constexpr int GramDecimals = 3;
constexpr int LitreDecimals = 3;
constexpr int PercentDecimals = 4;
constexpr int NewWaterDecimals = 4;

struct Record {
    int line = 0; // where it starts
    std::vector<std::string> fields;
    bool tooLong = false;
    bool unclosed = false;
};

// Splits the text into records of fields, RFC 4180 with `separator`.
std::vector<Record> records(std::string_view text, char separator)
{
    std::vector<Record> out;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        Record record;
        record.line = line;
        std::string field;
        bool quoted = false;
        bool wasQuoted = false;
        const std::size_t start = i;
        bool ended = false;
        while (i < text.size() && !ended) {
            const char c = text[i];
            if (quoted) {
                if (c == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        quoted = false;
                    }
                } else {
                    if (c == '\n') {
                        ++line;
                    }
                    field += c;
                }
            } else if (c == '"' && (field.empty() || trimmed(field).empty()) && !wasQuoted) {
                field.clear();
                quoted = true;
                wasQuoted = true;
            } else if (c == separator) {
                record.fields.push_back(std::move(field));
                field.clear();
                wasQuoted = false;
            } else if (c == '\n') {
                ++line;
                ended = true;
            } else if (c != '\r' || (i + 1 < text.size() && text[i + 1] != '\n')) {
                field += c;
            }
            ++i;
            if (i - start > LogCsv::MaxLineBytes && !record.tooLong) {
                record.tooLong = true;
            }
        }
        if (quoted) {
            record.unclosed = true;
        }
        record.fields.push_back(std::move(field));
        const bool blank = record.fields.size() == 1 && trimmed(record.fields[0]).empty() && !wasQuoted;
        if (!blank || record.tooLong || record.unclosed) {
            out.push_back(std::move(record));
        }
    }
    return out;
}

struct RowReader {
    const Record &record;
    char separator;
    std::vector<LogCsv::Problem> &problems;
    bool ok = true;

    std::string_view field(Column column) const { return trimmed(record.fields[column]); }

    void fail(LogCsv::Why why, Column column)
    {
        if (!ok) {
            return; // one problem a line: the first says enough
        }
        ok = false;
        LogCsv::Problem problem{record.line, why, Columns[column], std::string(field(column).substr(0, 40))};
        problems.push_back(std::move(problem));
    }

    // Unknown for an empty field. Rounded to the decimals the file is
    // written with, so that what is read writes out as it will read again.
    double number(Column column, int decimals)
    {
        std::string text(field(column));
        if (text.empty()) {
            return Unknown;
        }
        if (text.find(',') != std::string::npos) {
            if (separator == ',' || text.find('.') != std::string::npos ||
                std::count(text.begin(), text.end(), ',') > 1) {
                fail(LogCsv::Why::DecimalComma, column);
                return Unknown;
            }
            std::replace(text.begin(), text.end(), ',', '.');
        }
        std::size_t used = 0;
        const double value = NumberText::parseLeadingDouble(text, &used);
        if (used != text.size() || !std::isfinite(value)) {
            fail(LogCsv::Why::BadNumber, column);
            return Unknown;
        }
        return rounded(value, decimals);
    }

    double within(Column column, int decimals, double low, double high, double scale = 1.0)
    {
        const double value = number(column, decimals);
        if (isKnown(value) && !(value >= low && value <= high)) {
            fail(LogCsv::Why::OutOfRange, column);
            return Unknown;
        }
        return isKnown(value) ? value * scale : value;
    }

    bool empty(Column column) const { return field(column).empty(); }
};

bool unitOf(Quantity quantity, std::string_view text, ReadingUnit &out)
{
    const std::string wanted = lower(text);
    for (ReadingUnit unit : unitsOf(quantity)) {
        std::string label = lower(utf8Label(unit));
        if (wanted == label || (wanted.size() == 1 && label.size() == 3 && label.substr(2) == wanted)) {
            out = unit;
            return true;
        }
    }
    if (wanted.empty()) {
        out = canonicalUnit(quantity);
        return true;
    }
    return false;
}

} // namespace

namespace LogCsv {

std::string header()
{
    std::string out;
    for (int c = 0; c < ColumnCount; ++c) {
        if (c) {
            out += ',';
        }
        appendField(out, Columns[c]);
    }
    return out;
}

int columnCount()
{
    return ColumnCount;
}

std::string isoTime(std::int64_t seconds)
{
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Civil date from days since 1970 (the proleptic Gregorian calendar).
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    char text[32];
    auto two = [](char *at, long long v) {
        at[0] = static_cast<char>('0' + v / 10);
        at[1] = static_cast<char>('0' + v % 10);
    };
    std::string year = NumberText::integer(y);
    while (year.size() < 4) {
        year.insert(year.begin(), '0');
    }
    std::string out = year + "-";
    two(text, m);
    two(text + 2, d);
    two(text + 4, rest / 3600);
    two(text + 6, rest / 60 % 60);
    two(text + 8, rest % 60);
    out += std::string(text, 2) + "-" + std::string(text + 2, 2) + "T" + std::string(text + 4, 2) + ":" +
           std::string(text + 6, 2) + ":" + std::string(text + 8, 2) + "Z";
    return out;
}

bool parseIsoTime(std::string_view text, std::int64_t &seconds)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!digits(text, 0, 4, year) || text.size() < 16 || text[4] != '-' || !digits(text, 5, 2, month) ||
        text[7] != '-' || !digits(text, 8, 2, day) ||
        (text[10] != 'T' && text[10] != ' ' && text[10] != 't') || !digits(text, 11, 2, hour) ||
        text[13] != ':' || !digits(text, 14, 2, minute)) {
        return false;
    }
    std::size_t at = 16;
    if (at < text.size() && text[at] == ':') {
        if (!digits(text, at + 1, 2, second)) {
            return false;
        }
        at += 3;
        if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
            ++at; // fractions of a second are dropped
            const std::size_t first = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                ++at;
            }
            if (at == first) {
                return false;
            }
        }
    }
    int offset = 0;
    if (at < text.size()) {
        const char zone = text[at];
        if ((zone == 'Z' || zone == 'z') && at + 1 == text.size()) {
            at = text.size();
        } else if (zone == '+' || zone == '-') {
            int hours = 0, minutes = 0;
            if (!digits(text, at + 1, 2, hours)) {
                return false;
            }
            std::size_t next = at + 3;
            if (next < text.size() && text[next] == ':') {
                ++next;
            }
            if (!digits(text, next, 2, minutes) || next + 2 != text.size() || hours > 23 || minutes > 59) {
                return false;
            }
            offset = (zone == '+' ? 1 : -1) * (hours * 3600 + minutes * 60);
            at = text.size();
        } else {
            return false;
        }
    }
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return false;
    }
    seconds = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
              hour * 3600 + minute * 60 + second - offset;
    return seconds >= 0;
}

std::string write(const std::vector<Entry> &entries)
{
    std::string out = header() + "\r\n";
    for (const Entry &e : entries) {
        std::string fields[ColumnCount];
        fields[Time] = isoTime(e.time);
        fields[KindColumn] = kindKey(e.kind);
        switch (e.kind) {
        case Kind::Reading:
            fields[QuantityColumn] = quantityKey(e.quantity);
            fields[Value] = number(e.value, ValueDecimals);
            if (e.quantity != Quantity::Note) {
                fields[Unit] = utf8Label(canonicalUnit(e.quantity));
            }
            break;
        case Kind::Dose:
            fields[ChemicalColumn] = chemicalKey(e.chemical);
            fields[Grams] = number(e.grams, GramDecimals);
            break;
        case Kind::WaterChange:
        case Kind::TopOff:
            fields[Volume] = number(e.volume * LitresPerCubicMetre, LitreDecimals);
            fields[Percent] = number(e.fraction * 100.0, PercentDecimals);
            fields[NewSalinity] = number(e.newSalinity, NewWaterDecimals);
            fields[NewAlkalinity] = number(e.newAlkalinity, NewWaterDecimals);
            fields[NewCalcium] = number(e.newCalcium, NewWaterDecimals);
            fields[NewMagnesium] = number(e.newMagnesium, NewWaterDecimals);
            break;
        }
        fields[NoteColumn] = e.note;
        for (int c = 0; c < ColumnCount; ++c) {
            if (c) {
                out += ',';
            }
            appendField(out, fields[c]);
        }
        out += "\r\n";
    }
    return out;
}

Result read(std::string_view bytes, std::int64_t now)
{
    Result result;
    auto &problems = result.m_problems;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    // The separator is the header's: a comma, or a semicolon where a
    // comma-locale spreadsheet wrote the file.
    const std::string_view firstLine = bytes.substr(0, bytes.find('\n'));
    const char separator =
        firstLine.find(';') != std::string_view::npos && firstLine.find(',') == std::string_view::npos ? ';'
                                                                                                       : ',';
    const std::vector<Record> all = records(bytes, separator);
    if (all.empty()) {
        problems.push_back({1, Why::Empty, {}, {}});
        return result;
    }
    const Record &head = all.front();
    bool headerOk = head.fields.size() == ColumnCount && !head.tooLong && !head.unclosed;
    for (std::size_t c = 0; headerOk && c < ColumnCount; ++c) {
        headerOk = lower(trimmed(head.fields[c])) == lower(Columns[c]);
    }
    if (!headerOk) {
        problems.push_back({1, Why::WrongColumns, {}, std::string(firstLine.substr(0, 40))});
        return result;
    }

    for (std::size_t r = 1; r < all.size(); ++r) {
        if (problems.size() >= MaxProblems) {
            problems.push_back({all[r].line, Why::TooManyProblems, {}, {}});
            break;
        }
        const Record &record = all[r];
        if (record.tooLong) {
            problems.push_back({record.line, Why::LineTooLong, {}, {}});
            continue;
        }
        if (record.unclosed) {
            problems.push_back({record.line, Why::UnclosedQuote, {}, {}});
            continue;
        }
        if (record.fields.size() != ColumnCount) {
            problems.push_back({record.line, Why::FieldCount, {}, NumberText::integer(record.fields.size())});
            continue;
        }
        bool utf8 = true;
        for (const std::string &field : record.fields) {
            utf8 = utf8 && validUtf8(field);
        }
        if (!utf8) {
            problems.push_back({record.line, Why::NotUtf8, {}, {}});
            continue;
        }
        RowReader row{record, separator, problems};
        Entry e;
        if (!parseIsoTime(row.field(Time), e.time)) {
            row.fail(Why::BadTime, Time);
        } else if (e.time > now + FutureSlack) {
            row.fail(Why::FutureTime, Time);
        }
        if (row.ok && !kindFromKey(lower(row.field(KindColumn)), e.kind)) {
            row.fail(Why::UnknownKind, KindColumn);
        }
        e.note = std::string(row.field(NoteColumn));
        if (row.ok) {
            switch (e.kind) {
            case Kind::Reading: {
                if (!quantityFromKey(lower(row.field(QuantityColumn)), e.quantity)) {
                    row.fail(Why::UnknownQuantity, QuantityColumn);
                    break;
                }
                if (e.quantity == Quantity::Note) {
                    if (!row.empty(Value)) {
                        row.fail(Why::OutOfRange, Value);
                    } else if (e.note.empty()) {
                        row.fail(Why::Incomplete, NoteColumn);
                    }
                    break;
                }
                ReadingUnit unit = ReadingUnit::None;
                if (!unitOf(e.quantity, row.field(Unit), unit)) {
                    row.fail(Why::UnknownUnit, Unit);
                    break;
                }
                const double typed = row.number(Value, 12);
                if (!row.ok) {
                    break;
                }
                if (!isKnown(typed)) {
                    row.fail(Why::Incomplete, Value);
                    break;
                }
                e.value = rounded(toCanonical(unit, typed), ValueDecimals);
                if (!isKnown(e.value) || !readingRange(e.quantity).contains(e.value)) {
                    row.fail(Why::OutOfRange, Value);
                }
                break;
            }
            case Kind::Dose:
                if (!chemicalFromKey(lower(row.field(ChemicalColumn)), e.chemical)) {
                    row.fail(Why::UnknownChemical, ChemicalColumn);
                    break;
                }
                e.grams = row.within(Grams, GramDecimals, 0.0, MaxGrams);
                if (row.ok && !(e.grams > 0.0)) {
                    row.fail(isKnown(e.grams) ? Why::OutOfRange : Why::Incomplete, Grams);
                }
                break;
            case Kind::WaterChange:
            case Kind::TopOff: {
                e.volume = row.within(Volume, LitreDecimals, 0.0, MaxVolume * LitresPerCubicMetre,
                                      1.0 / LitresPerCubicMetre);
                const bool change = e.kind == Kind::WaterChange;
                if (change) {
                    e.fraction = row.within(Percent, PercentDecimals, 0.0, 100.0, 0.01);
                    e.newSalinity =
                        row.within(NewSalinity, NewWaterDecimals, 0.0, readingRange(Quantity::Salinity).high);
                    e.newAlkalinity = row.within(NewAlkalinity, NewWaterDecimals, 0.0,
                                                 readingRange(Quantity::Alkalinity).high);
                    e.newCalcium =
                        row.within(NewCalcium, NewWaterDecimals, 0.0, readingRange(Quantity::Calcium).high);
                    e.newMagnesium = row.within(NewMagnesium, NewWaterDecimals, 0.0,
                                                readingRange(Quantity::Magnesium).high);
                }
                if (!row.ok) {
                    break;
                }
                const bool volume = e.volume > 0.0;
                const bool share = change && e.fraction > 0.0;
                if (volume == share && change) {
                    // Neither or both: the volume decides nothing alone.
                    row.fail(volume ? Why::OutOfRange : Why::Incomplete, volume ? Percent : Volume);
                } else if (!change && (!volume || !row.empty(Percent))) {
                    row.fail(volume ? Why::OutOfRange : Why::Incomplete, volume ? Percent : Volume);
                }
                break;
            }
            }
        }
        if (row.ok && !isValid(e, now)) {
            row.fail(Why::OutOfRange, NoteColumn);
        }
        if (row.ok) {
            result.m_entries.push_back(std::move(e));
        }
    }
    if (!problems.empty()) {
        result.m_entries.clear();
    }
    return result;
}

std::string problemText(const Problem &p)
{
    const std::string at = "line " + NumberText::integer(p.m_line) + ": ";
    const std::string field = p.m_column + " \"" + p.m_text + "\"";
    switch (p.m_why) {
    case Why::Empty:
        return at + "the file is empty";
    case Why::WrongColumns:
        return at + "the columns are not those of a tank's log";
    case Why::FieldCount:
        return at + p.m_text + " fields, not " + NumberText::integer(ColumnCount);
    case Why::LineTooLong:
        return at + "longer than " + NumberText::integer(MaxLineBytes) + " bytes";
    case Why::UnclosedQuote:
        return at + "a quoted field does not end";
    case Why::NotUtf8:
        return at + "not UTF-8 text";
    case Why::BadTime:
        return at + field + " is not an ISO 8601 time";
    case Why::FutureTime:
        return at + field + " is in the future";
    case Why::UnknownKind:
        return at + field + " is not reading, dose, water-change or top-off";
    case Why::UnknownQuantity:
        return at + field + " is not a quantity of the log";
    case Why::UnknownUnit:
        return at + field + " is not a unit of the quantity";
    case Why::UnknownChemical:
        return at + field + " is not a chemical of the log";
    case Why::BadNumber:
        return at + field + " is not a number";
    case Why::DecimalComma:
        return at + field + " has a decimal comma; write it with a point";
    case Why::OutOfRange:
        return at + field + " is out of range";
    case Why::Incomplete:
        return at + p.m_column + " is missing";
    case Why::TooManyProblems:
        return at + "and more lines that could not be read";
    }
    return at;
}

} // namespace LogCsv
