// The log's CSV reader takes any bytes. Whatever it reads must write out as
// a file that reads again to the same entries and writes out the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "storage/LogCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    constexpr std::int64_t Now = 1796112000;
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const LogCsv::Result first = LogCsv::read(input, Now);
    for (const LogCsv::Problem &problem : first.m_problems) {
        if (LogCsv::problemText(problem).empty())
            std::abort();
    }
    if (!first.m_problems.empty()) {
        if (!first.m_entries.empty())
            std::abort(); // all good lines or none
        return 0;
    }
    const std::string written = LogCsv::write(first.m_entries);
    const LogCsv::Result again = LogCsv::read(written, Now);
    if (!again.m_problems.empty() || !(again.m_entries == first.m_entries))
        std::abort();
    if (LogCsv::write(again.m_entries) != written)
        std::abort();
    return 0;
}
