#pragma once
// The few file operations that standard C++ cannot express: opening a file
// without blocking on a FIFO or a device, asking whether the user may write
// a file, and replacing a file atomically with its data on disk. One source
// file per operating system implements them (OsFilePosix.cpp,
// OsFileWindows.cpp); everything else in storage/ is standard C++.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace OsFile {

// Makes a write past the file-size limit (ulimit -f) fail with EFBIG
// instead of raising SIGXFSZ, whose default ends the program: the save then
// fails as on a full disk, with its message, the earlier file whole and no
// temporary file left. Called once at the start of each program; nothing
// to do on Windows, which has no such signal.
void ignoreFileSizeSignal();

// Opens `path` for binary reading when it is a regular file; nullptr for
// anything else (missing, a folder, a FIFO, a device), without ever
// blocking in the open. The name is asked first, which spares a device
// being opened at all; what was opened is asked again, for a file swapped
// in between.
std::FILE *openRegularForReading(const std::filesystem::path &path);

// Whether this user may write the existing file `path`.
bool mayWrite(const std::filesystem::path &path);

// Whether `path` itself (not followed through a link) belongs to this user.
// On Windows, where a file's owner is an access list's matter, every file
// of a folder the user may change counts as theirs.
bool isOwnedByUser(const std::filesystem::path &path);

// The id of this process, which keeps the temporary names of two programs
// saving at once apart.
unsigned long processId();

// What tells one state of a file on disk from another: the file itself
// (its device and number, which a save by renaming changes), its length
// and the time it was last written, to the nanosecond where the system
// keeps that.
struct FileStamp {
    unsigned long long device = 0;
    unsigned long long file = 0;
    unsigned long long size = 0;
    long long modified = 0;
    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file `path` names, following symbolic links; none when
// there is no such file or it cannot be asked.
std::optional<FileStamp> stampOf(const std::filesystem::path &path);

enum class ReplaceResult {
    Replaced,
    // The folder would not take a temporary file, or would not let it be
    // renamed over the target; nothing was changed.
    Refused,
    // Anything else went wrong; the target is as it was.
    Failed,
};

// Writes `bytes` to a new file named by `nextTemporary` (asked again while
// the name is taken), flushes it to disk, and renames it over `target`. An
// existing target's permission bits carry over. On any failure the
// temporary file is removed and the target is untouched.
ReplaceResult replaceAtomically(const std::filesystem::path &target, std::string_view bytes,
                                const std::function<std::filesystem::path()> &nextTemporary);

// Overwrites the existing regular file `target` with `bytes` and flushes it
// to disk, under an exclusive lock on the file (waited for a few seconds at
// most), so that two programs saving it at once take turns. The new length
// is made sure of first (the file-size limit, then the room for what goes
// past the old end, written before anything else), so that a full disk or
// a limit leaves the file byte for byte as it was; only a disk that fails
// part way through the old bytes can leave it damaged. For a folder that
// refuses the atomic way.
bool writeInPlace(const std::filesystem::path &target, std::string_view bytes);

} // namespace OsFile
