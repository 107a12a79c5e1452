#include "storage/TankFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "core/NumberText.h"

namespace TankFile {

namespace {

constexpr std::size_t LineCount = 12;
using Lines = std::array<std::string_view, LineCount>;

// A line ends at a line feed; a carriage return before it belongs to the
// line end, so files with either line end read the same.
std::string_view TrimLineEnd(std::string_view line)
{
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::string_view StripBlanks(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

int Code(std::string_view line)
{
    return NumberText::ParseLeadingInt(StripBlanks(line));
}

// An empty or blank line gives 0, the same as a line of letters: the field
// must hold something, and 0 is what every other unreadable line gives.
double Value(std::string_view line)
{
    return NumberText::ParseLeadingDouble(StripBlanks(line));
}

void Store(const Lines &lines, CTankInfo &tank)
{
    // lines[0] is the header, which is not checked: a file saved under
    // another header reads the same.
    tank.SetAll(Code(lines[1]), Code(lines[2]), Code(lines[3]), Value(lines[4]), Value(lines[5]),
                Value(lines[6]), Value(lines[7]), Code(lines[8]), Value(lines[9]), Value(lines[10]),
                Value(lines[11]));
}

bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Creates a new file next to `target` that nobody else has open. The mode
// 0666 lets the umask decide, as for any newly saved file.
int CreateTemporary(const std::filesystem::path &target, std::string &name)
{
    static std::atomic<unsigned> counter = 0;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // Shortened, so that a file name near the length limit still leaves
    // room for the temporary one's additions.
    const std::string base = target.filename().string().substr(0, 160);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name =
            (folder / ("." + base + ".save-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                .string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void SyncFolder(const std::filesystem::path &target)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string Format(const CTankInfo &tank)
{
    std::string text;
    text.reserve(160);
    const auto code = [&text](int value) {
        text += NumberText::Integer(value);
        text += "\r\n";
    };
    const auto value = [&text](double v) {
        NumberText::AppendFixed(text, v, 6);
        text += "\r\n";
    };
    text += Header;
    text += "\r\n";
    code(tank.m_nWaterType);
    code(tank.m_nMaterial);
    code(tank.m_nShape);
    value(tank.m_dLength);
    value(tank.m_dWidth);
    value(tank.m_dHeight);
    value(tank.m_dWallThickness);
    code(tank.m_nSubstrate);
    value(tank.m_dSubstrateDepth);
    value(tank.m_dAirTemp);
    value(tank.m_dWaterTemp);
    return text;
}

bool Parse(std::string_view contents, CTankInfo &tank)
{
    Lines lines;
    std::size_t count = 0;
    while (count < LineCount && !contents.empty()) {
        const std::size_t end = contents.find('\n');
        const std::size_t length = end == std::string_view::npos ? contents.size() : end + 1;
        lines[count++] = TrimLineEnd(contents.substr(0, length));
        contents.remove_prefix(length);
    }
    if (count < LineCount)
        return false;
    Store(lines, tank);
    return true;
}

ReadResult Read(const std::string &path, CTankInfo &tank)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return ReadResult::CannotOpen;

    // Only the first twelve lines matter, so reading stops once they are
    // in, however large the file. A line is taken whole, but a file whose
    // first twelve lines run past MaxLinesSize is no tank file: without
    // that bound a file with no line feed (a disk image, /dev/zero) would
    // take all memory.
    std::string contents;
    std::size_t lineEnds = 0;
    bool tooLarge = false;
    char block[4096];
    while (lineEnds < LineCount) {
        const std::size_t got = std::fread(block, 1, sizeof block, file);
        if (got == 0)
            break;
        lineEnds += static_cast<std::size_t>(std::count(block, block + got, '\n'));
        contents.append(block, got);
        if (lineEnds < LineCount && contents.size() > MaxLinesSize) {
            tooLarge = true;
            break;
        }
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);

    // A folder opens but cannot be read; to the user that is a file that
    // cannot be opened.
    if (failed)
        return ReadResult::CannotOpen;
    if (tooLarge)
        return ReadResult::TooLarge;
    return Parse(contents, tank) ? ReadResult::Ok : ReadResult::TooFewLines;
}

bool Write(const std::string &path, const CTankInfo &tank)
{
    namespace fs = std::filesystem;
    const std::string text = Format(tank);

    // Renaming over a symbolic link would put a plain file in the link's
    // place; save where the link leads instead, so the link stays.
    fs::path target(path);
    std::error_code error;
    if (fs::is_symlink(target, error)) {
        fs::path resolved = fs::weakly_canonical(target, error);
        if (!error)
            target = std::move(resolved);
    }

    // A file the user may not write must stay as it is, as it would for a
    // save in place; renaming over it needs only the folder's permission.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        return false;

    std::string temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0)
        return false;

    // An existing file keeps its permissions.
    struct stat existing;
    if (::stat(target.c_str(), &existing) == 0)
        ::fchmod(fd, existing.st_mode & 07777);

    // The data must be on disk before the rename makes it the file: a crash
    // in between must leave either the old file or the new one, never an
    // empty one.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(target);
    return true;
}

} // namespace TankFile
