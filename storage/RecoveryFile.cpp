#include "storage/RecoveryFile.h"

#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include "storage/TankFile.h"

namespace RecoveryFile {

namespace {

std::uint64_t fnv1a(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string hexText(std::uint64_t value)
{
    char digits[16];
    for (int i = 15; i >= 0; --i, value >>= 4)
        digits[i] = "0123456789abcdef"[value & 15];
    return std::string(digits, 16);
}

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool unescaped(std::string_view text, std::string &out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

// The next line without its LF; false when no whole line is left.
bool nextLine(std::string_view &text, std::string_view &line)
{
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos)
        return false;
    line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return true;
}

bool field(std::string_view &text, std::string_view key, std::string &value)
{
    std::string_view line;
    if (!nextLine(text, line) || line.substr(0, key.size()) != key || line.size() <= key.size() ||
        line[key.size()] != ' ')
        return false;
    return unescaped(line.substr(key.size() + 1), value);
}

template <class Number> bool parseNumber(std::string_view &words, Number &value)
{
    const std::size_t end = words.find(' ');
    const std::string_view word = words.substr(0, end);
    const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || rest != word.data() + word.size() || word.empty())
        return false;
    words = end == std::string_view::npos ? std::string_view() : words.substr(end + 1);
    return true;
}

bool parseStamp(std::string_view words, std::optional<OsFile::FileStamp> &stamp)
{
    if (words == "none") {
        stamp.reset();
        return true;
    }
    OsFile::FileStamp read;
    if (!parseNumber(words, read.device) || !parseNumber(words, read.file) ||
        !parseNumber(words, read.size) || !parseNumber(words, read.modified) || !words.empty())
        return false;
    stamp = read;
    return true;
}

} // namespace

std::string format(const Contents &contents)
{
    std::string text = Header;
    text += "\npath ";
    text += escaped(contents.path);
    text += "\nname ";
    text += escaped(contents.fileName);
    text += "\ntitle ";
    text += escaped(contents.title);
    text += "\nstamp ";
    if (const auto &stamp = contents.stamp) {
        for (const std::string &number : {std::to_string(stamp->device), std::to_string(stamp->file),
                                          std::to_string(stamp->size), std::to_string(stamp->modified)}) {
            text += number;
            text += ' ';
        }
        text.pop_back();
    } else {
        text += "none";
    }
    text += '\n';
    text += TankFile::format(contents.tank);
    const std::uint64_t check = fnv1a(text);
    text += "check ";
    text += hexText(check);
    text += '\n';
    return text;
}

bool parse(std::string_view text, Contents &contents)
{
    // The check line is the last; what it covers is everything before.
    if (text.size() < 24 || text.back() != '\n')
        return false;
    const std::size_t checkStart = text.rfind('\n', text.size() - 2) + 1;
    const std::string_view checkLine = text.substr(checkStart, text.size() - 1 - checkStart);
    const std::string_view covered = text.substr(0, checkStart);
    if (checkLine != "check " + hexText(fnv1a(covered)))
        return false;

    std::string_view rest = covered;
    std::string_view header;
    Contents read;
    std::string stamp;
    if (!nextLine(rest, header) || header != Header || !field(rest, "path", read.path) ||
        !field(rest, "name", read.fileName) || !field(rest, "title", read.title) ||
        !field(rest, "stamp", stamp) || !parseStamp(stamp, read.stamp))
        return false;
    // Exactly the twelve lines of a tank file, as format writes them.
    read.tank = contents.tank;
    if (!TankFile::parse(rest, read.tank) || TankFile::format(read.tank) != rest)
        return false;
    contents = std::move(read);
    return true;
}

ReadResult read(const std::filesystem::path &path, Contents &contents)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(path, error)) || error || !OsFile::isOwnedByUser(path))
        return ReadResult::NotOurs;
    std::FILE *file = OsFile::openRegularForReading(path);
    if (!file)
        return ReadResult::NotOurs;
    std::string text(MaxSize + 1, '\0');
    const std::size_t got = std::fread(text.data(), 1, text.size(), file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return ReadResult::NotOurs;
    text.resize(got);
    return got <= MaxSize && parse(text, contents) ? ReadResult::Ok : ReadResult::Damaged;
}

bool write(const std::filesystem::path &path, const Contents &contents)
{
    static std::atomic<unsigned> counter = 0;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // Appended piece by piece: GCC 12 misreads the chain of + at -O3.
    std::string prefix = ".";
    prefix += path.filename().string();
    prefix += ".part-";
    const auto nextTemporary = [&] { return folder / (prefix + std::to_string(++counter)); };
    return OsFile::replaceAtomically(path, format(contents), nextTemporary) ==
           OsFile::ReplaceResult::Replaced;
}

} // namespace RecoveryFile
