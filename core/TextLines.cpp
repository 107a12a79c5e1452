#include "core/TextLines.h"

#include <algorithm>

namespace TextLines {

std::string_view withoutLineEnd(std::string_view line)
{
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::vector<std::string> splitLines(std::string_view text, int *longest)
{
    std::vector<std::string> lines;
    int longestSoFar = 0;
    const auto keep = [&](std::string_view line) {
        longestSoFar = std::max(longestSoFar, static_cast<int>(line.size()));
        lines.emplace_back(line.empty() ? std::string_view(" ") : line);
    };
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\r') {
            keep(text.substr(start, i - start));
            i += 2; // the LF of the pair is not looked at
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size())
        keep(text.substr(start));
    if (longest)
        *longest = longestSoFar;
    return lines;
}

} // namespace TextLines
