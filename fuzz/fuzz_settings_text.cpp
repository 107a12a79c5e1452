// The settings reader takes any bytes in time and memory in proportion to
// them; every value it finds reads as a plain string (or as nothing), and
// that string is written so that it reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "storage/SettingsText.h"

namespace {
bool IsWord(std::string_view word)
{
    if (word.empty())
        return false;
    for (const char c : word) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}

bool IsPlainKey(std::string_view key)
{
    const std::size_t slash = key.find('/');
    return slash != std::string_view::npos && key.substr(0, slash) != "General" &&
           IsWord(key.substr(0, slash)) && IsWord(key.substr(slash + 1));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::optional<SettingsText::Values> parsed = SettingsText::parse(input);
    if (!parsed)
        return 0;
    const SettingsText::Values &values = *parsed;

    std::size_t stored = 0;
    for (const auto &[key, value] : values) {
        stored += key.size() + value.size();
        // A "\x" escape of one digit gives at most two bytes of UTF-8, an
        // octal one of a digit one byte: the text never grows more.
        const std::optional<std::string> text = SettingsText::decodeString(value);
        if (text) {
            if (text->size() > 2 * value.size())
                std::abort();
            const std::string again = SettingsText::encodeString(*text);
            if (SettingsText::decodeString(again) != text)
                std::abort();
        }
        const std::optional<int> number = SettingsText::decodeInt(value);
        if (number && (!text || SettingsText::decodeInt(SettingsText::encodeInt(*number)) != number))
            std::abort();
    }
    if (stored > 4 * size + 4096)
        std::abort();

    // What is written out reads back with the same value for every key of
    // the program's kind ("Section/Name", both plain words), whatever else
    // the file holds.
    const std::optional<SettingsText::Values> again = SettingsText::parse(SettingsText::format(values));
    if (!again)
        std::abort();
    for (const auto &[key, value] : values) {
        if (!IsPlainKey(key))
            continue;
        const auto found = again->find(key);
        if (found == again->end() || found->second != value)
            std::abort();
    }
    return 0;
}
