#pragma once
// The tank file (".rwk"): a header line and eleven value lines, CR LF.
//
//   Reefwick 2.0 File
//   water type, material, shape           ("%i")
//   length, width, height, wall thickness ("%f", metres)
//   substrate type                        ("%i")
//   substrate depth, air, water           ("%f", metres and degrees Celsius)
//   water below the top                   ("%f", metres)     } only when either is
//   how the measures are entered          ("%i", 0 inside)   } not the default
//
// Numbers always use a point. Reading is forgiving (leading blanks and tabs
// are skipped, a number ends at the first character that does not fit,
// LF-only files and a missing final line end are accepted, a missing
// thirteenth or fourteenth line gives the default, lines after the
// fourteenth are ignored, a long line is one line); only a file of fewer than
// twelve lines, one that cannot be read, or one whose first twelve lines
// pass a megabyte (line ends included), or anything but a regular file, is
// refused.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/Tank.h"

namespace TankFile {

inline constexpr const char *Header = "Reefwick 2.0 File";

// The lines of `tank`, exactly as saved: twelve, or fourteen for a tank with
// water below the top or outside measures.
std::string format(const Tank &tank);

// Parses file contents. On success stores the values into `tank`,
// codes without a name as they stand, and returns true; on failure leaves
// `tank` untouched.
bool parse(std::string_view contents, Tank &tank);

// A tank file is a few hundred bytes; first twelve lines larger than this
// are refused as TooLarge.
inline constexpr std::size_t MaxLinesSize = 1 << 20;

enum class ReadResult { Ok, CannotOpen, TooFewLines, TooLarge };
ReadResult read(const std::string &path, Tank &tank);

// The same from a stream opened by the caller (standard input, say), which
// stays open. Reading stops after the twelfth line or once past
// MaxLinesSize, so an endless stream ends too; a read error is CannotOpen.
ReadResult read(std::FILE *stream, Tank &tank);

// Writes through a temporary file in the same folder that replaces the
// target only once every byte is on disk, so a failed save leaves the
// earlier file whole. Where the folder refuses the temporary file (or its
// rename over the target), an existing file the user may write is written
// in place instead. An existing file that the user may not write is left
// alone, as a save in place would fail on it; so is anything that is not a
// regular file (a device, a FIFO, a folder, followed through a symbolic
// link), which is neither replaced nor written. A successful save removes
// the temporary files that killed saves of the same file left behind.
// False when anything failed.
bool write(const std::string &path, const Tank &tank);

} // namespace TankFile
