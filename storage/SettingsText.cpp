#include "storage/SettingsText.h"

#include <charconv>
#include <cstdint>

namespace SettingsText {

namespace {

constexpr std::string_view GeneralSection = "General";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A code point as UTF-8; one beyond Unicode as the replacement character.
void appendUtf8(std::string &out, std::uint32_t code)
{
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void appendHexEscape(std::string &out, unsigned char c)
{
    static constexpr char Digits[] = "0123456789abcdef";
    out += "\\x";
    if (c >= 0x10)
        out += Digits[c >> 4];
    out += Digits[c & 0x0F];
}

} // namespace

std::optional<Values> parse(std::string_view text)
{
    // Each key repeats its section's name: the room the values take is
    // bounded by that of the text, not by its square.
    const std::size_t budget = 4 * text.size() + 4096;
    std::size_t taken = 0;
    Values values;
    std::string section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const std::string_view name = trimmed(line.substr(1, line.find(']') - 1));
            section = name == GeneralSection ? std::string() : std::string(name);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view name = trimmed(line.substr(0, equals));
        if (name.empty())
            continue;
        const std::string_view value = trimmed(line.substr(equals + 1));
        taken += section.size() + 1 + name.size() + value.size();
        if (taken > budget)
            return std::nullopt;
        std::string key = section.empty() ? std::string(name) : section + '/' + std::string(name);
        values[std::move(key)] = std::string(value);
    }
    return values;
}

std::string format(const Values &values)
{
    std::string out;
    bool anyGeneral = false;
    for (const auto &[key, value] : values) {
        if (key.find('/') != std::string::npos)
            continue;
        if (!anyGeneral)
            out += "[General]\n";
        anyGeneral = true;
        out += key + '=' + value + '\n';
    }
    // The keys of one section stand together in the map's order. A key is
    // cut at its last slash: a line's name may hold a slash, and a hand-made
    // section's name a slash and an "=" ("[Settings/a=b]"), which cut at the
    // first slash would come back as a line that sets another key.
    std::string_view current;
    bool anySection = false;
    for (const auto &[key, value] : values) {
        const std::size_t slash = key.rfind('/');
        if (slash == std::string::npos)
            continue;
        const std::string_view section = std::string_view(key).substr(0, slash);
        if (!anySection || section != current) {
            if (anyGeneral || anySection)
                out += '\n';
            out += '[';
            out += section;
            out += "]\n";
            current = section;
            anySection = true;
        }
        out.append(key, slash + 1);
        out += '=';
        out += value;
        out += '\n';
    }
    return out;
}

std::optional<std::string> decodeString(std::string_view stored)
{
    std::string out;
    out.reserve(stored.size());
    bool quoted = false;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const char c = stored[i];
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        // An unquoted ";" begins a comment, as QSettings reads it.
        if (c == ';' && !quoted)
            break;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == stored.size())
            break;
        const char escaped = stored[i];
        switch (escaped) {
        case 'a':
            out += '\a';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'v':
            out += '\v';
            break;
        case 'x': {
            std::uint32_t code = 0;
            bool any = false;
            while (i + 1 < stored.size() && hexDigit(stored[i + 1]) >= 0) {
                // Digits beyond any code point still belong to the escape.
                if (code <= 0x10FFFF)
                    code = code * 16 + static_cast<std::uint32_t>(hexDigit(stored[++i]));
                else
                    ++i;
                any = true;
            }
            if (any)
                appendUtf8(out, code);
            break;
        }
        default:
            if (escaped >= '0' && escaped <= '7') {
                std::uint32_t code = static_cast<std::uint32_t>(escaped - '0');
                for (int digits = 1;
                     digits < 3 && i + 1 < stored.size() && stored[i + 1] >= '0' && stored[i + 1] <= '7';
                     ++digits)
                    code = code * 8 + static_cast<std::uint32_t>(stored[++i] - '0');
                appendUtf8(out, code);
            } else {
                // "\\", "\"", "\'", "\?" and whatever else follows a backslash.
                out += escaped;
            }
        }
    }
    if (!out.empty() && out.front() == '@') {
        // A string that begins with "@" is stored with it doubled; a single
        // one begins a serialized value.
        if (out.size() < 2 || out[1] != '@')
            return std::nullopt;
        out.erase(0, 1);
    }
    return out;
}

std::optional<int> decodeInt(std::string_view stored)
{
    const std::optional<std::string> text = decodeString(stored);
    if (!text)
        return std::nullopt;
    std::string_view digits = trimmed(*text);
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-')
        digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    return value;
}

std::string encodeString(std::string_view value)
{
    std::string out;
    out.reserve(value.size() + 2);
    if (!value.empty() && value.front() == '@')
        out += '@';
    bool needsQuotes = false;
    // After "\0" or "\x..", a hex digit would be read as part of the escape.
    bool escapeNextIfHexDigit = false;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeNextIfHexDigit && hexDigit(c) >= 0) {
            appendHexEscape(out, byte);
            continue;
        }
        escapeNextIfHexDigit = false;
        switch (c) {
        case '\0':
            out += "\\0";
            escapeNextIfHexDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += c;
            break;
        default:
            if (byte <= 0x1F) {
                appendHexEscape(out, byte);
                escapeNextIfHexDigit = true;
            } else {
                out += c;
            }
        }
    }
    if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' ')))
        return '"' + out + '"';
    return out;
}

std::string encodeInt(int value)
{
    char text[16];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

} // namespace SettingsText
