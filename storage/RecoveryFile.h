#pragma once
// The recovery file: a tank with unsaved changes, written when the program
// is ended by a signal (a plain kill, a closed terminal, a session that
// ends without asking), so that the next start can offer it back. Its own
// lines end in LF, the tank file's in CR LF:
//
//   Reefwick Recovery File 1
//   path PATH        the tank's file, empty for a tank never saved
//   name FILE NAME   the names the form showed for it
//   title TITLE
//   stamp DEVICE FILE SIZE TIME, or "stamp none": the file as last read
//                    or written, for Save's question about changes on disk
//   the twelve lines of the tank file, as saved
//   check HASH       FNV-1a (64 bits, 16 hex digits) of all bytes before
//
// Texts are UTF-8, with backslash, CR and LF written as \\, \r and \n.
// A file that is not exactly this (cut short, changed, another header, a
// check that does not match) is damaged and refused, as is anything that
// is not a regular file of this user's own.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/Tank.h"
#include "storage/OsFile.h"

namespace RecoveryFile {

inline constexpr const char *Header = "Reefwick Recovery File 1";

struct Contents {
    std::string path; // empty: a tank never saved
    std::string fileName;
    std::string title;
    std::optional<OsFile::FileStamp> stamp;
    Tank tank;
};

std::string format(const Contents &contents);
// False, and `contents` untouched, for anything but a whole recovery file.
bool parse(std::string_view text, Contents &contents);

// A recovery file is a few hundred bytes; more than this is not one.
inline constexpr std::size_t MaxSize = 64 * 1024;

enum class ReadResult { Ok, NotOurs, Damaged };
// NotOurs: missing, not a regular file (a link, a folder, a FIFO), another
// user's, or unreadable.
ReadResult read(const std::filesystem::path &path, Contents &contents);

// Replaces `path` atomically, as a tank file is saved; false on failure.
bool write(const std::filesystem::path &path, const Contents &contents);

} // namespace RecoveryFile
