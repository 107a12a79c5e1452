// The quick-pick reader takes any bytes, and every entry it keeps passes
// the tests of QuickPick::Set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "storage/QuickPick.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    QuickPickList picks;
    QuickPickFile::parse(input, picks);

    std::size_t lines = 1;
    for (const char c : input)
        lines += c == '\n';
    if (picks.size() > lines)
        std::abort();
    for (const QuickPick &pick : picks) {
        if (pick.shape() < 0 || pick.name().empty() || !(pick.length() >= 0.0) || !(pick.width() >= 0.0) ||
            !(pick.height() >= 0.0) || !(pick.wallThickness() > 0.0))
            std::abort();
        // A "," in a name separates fields, except in the line's last
        // position, where the name would be the last field and the wall
        // thickness empty.
        if (pick.name().find(',') != std::string::npos)
            std::abort();
    }
    return 0;
}
