#include "storage/QuickPick.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>

#include "core/NumberText.h"
#include "core/TextLines.h"
#include "storage/OsFile.h"

bool QuickPick::set(int shape, const std::string &name, double length, double width, double height,
                    double wallThickness)
{
    if (shape < 0 || name.empty() || !(length >= 0.0) || !(width >= 0.0) || !(height >= 0.0) ||
        !(wallThickness > 0.0))
        return false;
    m_shape = shape;
    m_name = name;
    m_length = length;
    m_width = width;
    m_height = height;
    m_wallThickness = wallThickness;
    return true;
}

namespace QuickPickFile {

namespace {

constexpr std::size_t FieldCount = 6;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

std::string_view skipSpace(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

double number(std::string_view field)
{
    return NumberText::parseLeadingDouble(skipSpace(field));
}

// The shape is written as a number of any kind and its integer part is the
// code. Beyond the 32-bit range it saturates rather than wrapping, so a
// huge negative value stays negative and is refused.
int shapeCode(std::string_view field)
{
    const double value = std::trunc(number(field));
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

void parseLine(std::string_view line, QuickPickList &picks)
{
    // A line cut at the limit could give a wrong size (a wall of "0.012"
    // read as "0.01"), so a line past it is no entry at all.
    if (line.size() > MaxLineSize)
        return;
    line = skipSpace(line);
    if (line.empty() || line.front() == '#')
        return;

    // A "," in the last position of the line does not open a further
    // field. Text from a seventh field on is ignored: the six fields are
    // all there is to an entry.
    std::array<std::string_view, FieldCount> fields;
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < line.size() && count < FieldCount; ++i) {
        if (line[i] == ',') {
            fields[count++] = line.substr(start, i - start);
            start = i + 1;
        }
    }
    if (count < FieldCount)
        fields[count] = line.substr(start);

    QuickPick pick;
    if (pick.set(shapeCode(fields[0]), std::string(fields[1]), number(fields[2]), number(fields[3]),
                 number(fields[4]), number(fields[5])))
        picks.push_back(pick);
}

} // namespace

void parse(std::string_view contents, QuickPickList &picks)
{
    while (!contents.empty()) {
        const std::size_t end = contents.find('\n');
        const std::size_t length = end == std::string_view::npos ? contents.size() : end + 1;
        parseLine(TextLines::withoutLineEnd(contents.substr(0, length)), picks);
        contents.remove_prefix(length);
    }
}

bool load(const std::string &path, QuickPickList &picks, bool &skipped)
{
    skipped = false;
    // A FIFO or a device would block the open or never end: only a regular
    // file is a catalogue.
    std::FILE *file = OsFile::openRegularForReading(path);
    if (!file)
        return false;

    // Once the list is full, lines are still parsed, into a list that is
    // thrown away, until one turns out to be an entry: only that tells a
    // catalogue that was cut from one that merely ends in comments. Reading
    // stops there.
    const std::size_t room = picks.size() + MaxEntries;
    const auto take = [&](std::string_view line) {
        if (picks.size() < room) {
            parseLine(line, picks);
            return;
        }
        QuickPickList beyond;
        parseLine(line, beyond);
        skipped = !beyond.empty();
    };

    // The line is gathered up to one byte past the limit (room for the CR of
    // a CR LF); beyond that its bytes are dropped until the line feed, and
    // the line is refused, so memory stays at one small buffer whatever the
    // file holds.
    std::string line;
    bool overlong = false;
    std::size_t total = 0;
    char block[16384];
    std::size_t got;
    while (!skipped && total < MaxFileBytes &&
           (got = std::fread(block, 1, std::min(sizeof block, MaxFileBytes - total), file)) > 0) {
        total += got;
        std::string_view rest(block, got);
        while (!skipped && !rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view piece = rest.substr(0, end);
            if (!overlong && line.size() + piece.size() <= MaxLineSize + 1)
                line.append(piece);
            else
                overlong = true;
            if (end == std::string_view::npos)
                break;
            if (!overlong)
                take(TextLines::withoutLineEnd(line));
            line.clear();
            overlong = false;
            rest.remove_prefix(end + 1);
        }
    }
    if (!skipped) {
        // At the byte bound, one byte more tells a file that ends there from
        // one that goes on. In the second the last line may have been cut,
        // and a cut line could give a wrong size, so it is no entry.
        skipped = total >= MaxFileBytes && std::fgetc(file) != EOF;
        // A read error ends the catalogue like the end of the file; what was
        // read so far stays.
        if (!skipped && !overlong && !std::ferror(file))
            take(TextLines::withoutLineEnd(line));
    }
    std::fclose(file);
    return true;
}

bool load(const std::string &path, QuickPickList &picks)
{
    bool skipped = false;
    return load(path, picks, skipped);
}

} // namespace QuickPickFile
