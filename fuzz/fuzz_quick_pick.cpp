// The quick-pick reader takes any bytes, and every entry it keeps passes
// the tests of CQuickPick::Set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "storage/QuickPick.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    CQuickPickArray picks;
    QuickPickFile::Parse(input, picks);

    std::size_t lines = 1;
    for (const char c : input)
        lines += c == '\n';
    if (picks.size() > lines)
        std::abort();
    for (const CQuickPick &pick : picks) {
        if (pick.GetShape() < 0 || pick.GetName().empty() || !(pick.GetLength() >= 0.0) ||
            !(pick.GetWidth() >= 0.0) || !(pick.GetHeight() >= 0.0) || !(pick.GetWallThickness() > 0.0))
            std::abort();
        // A "," in a name separates fields, except in the line's last
        // position, where the name would be the last field and the wall
        // thickness empty.
        if (pick.GetName().find(',') != std::string::npos)
            std::abort();
    }
    return 0;
}
