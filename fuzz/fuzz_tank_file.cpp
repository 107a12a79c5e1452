// The tank-file reader takes any bytes. Whatever it accepts must write out
// as a file it accepts again with the same codes, and the number scanner
// must agree with the parser on how much of a line is a number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/NumberText.h"
#include "storage/TankFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);

    std::size_t used = 0;
    const double value = NumberText::parseLeadingDouble(input, &used);
    if (used != NumberText::scanDecimal(input) || (used == 0 && value != 0.0) || std::isnan(value))
        std::abort();
    NumberText::parseLeadingInt(input, &used);
    if (used > input.size())
        std::abort();

    Tank tank;
    if (!TankFile::parse(input, tank))
        return 0;
    const std::string written = TankFile::format(tank);
    Tank again;
    if (!TankFile::parse(written, again))
        std::abort();
    if (again.waterType != tank.waterType || again.material != tank.material || again.shape != tank.shape ||
        again.substrate != tank.substrate || again.entry != tank.entry)
        std::abort();
    // Six decimals keep every finite value to within half a millionth, give
    // or take the rounding of the double itself on the way out and back.
    for (const auto field : {&Tank::length, &Tank::width, &Tank::height, &Tank::wallThickness,
                             &Tank::substrateDepth, &Tank::airTemp, &Tank::waterTemp, &Tank::waterGap}) {
        const double before = tank.*field, after = again.*field;
        const double slack = 5e-7 + 4 * std::abs(before) * 2.220446049250313e-16;
        if (std::isfinite(before) && std::abs(before) < 1e9 && std::abs(after - before) > slack)
            std::abort();
    }
    return 0;
}
