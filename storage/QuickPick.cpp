#include "storage/QuickPick.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/types.h>

#include "core/NumberText.h"

bool CQuickPick::Set(int shape, const std::string &name, double length, double width, double height,
                     double wallThickness)
{
    if (shape < 0 || name.empty() || !(length >= 0.0) || !(width >= 0.0) || !(height >= 0.0) ||
        !(wallThickness > 0.0))
        return false;
    m_nShape = shape;
    m_strName = name;
    m_dLength = length;
    m_dWidth = width;
    m_dHeight = height;
    m_dWallThickness = wallThickness;
    return true;
}

namespace QuickPickFile {

namespace {

constexpr std::size_t FieldCount = 6;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

std::string_view SkipSpace(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

double Number(std::string_view field)
{
    return NumberText::ParseLeadingDouble(SkipSpace(field));
}

// The shape is written as a number of any kind and its integer part is the
// code. Beyond the 32-bit range it saturates rather than wrapping, so a
// huge negative value stays negative and is refused.
int ShapeCode(std::string_view field)
{
    const double value = std::trunc(Number(field));
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

void ParseLine(std::string_view line, CQuickPickArray &picks)
{
    line = SkipSpace(line);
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

    CQuickPick pick;
    if (pick.Set(ShapeCode(fields[0]), std::string(fields[1]), Number(fields[2]), Number(fields[3]),
                 Number(fields[4]), Number(fields[5])))
        picks.push_back(pick);
}

std::string_view WithoutLineEnd(std::string_view line)
{
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

} // namespace

void Parse(std::string_view contents, CQuickPickArray &picks)
{
    while (!contents.empty()) {
        const std::size_t end = contents.find('\n');
        const std::size_t length = end == std::string_view::npos ? contents.size() : end + 1;
        ParseLine(WithoutLineEnd(contents.substr(0, length)), picks);
        contents.remove_prefix(length);
    }
}

bool Load(const std::string &path, CQuickPickArray &picks)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    char *buffer = nullptr;
    std::size_t capacity = 0;
    ssize_t length;
    bool readSome = false;
    // A read error ends the catalogue like the end of the file; what was
    // read so far stays.
    while ((length = ::getline(&buffer, &capacity, file)) > 0) {
        readSome = true;
        ParseLine(WithoutLineEnd(std::string_view(buffer, static_cast<std::size_t>(length))), picks);
    }
    std::free(buffer);
    // A folder of that name opens but cannot be read at all: to the user it
    // is a catalogue that cannot be opened.
    const bool unreadable = !readSome && std::ferror(file) != 0;
    std::fclose(file);
    return !unreadable;
}

} // namespace QuickPickFile
