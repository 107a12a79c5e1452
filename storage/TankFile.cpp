#include "storage/TankFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "core/TextLines.h"
#include "storage/OsFile.h"

namespace TankFile {

namespace {

// Twelve lines make a tank; the two after them, which older readers
// ignore, hold the water below the top and the way the measures are
// entered, and are written only when either is not the default.
constexpr std::size_t LineCount = 12;
constexpr std::size_t MaxLineCount = 14;
using Lines = std::array<std::string_view, MaxLineCount>;

std::string_view stripBlanks(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

int lineCode(std::string_view line)
{
    return NumberText::parseLeadingInt(stripBlanks(line));
}

// An empty or blank line gives 0, the same as a line of letters: the field
// must hold something, and 0 is what every other unreadable line gives.
double lineValue(std::string_view line)
{
    return NumberText::parseLeadingDouble(stripBlanks(line));
}

void store(const Lines &lines, Tank &tank)
{
    // lines[0] is the header, which is not checked: a file saved under
    // another header reads the same.
    // A code without a name is kept as it stands (see Tank.h).
    tank = Tank{.shape = Shape{lineCode(lines[3])},
                .waterType = WaterType{lineCode(lines[1])},
                .material = Material{lineCode(lines[2])},
                .length = lineValue(lines[4]),
                .width = lineValue(lines[5]),
                .height = lineValue(lines[6]),
                .wallThickness = lineValue(lines[7]),
                .substrate = Substrate{lineCode(lines[8])},
                .substrateDepth = lineValue(lines[9]),
                .airTemp = lineValue(lines[10]),
                .waterTemp = lineValue(lines[11]),
                // A missing line reads as an empty one: 0, the default.
                .waterGap = lineValue(lines[12]),
                .entry = MeasureEntry{lineCode(lines[13])}};
}

// The temporary files of one target: ".NAME.save-PID-N" beside it. Shortened,
// so that a file name near the length limit still leaves room for the
// additions.
constexpr std::size_t MaxTemporaryBase = 160;

std::string temporaryPrefix(const std::filesystem::path &target)
{
    // Appended piece by piece: GCC 12 misreads the chain of + at -O3.
    std::string prefix = ".";
    prefix.append(target.filename().string(), 0, MaxTemporaryBase);
    prefix += ".save-";
    return prefix;
}

std::filesystem::path folderOf(const std::filesystem::path &target)
{
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// A number as std::to_string writes it: digits, no leading zero.
bool isNumber(std::string_view text)
{
    return !text.empty() && text.front() != '0' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A temporary this recent may be another program's save of the same file,
// under way; a save takes milliseconds.
constexpr auto LeftoverAge = std::chrono::minutes(1);

// Whether the file begins as a save begins: the header line, or nothing
// yet (a save killed before it wrote).
bool looksLikeASaveBegun(const std::filesystem::path &path)
{
    std::FILE *file = OsFile::openRegularForReading(path);
    if (!file)
        return false;
    char start[sizeof "Reefwick 2.0 File\r\n"] = {};
    const std::size_t got = std::fread(start, 1, sizeof start - 1, file);
    std::fclose(file);
    std::string_view line(start, got);
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return got == 0 || line == Header;
}

// Whether `entry` is a temporary file that this program's save of the
// target left: a name of the exact form, and a file as the save makes it.
// A name alone could be the user's own file, a link or another user's
// file in a shared folder; those stay.
bool isLeftover(const std::filesystem::directory_entry &entry, const std::string &prefix,
                std::filesystem::file_time_type before)
{
    namespace fs = std::filesystem;
    const std::string name = entry.path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !isNumber(rest.substr(0, dash)) || !isNumber(rest.substr(dash + 1)))
        return false;
    // Asked apart from the listing's own error, which ends the loop. The
    // save makes a regular file with one link, and the link is not
    // followed: a link's target, or a tank with a second name, is no
    // temporary.
    std::error_code error;
    return fs::is_regular_file(entry.symlink_status(error)) && !error &&
           fs::hard_link_count(entry.path(), error) == 1 && !error && entry.last_write_time(error) < before &&
           !error && OsFile::isOwnedByUser(entry.path()) && looksLikeASaveBegun(entry.path());
}

// A save that was killed leaves its temporary file behind; the next save
// that succeeds clears those of the same target once they are older than a
// save could take. Only names of the exact form are taken, so a file that
// merely begins the same ("a.rwk.save-1.rwk" has temporaries
// ".a.rwk.save-1.rwk.save-...") keeps its own.
void removeLeftovers(const std::filesystem::path &target)
{
    namespace fs = std::filesystem;
    if (target.filename().string().size() > MaxTemporaryBase)
        return; // a shortened prefix may belong to another file as well
    const std::string prefix = temporaryPrefix(target);
    std::error_code error;
    std::vector<fs::path> leftovers;
    const fs::file_time_type before = fs::file_time_type::clock::now() - LeftoverAge;
    for (fs::directory_iterator it(folderOf(target), error), end; !error && it != end; it.increment(error)) {
        if (isLeftover(*it, prefix, before))
            leftovers.push_back(it->path());
    }
    for (const fs::path &leftover : leftovers)
        fs::remove(leftover, error);
}

// Where `path` ends once every symbolic link on it (the last name's, one
// after another) is followed; the chain is followed by hand, since the
// standard calls stop at a link whose target does not exist yet. False for
// a chain too long to end (a loop) or a link that cannot be read.
bool followLinks(const std::filesystem::path &path, std::filesystem::path &target)
{
    namespace fs = std::filesystem;
    // The limit of the POSIX systems' own lookups.
    constexpr int MaxLinks = 40;
    target = path;
    for (int link = 0; link <= MaxLinks; ++link) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error)))
            return true;
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            return false;
        target = next.is_absolute() ? next : folderOf(target) / next;
    }
    return false;
}

} // namespace

std::string format(const Tank &tank)
{
    std::string text;
    text.reserve(160);
    const auto code = [&text](auto value) {
        text += NumberText::integer(codeOf(value));
        text += "\r\n";
    };
    // A value that rounds to zero is written as 0.000000, without the
    // minus sign printf would give -0.0 (or -1e-9): every other value is
    // written as printf writes it.
    const auto value = [&text](double v) {
        NumberText::appendFixed(text, v, 6, NumberText::Zero::Unsigned);
        text += "\r\n";
    };
    text += Header;
    text += "\r\n";
    code(tank.waterType);
    code(tank.material);
    code(tank.shape);
    value(tank.length);
    value(tank.width);
    value(tank.height);
    value(tank.wallThickness);
    code(tank.substrate);
    value(tank.substrateDepth);
    value(tank.airTemp);
    value(tank.waterTemp);
    if (tank.waterGap != 0.0 || tank.entry != MeasureEntry::Inside) {
        value(tank.waterGap);
        code(tank.entry);
    }
    return text;
}

bool parse(std::string_view contents, Tank &tank)
{
    Lines lines;
    std::size_t count = 0;
    while (count < MaxLineCount && !contents.empty()) {
        const std::size_t end = contents.find('\n');
        const std::size_t length = end == std::string_view::npos ? contents.size() : end + 1;
        lines[count++] = TextLines::withoutLineEnd(contents.substr(0, length));
        contents.remove_prefix(length);
    }
    if (count < LineCount)
        return false;
    store(lines, tank);
    return true;
}

ReadResult read(const std::string &path, Tank &tank)
{
    // A FIFO or a device would block the open or never end; only a regular
    // file can be a tank file.
    std::FILE *file = OsFile::openRegularForReading(path);
    if (!file)
        return ReadResult::CannotOpen;
    const ReadResult result = read(file, tank);
    std::fclose(file);
    return result;
}

ReadResult read(std::FILE *stream, Tank &tank)
{
    // Only the first fourteen lines matter, so reading stops once they are
    // in, however large the file. A line is taken whole, but a file whose
    // first twelve lines (line ends included) run past MaxLinesSize is no
    // tank file: without that bound a file with no line feed would take
    // all memory. The two lines after them count only when they fit in the
    // bound too; older copies ignore whatever follows the twelfth line, and
    // a tank that reads there must read here.
    std::string contents;
    std::size_t lineEnds = 0;
    std::size_t tankSize = std::string::npos;  // the first twelve lines
    std::size_t linesSize = std::string::npos; // the first fourteen
    char block[4096];
    while (linesSize == std::string::npos && contents.size() <= MaxLinesSize) {
        const std::size_t got = std::fread(block, 1, sizeof block, stream);
        if (got == 0)
            break;
        for (std::size_t i = 0; i < got; ++i) {
            if (block[i] != '\n')
                continue;
            ++lineEnds;
            if (lineEnds == LineCount)
                tankSize = contents.size() + i + 1;
            if (lineEnds == MaxLineCount) {
                linesSize = contents.size() + i + 1;
                break;
            }
        }
        contents.append(block, got);
    }
    if (std::ferror(stream) != 0)
        return ReadResult::CannotOpen;
    if (linesSize == std::string::npos)
        linesSize = contents.size(); // the end of the file ended the lines
    if (tankSize == std::string::npos)
        tankSize = linesSize;
    if (tankSize > MaxLinesSize)
        return ReadResult::TooLarge;
    contents.resize(linesSize > MaxLinesSize ? tankSize : linesSize);
    return parse(contents, tank) ? ReadResult::Ok : ReadResult::TooFewLines;
}

bool write(const std::string &path, const Tank &tank)
{
    namespace fs = std::filesystem;
    const std::string text = format(tank);

    // Renaming over a symbolic link would put a plain file in the link's
    // place; save where the link leads instead, so the link stays, and the
    // file it names is made when it does not exist yet.
    fs::path target;
    if (!followLinks(path, target))
        return false;
    std::error_code error;

    // Only a regular file is replaced: renaming over a device, a FIFO or a
    // folder (or over a link to one) would put a tank file in its place,
    // and writing into one is no save either. A link that cannot be
    // followed (a loop) is refused as well, rather than replaced.
    const fs::file_status status = fs::status(target, error);
    if (error && status.type() != fs::file_type::not_found)
        return false;
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status))
        return false;
    // A file the user may not write must stay as it is, as it would for a
    // save in place; renaming over it needs only the folder's permission.
    if (exists && !OsFile::mayWrite(target))
        return false;

    static std::atomic<unsigned> counter = 0;
    const fs::path folder = folderOf(target);
    const std::string prefix = temporaryPrefix(target) + std::to_string(OsFile::processId()) + "-";
    const auto nextTemporary = [&] { return folder / (prefix + std::to_string(++counter)); };

    switch (OsFile::replaceAtomically(target, text, nextTemporary)) {
    case OsFile::ReplaceResult::Replaced:
        break;
    case OsFile::ReplaceResult::Failed:
        return false;
    case OsFile::ReplaceResult::Refused:
        // A folder that takes no new file (or a sticky one that will not
        // let it replace another user's file) still lets the user change a
        // file they may write. As the earlier file is given up if this
        // write fails half way, it is the way only where the atomic one is
        // closed.
        if (!exists || !OsFile::writeInPlace(target, text))
            return false;
        break;
    }
    removeLeftovers(target);
    return true;
}

} // namespace TankFile
