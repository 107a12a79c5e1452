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
    const double value = NumberText::ParseLeadingDouble(input, &used);
    if (used != NumberText::ScanDecimal(input) || (used == 0 && value != 0.0) || std::isnan(value))
        std::abort();
    NumberText::ParseLeadingInt(input, &used);
    if (used > input.size())
        std::abort();

    CTankInfo tank;
    if (!TankFile::Parse(input, tank))
        return 0;
    const std::string written = TankFile::Format(tank);
    CTankInfo again;
    if (!TankFile::Parse(written, again))
        std::abort();
    if (again.m_nWaterType != tank.m_nWaterType || again.m_nMaterial != tank.m_nMaterial ||
        again.m_nShape != tank.m_nShape || again.m_nSubstrate != tank.m_nSubstrate)
        std::abort();
    // Six decimals keep every finite value to within half a millionth, give
    // or take the rounding of the double itself on the way out and back.
    for (const auto field :
         {&CTankInfo::m_dLength, &CTankInfo::m_dWidth, &CTankInfo::m_dHeight, &CTankInfo::m_dWallThickness,
          &CTankInfo::m_dSubstrateDepth, &CTankInfo::m_dAirTemp, &CTankInfo::m_dWaterTemp}) {
        const double before = tank.*field, after = again.*field;
        const double slack = 5e-7 + 4 * std::abs(before) * 2.220446049250313e-16;
        if (std::isfinite(before) && std::abs(before) < 1e9 && std::abs(after - before) > slack)
            std::abort();
    }
    return 0;
}
