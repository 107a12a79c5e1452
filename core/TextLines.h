#pragma once
// Lines of text as the program's files and its report hold them, shared by
// the readers of the files and by the windows and printer that draw the
// report line by line.

#include <string>
#include <string_view>
#include <vector>

namespace TextLines {

// `line` without its line end: a last line feed, then a carriage return
// before it, so that files with either line end read the same. A final
// line without a line feed still loses a carriage return at its end.
std::string_view withoutLineEnd(std::string_view line);

// The lines of a report to draw one under another. A line ends at a CR; the
// character after it (the LF of the pair) is skipped unseen. An empty line
// is kept as one blank, so that it still takes a line's height; a text
// ending in CR LF yields no empty last line, an empty text no lines at all.
// `longest`, when given, gets the length of the longest line, an empty one
// counting 0.
std::vector<std::string> splitLines(std::string_view text, int *longest = nullptr);

} // namespace TextLines
