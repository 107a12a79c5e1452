// reefwick-report: the results report of tank files, without a display.
//
// Each file (standard input for "-"), those named on the command line and
// then those of each --files-from list, goes through the desktop program's
// own reader, calculation and report; the units come from --units or,
// read-only, from the user's settings. The report is Windows-1252 with CR
// LF inside the model; on standard output it becomes UTF-8 with LF unless
// --raw asks for the bytes. The messages speak the user's language in the
// locale's character set, and show a name's control characters escaped.
//
// An option that takes a value is a row of ValueOptions with the function
// that takes it into Choices; a switch is a row of Switches.

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#ifndef _WIN32
#include <iconv.h>
#include <langinfo.h>
#endif

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <ctime>

#include "core/Consumption.h"
#include "core/FloorLoad.h"
#include "core/NumberText.h"
#include "core/Report.h"
#include "core/Seawater.h"
#include "core/TankCalc.h"
#include "core/Units.h"
#include "core/WallStrength.h"
#include "core/WallStrengthText.h"
#include "core/WaterText.h"
#include "log/LogStore.h"
#include "platform/Language.h"
#include "platform/QtProfileStore.h"
#include "storage/LogSettings.h"
#include "storage/OsFile.h"
#include "storage/Settings.h"
#include "storage/TankFile.h"
#include "storage/UnitSettings.h"

#ifndef REEFWICK_VERSION
#error "REEFWICK_VERSION must name the project version"
#endif

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFileError = 1;
constexpr int ExitUsage = 2;

// The messages and the help speak the user's language; the reports do not.
constexpr char Context[] = "ReportTool";

constexpr const char *Usage = QT_TRANSLATE_NOOP(
    "ReportTool", "Usage: reefwick-report [--units L,V,M,W,H,T] [--strength [--safety S]]\n"
                  "                       [--salinity S | --sg G | --conductivity C [--measured S]]\n"
                  "                       [--dose ALK,CA,MG] [--change P]\n"
                  "                       [--floor L,W[,LEGS[,STAND[,EXTRA]]]]\n"
                  "                       [--consumption DAYS] [--raw]\n"
                  "                       FILE... | --files-from LIST [FILE...]\n"
                  "Print the results report of each tank file (.rwk), in the order given.\n"
                  "A FILE of - is read from standard input.\n"
                  "\n"
                  "  --units L,V,M,W,H,T  unit codes for length, volume, mass, weight, heat\n"
                  "                       power and temperature (default: the units saved by\n"
                  "                       Reefwick, or 2,5,2,2,1,1)\n"
                  "                         length:      0 cm, 1 ft, 2 in, 3 m, 4 mm\n"
                  "                         volume:      0 cm^3, 1 ft^3, 2 in^3, 3 m^3,\n"
                  "                                      4 gal (UK), 5 gal (US), 6 L\n"
                  "                         mass:        0 g, 1 kg, 2 mg, 3 lbm, 4 slug\n"
                  "                         weight:      0 kgf, 1 N, 2 lbf\n"
                  "                         heat power:  0 kW, 1 W\n"
                  "                         temperature: 0 Celsius, 1 Fahrenheit\n"
                  "  --strength           after each report, whether the walls are thick\n"
                  "                       enough: one line per panel (annealed glass or cast\n"
                  "                       acrylic, each panel held on all four edges, top\n"
                  "                       braced, water to the top, or loaded to the water's\n"
                  "                       depth when the tank's water stands below the top)\n"
                  "  --safety S           the target safety factor for glass (default: the one\n"
                  "                       saved by Reefwick, or 3.8)\n"
                  "  --salinity S         the salinity in ppt (0 to 42): its density at the\n"
                  "                       tank's water temperature, specific gravity,\n"
                  "                       conductivity and the dry salt for the tank\n"
                  "  --sg G               the same from a specific gravity (25/25 degrees C)\n"
                  "  --conductivity C     the same from a conductivity in mS/cm at 25 degrees C\n"
                  "  --measured S         a salinity measured now (ppt): the fresh water that\n"
                  "                       brings it down to the one given\n"
                  "  --dose ALK,CA,MG     rises of alkalinity (0 to 50 dKH), calcium and\n"
                  "                       magnesium (0 to 1000 mg/L): the grams of each\n"
                  "                       chemical for the tank\n"
                  "  --change P           a water change of P percent (0.1 to 100): its volume,\n"
                  "                       the level drop, what is left of a pollutant\n"
                  "  --floor L,W,...      what the tank puts on the floor, for a stand of\n"
                  "                       L,W[,LEGS[,STAND[,EXTRA]]]: L by W (more than 0, in\n"
                  "                       the length unit) on LEGS legs (0 to 12, 0 for a stand\n"
                  "                       on its whole base), weighing STAND with EXTRA more of\n"
                  "                       rock, sump and equipment (0 or more, in the mass\n"
                  "                       unit): the whole load, the pressure in kPa and psf,\n"
                  "                       the load on each leg\n"
                  "  --consumption DAYS   what the tank used of alkalinity, calcium and\n"
                  "                       magnesium a day over the last DAYS days (1 to 365)\n"
                  "                       and the daily dose that holds each, from the log\n"
                  "                       beside the tank file (Reef.rwk, Reef.rwlog)\n"
                  "  --files-from LIST    after the FILEs, each file named in LIST, one name a\n"
                  "                       line (a LIST of - is read from standard input)\n"
                  "  --raw                the report's exact bytes (Windows-1252, CR LF)\n"
                  "                       instead of UTF-8 with LF line ends\n"
                  "  --help               show this help and exit\n"
                  "  --version            show the version and exit\n"
                  "\n"
                  "Exit status: 0 when every file was reported, 1 when a file could not be\n"
                  "read, 2 for a usage error.\n");

// The locale's character set, taken while the C library still has the
// environment's locale: the messages are written in it.
class MessageEncoding {
public:
    void take(const char *codeset);

    bool isUtf8() const { return m_utf8; }
    // `text` in the locale's character set, German quotation marks as
    // plain ones where it has no others; nothing when the set cannot hold
    // every letter.
    std::optional<std::string> encode(const QString &text) const;

private:
    bool m_utf8 = true;
    std::string m_codeset;
};

void MessageEncoding::take(const char *codeset)
{
    m_codeset = codeset ? codeset : "";
    m_utf8 = m_codeset == "UTF-8";
}

std::optional<std::string> MessageEncoding::encode(const QString &text) const
{
    if (m_utf8)
        return text.toStdString();
    QString plain = text;
    for (const auto &[from, to] :
         {std::pair{u'\u201E', u'"'}, std::pair{u'\u201C', u'"'}, std::pair{u'\u201D', u'"'},
          std::pair{u'\u201A', u'\''}, std::pair{u'\u2018', u'\''}, std::pair{u'\u2019', u'\''},
          std::pair{u'\u2013', u'-'}})
        plain.replace(QChar(from), QChar(to));
    std::string utf8 = plain.toStdString();
#ifdef _WIN32
    return utf8;
#else
    iconv_t converter = iconv_open(m_codeset.c_str(), "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out(utf8.size() * 4 + 16, '\0');
    char *in = utf8.data();
    std::size_t inLeft = utf8.size();
    char *next = out.data();
    std::size_t outLeft = out.size();
    const std::size_t converted = iconv(converter, &in, &inLeft, &next, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<std::size_t>(-1) || converted > 0 || inLeft > 0)
        return std::nullopt; // a letter the set has not, or one it only approximates
    out.resize(out.size() - outLeft);
    return out;
#endif
}

MessageEncoding Encoding;

// A name or a value from the command line or a list, as ls shows a name
// with control characters: quoted, each run of them as $'\n' or $'\033'
// between the quoted runs of the rest, so that no byte of it can end the
// message's line or move a terminal's cursor. A name without them is
// shown as it is, in its own bytes.
// The length of the valid UTF-8 sequence at `i`, 0 when there is none.
std::size_t utf8Length(std::string_view text, std::size_t i)
{
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char first = byte(i);
    if (first < 0x80)
        return 1;
    const std::size_t length = first >= 0xC2 && first <= 0xDF   ? 2
                               : first >= 0xE0 && first <= 0xEF ? 3
                               : first >= 0xF0 && first <= 0xF4 ? 4
                                                                : 0;
    if (length == 0 || i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    }
    // No overlong forms, surrogates or code points past U+10FFFF.
    const unsigned char second = byte(i + 1);
    if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second > 0x9F) ||
        (first == 0xF0 && second < 0x90) || (first == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

// A name or a value from the command line or a list, as ls shows a name
// with control characters: quoted, each run of them as $'\n' or $'\033'
// between the quoted runs of the rest, so that no byte of it can end the
// message's line or move a terminal's cursor. A name without them is
// shown as it is, in its own bytes (text that is not valid in the locale
// included).
std::string shown(std::string_view name)
{
    // The characters of `name`: C0, DEL and C1 are control characters, C1
    // as the locale writes it (U+0080 to U+009F in UTF-8, where a lone byte
    // of that range counts as one too, else the bytes 0x80 to 0x9F).
    struct Character {
        std::size_t length;
        bool control;
    };
    std::vector<Character> characters;
    bool plain = true;
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        Character c{1, byte < 0x20 || byte == 0x7F};
        if (byte >= 0x80) {
            if (!Encoding.isUtf8()) {
                c.control = byte <= 0x9F;
            } else if (const std::size_t length = utf8Length(name, i); length > 0) {
                c = {length, byte == 0xC2 && static_cast<unsigned char>(name[i + 1]) <= 0x9F};
            } else {
                c.control = byte <= 0x9F;
            }
        }
        plain = plain && !c.control;
        characters.push_back(c);
        i += c.length;
    }
    if (plain)
        return std::string(name);

    std::string out;
    enum { Outside, Quoted, Escaped } state = Outside;
    const auto enter = [&out, &state](decltype(state) wanted) {
        if (state == wanted)
            return;
        if (state != Outside)
            out += '\'';
        if (wanted == Quoted)
            out += '\'';
        else if (wanted == Escaped)
            out += "$'";
        state = wanted;
    };
    std::size_t at = 0;
    for (const Character &c : characters) {
        if (c.control) {
            enter(Escaped);
            for (std::size_t k = 0; k < c.length; ++k) {
                const auto byte = static_cast<unsigned char>(name[at + k]);
                static constexpr char Letters[] = "abtnvfr"; // \a (7) to \r (13)
                out += '\\';
                if (byte >= 7 && byte <= 13) {
                    out += Letters[byte - 7];
                } else {
                    out += static_cast<char>('0' + (byte >> 6));
                    out += static_cast<char>('0' + ((byte >> 3) & 7));
                    out += static_cast<char>('0' + (byte & 7));
                }
            }
        } else if (name[at] == '\'') {
            enter(Outside);
            out += "\\'";
        } else {
            enter(Quoted);
            out.append(name.substr(at, c.length));
        }
        at += c.length;
    }
    enter(Outside);
    return out;
}

// `sourceText` in the user's language and the locale's character set (in
// English where the set cannot hold the translation), with %1, %2...
// replaced by `values`: a value typed on the command line comes back in
// its own bytes, its control characters escaped.
std::string say(const char *sourceText, std::initializer_list<std::string_view> values = {})
{
    const std::string pattern =
        Encoding.encode(QCoreApplication::translate(Context, sourceText)).value_or(sourceText);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < values.size()) {
            out += shown(values.begin()[next - '1']);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// The problem and where to read more: the whole help would push the
// problem itself off a small terminal.
int usageError(const std::string &problem)
{
    std::fprintf(
        stderr, "reefwick-report: %s\n%s\n", problem.c_str(),
        say(QT_TRANSLATE_NOOP("ReportTool", "Try 'reefwick-report --help' for more information.")).c_str());
    return ExitUsage;
}

// The text of --help or --version. A standard output that refuses it (a
// full disk) is said on standard error: a script that sees only the status
// would not know why.
int printAndExit(const std::string &text)
{
    std::fputs(text.c_str(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return ExitOk;
    const int error = errno;
    std::fprintf(stderr, "reefwick-report: cannot write to standard output: %s\n", std::strerror(error));
    return ExitFileError;
}

// An optional sign and decimal digits within the 32-bit range, taken from
// the front of `text`.
bool takeCode(std::string_view &text, int &code)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t firstDigit = i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (i == firstDigit)
        return false;
    value = negative ? -value : value;
    if (value < INT_MIN || value > INT_MAX)
        return false;
    code = static_cast<int>(value);
    text.remove_prefix(i);
    return true;
}

// Six integers separated by commas, nothing else; whether each is a code of
// its table is asked afterwards, so that the message can say which one.
bool parseUnits(std::string_view text, UnitChoice &units)
{
    int *const codes[] = {&units.length, &units.volume, &units.mass,
                          &units.weight, &units.heat,   &units.temperature};
    for (std::size_t i = 0; i < std::size(codes); ++i) {
        if (i > 0) {
            if (text.empty() || text.front() != ',')
                return false;
            text.remove_prefix(1);
        }
        if (!takeCode(text, *codes[i]))
            return false;
    }
    return text.empty();
}

// A code outside its quantity's table would give a report of "-1.00
// Undefined" lines that looks like a result; on the command line it can
// only be a typing mistake, so it is refused with the codes that exist.
// (The desktop program keeps such a code from its settings, as it always
// has.) Empty when every code is known.
std::string unknownUnit(const UnitChoice &units)
{
    const struct {
        const char *problem;
        int code;
        int count;
    } quantities[] = {
        {QT_TRANSLATE_NOOP("ReportTool", "length unit %1 is not one of %2"), units.length,
         UnitCode::LengthCount},
        {QT_TRANSLATE_NOOP("ReportTool", "volume unit %1 is not one of %2"), units.volume,
         UnitCode::VolumeCount},
        {QT_TRANSLATE_NOOP("ReportTool", "mass unit %1 is not one of %2"), units.mass, UnitCode::MassCount},
        {QT_TRANSLATE_NOOP("ReportTool", "weight unit %1 is not one of %2"), units.weight,
         UnitCode::WeightCount},
        {QT_TRANSLATE_NOOP("ReportTool", "heat power unit %1 is not one of %2"), units.heat,
         UnitCode::HeatCount},
        {QT_TRANSLATE_NOOP("ReportTool", "temperature unit %1 is not one of %2"), units.temperature,
         UnitCode::TemperatureCount},
    };
    for (const auto &q : quantities) {
        if (q.code >= 0 && q.code < q.count)
            continue;
        std::string codes;
        for (int code = 0; code < q.count; ++code)
            codes += (code == 0 ? "" : ", ") + std::to_string(code);
        return say(q.problem, {std::to_string(q.code), codes});
    }
    return {};
}

// Windows-1252 to UTF-8, CR LF to LF. The report's only non-ASCII byte is
// the degree sign 0xB0, where Windows-1252 and Latin-1 agree, so each high
// byte maps to the code point of the same number.
std::string toUtf8(std::string_view report)
{
    std::string out;
    out.reserve(report.size() + 8);
    for (std::size_t i = 0; i < report.size(); ++i) {
        const auto byte = static_cast<unsigned char>(report[i]);
        if (byte == '\r' && i + 1 < report.size() && report[i + 1] == '\n')
            continue;
        if (byte < 0x80) {
            out += static_cast<char>(byte);
        } else {
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

// A target safety factor: a plain positive decimal number, nothing after it.
bool parseSafety(std::string_view text, double &factor)
{
    std::size_t used = 0;
    factor = NumberText::parseLeadingDouble(text, &used);
    return used > 0 && used == text.size() && factor > 0.0 && factor < 1e6;
}

// A plain decimal number, nothing after it; -0 is 0.
bool parseNumber(std::string_view text, double &number)
{
    std::size_t used = 0;
    number = NumberText::parseLeadingDouble(text, &used) + 0.0;
    return used > 0 && used == text.size() && std::isfinite(number);
}

// Three numbers separated by commas, each 0 or more.
bool parseDoses(std::string_view text, WaterText::Doses &doses)
{
    double *const parts[] = {&doses.alkalinityDkh, &doses.calciumMgPerLitre, &doses.magnesiumMgPerLitre};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t comma = i < 2 ? text.find(',') : text.size();
        if (comma == std::string_view::npos || !parseNumber(text.substr(0, comma), *parts[i]) ||
            *parts[i] < 0.0)
            return false;
        text = i < 2 ? text.substr(comma + 1) : std::string_view();
    }
    return true;
}

// The stand of --floor as typed, in the user's length and mass units.
struct FloorRequest {
    double length = 0.0, width = 0.0;
    int legs = 0;
    double standMass = 0.0, extraMass = 0.0;
};

// L,W[,LEGS[,STAND[,EXTRA]]]: a footprint above 0, a whole number of legs
// 0 to FloorLoad::MaxLegs, masses of 0 or more; nothing else.
bool parseFloor(std::string_view text, FloorRequest &floor)
{
    std::vector<std::string_view> parts;
    for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1))
        parts.push_back(text.substr(0, comma));
    parts.push_back(text);
    if (parts.size() < 2 || parts.size() > 5)
        return false;
    if (!parseNumber(parts[0], floor.length) || !(floor.length > 0.0) ||
        !parseNumber(parts[1], floor.width) || !(floor.width > 0.0))
        return false;
    if (parts.size() > 2) {
        const std::string_view legs = parts[2];
        if (legs.empty() || legs.size() > 2 || legs.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        floor.legs = NumberText::parseLeadingInt(legs);
        if (!FloorLoad::coversLegs(floor.legs))
            return false;
    }
    double *const masses[] = {&floor.standMass, &floor.extraMass};
    for (std::size_t i = 3; i < parts.size(); ++i) {
        if (!parseNumber(parts[i], *masses[i - 3]) || !(*masses[i - 3] >= 0.0))
            return false;
    }
    return true;
}

const char *reasonOf(TankFile::ReadResult result)
{
    switch (result) {
    case TankFile::ReadResult::CannotOpen:
        return "cannot be opened";
    case TankFile::ReadResult::TooFewLines:
        return "is not a tank file: it has fewer than twelve lines";
    case TankFile::ReadResult::TooLarge:
        return "is not a tank file: its first twelve lines pass a megabyte";
    case TankFile::ReadResult::Ok:
        break;
    }
    return "cannot be read";
}

// What the options ask for.
struct Choices {
    UnitChoice units;
    bool haveUnits = false;
    bool raw = false;
    bool strength = false;
    double safety = 0.0;
    bool haveSafety = false;
    WaterText::Request water;
    const char *salinityOption = nullptr;
    std::optional<FloorRequest> floor;
    int consumptionDays = 0; // 0: no consumption lines
    LogSettings::Entries logSettings;
    // The lists of --files-from, in the order given, read after the files
    // named on the command line.
    std::vector<std::string> lists;
};

// An option that takes a value: its name, what it needs (the message for a
// value that is missing or does not read) and what takes the value, which
// gives the problem with it (said) or nothing.
struct ValueOption {
    const char *name;
    const char *needs;
    std::string (*take)(const ValueOption &option, const std::string &value, Choices &choices);
};

std::string takeUnits(const ValueOption &, const std::string &value, Choices &choices)
{
    if (!parseUnits(value, choices.units))
        return say(QT_TRANSLATE_NOOP("ReportTool", "malformed --units \"%1\": six integer codes "
                                                   "separated by commas are needed"),
                   {value});
    choices.haveUnits = true;
    return unknownUnit(choices.units);
}

std::string takeSafety(const ValueOption &, const std::string &value, Choices &choices)
{
    if (!parseSafety(value, choices.safety))
        return say(
            QT_TRANSLATE_NOOP("ReportTool",
                              "malformed --safety \"%1\": a positive number is needed, as in --safety 3.8"),
            {value});
    choices.haveSafety = true;
    return {};
}

// --salinity, --sg or --conductivity: the salinity in ppt, however given.
std::string takeSalinity(const ValueOption &option, const std::string &value, Choices &choices)
{
    const std::string name = std::string("--") + option.name;
    if (choices.salinityOption)
        return say(QT_TRANSLATE_NOOP("ReportTool", "%1 after %2: give the salinity once"),
                   {name, choices.salinityOption});
    const bool practical = name == "--salinity", gravity = name == "--sg";
    choices.salinityOption = practical ? "--salinity" : gravity ? "--sg" : "--conductivity";
    double number = 0.0;
    if (!parseNumber(value, number))
        return say(option.needs);
    const Seawater::Range range = practical ? Seawater::Range{Seawater::MinSalinity, Seawater::MaxSalinity}
                                  : gravity ? Seawater::specificGravityRange()
                                            : Seawater::conductivityRange();
    if (!range.contains(number))
        return say(QT_TRANSLATE_NOOP("ReportTool", "%1 %2 is out of range: %3 to %4"),
                   {name, value, NumberText::general(range.low, 6), NumberText::general(range.high, 6)});
    choices.water.salinity = practical ? number
                             : gravity ? Seawater::salinityFromSpecificGravity(number)
                                       : Seawater::salinityFromConductivity(number);
    return {};
}

std::string takeMeasured(const ValueOption &option, const std::string &value, Choices &choices)
{
    double number = 0.0;
    if (!parseNumber(value, number))
        return say(option.needs);
    if (!Seawater::coversSalinity(number))
        return say(QT_TRANSLATE_NOOP("ReportTool", "--measured %1 is out of range: 0 to 42"), {value});
    choices.water.measuredSalinity = number;
    return {};
}

std::string takeDose(const ValueOption &option, const std::string &value, Choices &choices)
{
    WaterText::Doses doses;
    if (!parseDoses(value, doses))
        return say(option.needs);
    if (doses.alkalinityDkh > WaterText::MaxAlkalinityRise ||
        doses.calciumMgPerLitre > WaterText::MaxElementRise ||
        doses.magnesiumMgPerLitre > WaterText::MaxElementRise)
        return say(QT_TRANSLATE_NOOP("ReportTool", "--dose %1 is out of range: alkalinity 0 to %2 dKH, "
                                                   "calcium and magnesium 0 to %3 mg/L"),
                   {value, NumberText::general(WaterText::MaxAlkalinityRise, 6),
                    NumberText::general(WaterText::MaxElementRise, 6)});
    choices.water.doses = doses;
    return {};
}

std::string takeChange(const ValueOption &option, const std::string &value, Choices &choices)
{
    double number = 0.0;
    if (!parseNumber(value, number))
        return say(option.needs);
    if (!(number >= WaterText::MinChangePercent && number <= WaterText::MaxChangePercent))
        return say(QT_TRANSLATE_NOOP("ReportTool", "--change %1 is out of range: %2 to %3"),
                   {value, NumberText::general(WaterText::MinChangePercent, 6),
                    NumberText::general(WaterText::MaxChangePercent, 6)});
    choices.water.changePercent = number;
    return {};
}

std::string takeFloor(const ValueOption &, const std::string &value, Choices &choices)
{
    FloorRequest floor;
    if (!parseFloor(value, floor))
        return say(
            QT_TRANSLATE_NOOP("ReportTool",
                              "malformed --floor \"%1\": a footprint L,W above 0, then 0 to 12 legs and "
                              "masses of 0 or more, as in --floor 48.8,13.8,4,60,80"),
            {value});
    choices.floor = floor;
    return {};
}

std::string takeConsumption(const ValueOption &option, const std::string &value, Choices &choices)
{
    std::size_t used = 0;
    const int days = NumberText::parseLeadingInt(value, &used);
    if (used == 0 || used != value.size())
        return say(option.needs);
    if (days < Consumption::MinDays || days > Consumption::MaxDays)
        return say(
            QT_TRANSLATE_NOOP("ReportTool", "--consumption %1 is out of range: %2 to %3"),
            {value, NumberText::integer(Consumption::MinDays), NumberText::integer(Consumption::MaxDays)});
    choices.consumptionDays = days;
    return {};
}

std::string takeFilesFrom(const ValueOption &, const std::string &value, Choices &choices)
{
    choices.lists.push_back(value);
    return {};
}

// In the order of --help. The last of a repeated option wins (--files-from
// adds each list).
const ValueOption ValueOptions[] = {
    {"units", QT_TRANSLATE_NOOP("ReportTool", "--units needs six codes, as in --units 2,5,2,2,1,1"),
     takeUnits},
    {"safety", QT_TRANSLATE_NOOP("ReportTool", "--safety needs a number, as in --safety 3.8"), takeSafety},
    {"salinity",
     QT_TRANSLATE_NOOP("ReportTool", "--salinity needs a number, as in --salinity 35, --sg 1.0264 or "
                                     "--conductivity 53.07"),
     takeSalinity},
    {"sg",
     QT_TRANSLATE_NOOP("ReportTool",
                       "--sg needs a number, as in --salinity 35, --sg 1.0264 or --conductivity 53.07"),
     takeSalinity},
    {"conductivity",
     QT_TRANSLATE_NOOP("ReportTool", "--conductivity needs a number, as in --salinity 35, --sg "
                                     "1.0264 or --conductivity 53.07"),
     takeSalinity},
    {"measured", QT_TRANSLATE_NOOP("ReportTool", "--measured needs a salinity in ppt, as in --measured 36"),
     takeMeasured},
    {"dose",
     QT_TRANSLATE_NOOP("ReportTool", "--dose needs three numbers of 0 or more, as in --dose 1.5,20,50"),
     takeDose},
    {"change", QT_TRANSLATE_NOOP("ReportTool", "--change needs a percentage, as in --change 10"), takeChange},
    {"floor",
     QT_TRANSLATE_NOOP("ReportTool", "--floor needs a stand's footprint, as in --floor 48.8,13.8,4,60,80"),
     takeFloor},
    {"consumption",
     QT_TRANSLATE_NOOP("ReportTool", "--consumption needs a number of days, as in --consumption 14"),
     takeConsumption},
    {"files-from",
     QT_TRANSLATE_NOOP("ReportTool", "--files-from needs a file of names, as in --files-from list.txt"),
     takeFilesFrom},
};

// The switches; --help and --version end the run and are not here.
const struct Switch {
    const char *name;
    bool Choices::*flag;
} Switches[] = {{"raw", &Choices::raw}, {"strength", &Choices::strength}};

const ValueOption *findValueOption(const QString &name)
{
    for (const ValueOption &option : ValueOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

std::string needsOf(const QString &name)
{
    const ValueOption *option = findValueOption(name);
    return option ? say(option->needs) : std::string();
}

// Arguments travel as Latin-1, which maps every byte to one character and
// back: a file name that is not valid in the locale's encoding still names
// its file, and a value quoted in a message comes back as typed.
QString argText(const char *bytes)
{
    return QString::fromLatin1(bytes);
}

std::string argBytes(const QString &text)
{
    return text.toLatin1().toStdString();
}

// What parse() refused, said as the rest of the tool says it.
std::string parseProblem(const QCommandLineParser &parser, const QStringList &args, bool translated)
{
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        // A single letter comes from a "-abc" taken apart letter by letter.
        const QString &name = unknown.first();
        return say(QT_TRANSLATE_NOOP("ReportTool", "unknown option %1"),
                   {(name.size() == 1 ? "-" : "--") + argBytes(name)});
    }
    // Any argument after an option is taken for its value, so only the
    // last one can lack it.
    if (args.size() > 1 && args.last().startsWith(QLatin1String("--"))) {
        if (std::string needs = needsOf(args.last().mid(2)); !needs.empty())
            return needs;
    }
    for (const QString &arg : args.mid(1)) {
        if (arg == QLatin1String("--"))
            break;
        for (const char *name : {"help", "version", "raw", "strength"}) {
            if (arg.startsWith(QLatin1String("--") + QLatin1String(name) + QLatin1Char('=')))
                return say(QT_TRANSLATE_NOOP("ReportTool", "--%1 takes no value"), {name});
        }
    }
    // Qt's own text, in Qt's translation: in English it keeps the arguments'
    // bytes, a translation's letters need the locale's encoding.
    const QString error = parser.errorText();
    return shown(translated ? Encoding.encode(error).value_or(argBytes(error)) : argBytes(error));
}

// The longest name a list may give: a path the system takes is shorter.
constexpr std::size_t MaxListedName = 4096;

// The reports, one file after another, and how the run ends.
// The consumption lines of the log beside the tank file at `tankPath`
// (empty for standard input), as the Log window shows them, in English.
std::string consumptionLines(const std::string &tankPath, double volume, const Choices &choices)
{
    constexpr const char *LineEnd = "\r\n";
    if (tankPath.empty())
        return std::string("Log: none for a tank read from standard input") + LineEnd;
    const QString logPath = LogStore::pathFor(QString::fromLocal8Bit(tankPath.c_str()));
    const std::string logName = QFileInfo(logPath).fileName().toStdString();
    if (!QFileInfo::exists(logPath))
        return "Log: there is no log beside this tank file (" + logName + ")" + LineEnd;
    LogStore store(logPath);
    if (!store.open())
        return "Log: " + logName + " cannot be read: it is not a log of this version, or it is damaged" +
               LineEnd;
    const UnitChoice &units = choices.units;
    const std::string volumeText = NumberText::fixed(Units::volumeFromCubicMeters(volume, units.volume), 2) +
                                   " " + Units::volumeLabel(units.volume);
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    std::string out;
    for (TankLog::Quantity quantity : Consumption::Quantities) {
        const auto result =
            Consumption::consumption(store.entries(), quantity, now, choices.consumptionDays, volume,
                                     choices.logSettings.m_uncertainty[static_cast<int>(quantity)]);
        out += Consumption::line(result, volumeText) + LineEnd;
    }
    return out;
}

class Reporter {
public:
    explicit Reporter(const Choices &choices) : m_choices(choices) {}

    // The file at `path`, or the problem with it; "-" is standard input
    // where `dashIsInput`.
    void report(const std::string &path, bool dashIsInput = true);
    // Each file named in the list at `path`, one name a line. A list of
    // "-" is standard input; in a list, "-" is a file of that name, as ls
    // and find would write it.
    void reportList(const std::string &path);

    int status() const { return m_status; }

private:
    // One line on standard error, after the reports before it.
    void fail(const std::string &what, const char *reason);

    const Choices &m_choices;
    int m_status = ExitOk;
    bool m_first = true;
};

void Reporter::fail(const std::string &what, const char *reason)
{
    // Flushed first, so that the message stands after the reports before
    // it when both streams go to one terminal.
    std::fflush(stdout);
    std::fprintf(stderr, "reefwick-report: %s: %s\n", what.c_str(), reason);
    m_status = ExitFileError;
}

void Reporter::report(const std::string &path, bool dashIsInput)
{
    Tank tank;
    const bool fromInput = dashIsInput && path == "-";
    // A name with a NUL byte (from a list) would open the file its first
    // part names.
    const TankFile::ReadResult result = fromInput ? TankFile::read(stdin, tank)
                                        : path.find('\0') != std::string::npos
                                            ? TankFile::ReadResult::CannotOpen
                                            : TankFile::read(path, tank);
    if (result != TankFile::ReadResult::Ok) {
        fail(fromInput ? "standard input" : shown(path), reasonOf(result));
        return;
    }
    const TankResults results = calculateTank(tank);
    std::string report = buildReport(tank, results, m_choices.units);
    if (m_choices.strength)
        report += wallStrengthLines(checkWallStrength(tank, m_choices.safety), m_choices.units.length);
    report += WaterText::waterLines(tank, results, m_choices.water, m_choices.units);
    if (const std::optional<FloorRequest> &floor = m_choices.floor) {
        const UnitChoice &units = m_choices.units;
        const FloorLoad::Stand stand{Units::lengthToMeters(floor->length, units.length),
                                     Units::lengthToMeters(floor->width, units.length), floor->legs,
                                     FloorLoad::massToKilograms(floor->standMass, units.mass),
                                     FloorLoad::massToKilograms(floor->extraMass, units.mass)};
        report +=
            FloorLoad::floorLoadLines(FloorLoad::compute(results.totalWeight, stand), stand.legs, units);
    }
    if (m_choices.consumptionDays > 0)
        report += consumptionLines(fromInput ? std::string() : path, results.waterVolume, m_choices);
    const std::string text = m_choices.raw ? report : toUtf8(report);
    if (!m_first)
        std::fputs(m_choices.raw ? "\r\n" : "\n", stdout);
    std::fwrite(text.data(), 1, text.size(), stdout);
    m_first = false;
}

void Reporter::reportList(const std::string &path)
{
    const bool fromInput = path == "-";
    const std::string listName = fromInput ? std::string("standard input") : shown(path);
    // Any file that can be read, a pipe too (as from <(find ...)).
    std::FILE *list = fromInput ? stdin : std::fopen(path.c_str(), "rb");
    if (!list) {
        fail(listName, "cannot be opened");
        return;
    }
    std::string name;
    bool tooLong = false;
    long long line = 0;
    // A name ends at LF; a CR before it (a list written on Windows) and an
    // empty line name nothing.
    const auto take = [&] {
        ++line;
        if (!name.empty() && name.back() == '\r')
            name.pop_back();
        if (tooLong)
            fail(listName + ": line " + std::to_string(line),
                 "is longer than a file name can be (4096 bytes)");
        else if (!name.empty())
            report(name, false);
        name.clear();
        tooLong = false;
    };
    for (int c; (c = std::getc(list)) != EOF;) {
        if (c == '\n') {
            take();
        } else if (name.size() < MaxListedName + 1) {
            name += static_cast<char>(c);
        } else {
            tooLong = true;
        }
    }
    if (!name.empty() || tooLong)
        take();
    if (std::ferror(list))
        fail(listName, "cannot be read");
    if (!fromInput)
        std::fclose(list);
}

} // namespace

int main(int argc, char **argv)
{
    OsFile::ignoreFileSizeSignal();
    Choices choices;
    std::vector<std::string> files;

    // Qt sees no argument but the program's name: the parser below reads
    // them all, each in its own bytes.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QCoreApplication application(qtArgc, qtArgv);
    // Qt takes the C library to the environment's locale, whose character
    // set the messages are written in; the reports and the numbers read
    // from the command line keep the C locale's point.
#ifdef _WIN32
    Encoding.take("UTF-8");
#else
    Encoding.take(nl_langinfo(CODESET));
#endif
    std::setlocale(LC_ALL, "C");
    const QString language = Language::choose(QLocale::system().uiLanguages());
    Language::installTranslators(application, language);
    bool translated = language != QLatin1String(Language::SourceLanguage);
    // A locale whose character set cannot hold the language's letters (the
    // help has them all) gets every message in English, not some of them.
    if (translated && !Encoding.encode(QCoreApplication::translate(Context, Usage))) {
        for (QTranslator *translator : application.findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        translated = false;
    }

    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(argText(argv[i]));
    QCommandLineParser parser;
    for (const ValueOption &option : ValueOptions)
        parser.addOption(QCommandLineOption(QLatin1String(option.name), QString(), QStringLiteral("value")));
    for (const char *name : {"help", "version"})
        parser.addOption(QCommandLineOption(QLatin1String(name)));
    for (const Switch &option : Switches)
        parser.addOption(QCommandLineOption(QLatin1String(option.name)));
    if (!parser.parse(args))
        return usageError(parseProblem(parser, args, translated));
    for (const QString &file : parser.positionalArguments())
        files.push_back(argBytes(file));

    // In the order given, so that the first problem is the one told, and
    // the last of a repeated option wins.
    std::map<QString, qsizetype> taken; // values used of each option
    for (const QString &name : parser.optionNames()) {
        if (name == QLatin1String("help"))
            return printAndExit(say(Usage));
        if (name == QLatin1String("version"))
            return printAndExit("reefwick-report " REEFWICK_VERSION "\n");
        if (const ValueOption *option = findValueOption(name)) {
            const std::string value = argBytes(parser.values(name)[taken[name]++]);
            if (const std::string problem = option->take(*option, value, choices); !problem.empty())
                return usageError(problem);
            continue;
        }
        for (const Switch &option : Switches) {
            if (name == QLatin1String(option.name))
                choices.*option.flag = true;
        }
    }
    if (files.empty() && choices.lists.empty())
        return usageError(say(QT_TRANSLATE_NOOP("ReportTool", "no tank file given")));

    if (choices.haveSafety && !choices.strength)
        return usageError(say(QT_TRANSLATE_NOOP("ReportTool", "--safety applies only with --strength")));
    if (choices.water.measuredSalinity && !choices.water.salinity)
        return usageError(say(QT_TRANSLATE_NOOP(
            "ReportTool", "--measured applies only with --salinity, --sg or --conductivity")));
    const auto readsInput = [](const std::vector<std::string> &names) {
        return std::find(names.begin(), names.end(), "-") != names.end();
    };
    if (readsInput(files) && readsInput(choices.lists))
        return usageError(say(QT_TRANSLATE_NOOP(
            "ReportTool", "--files-from - and a FILE of - would both read standard input")));
    if (!choices.haveUnits || (choices.strength && !choices.haveSafety) || choices.consumptionDays > 0) {
        const QtProfileStore settings;
        // The test kit's uncertainties as the Log window keeps them.
        if (choices.consumptionDays > 0)
            choices.logSettings = LogSettings::read(settings);
        if (!choices.haveUnits)
            choices.units = readUnitSettings(settings).units;
        if (choices.strength && !choices.haveSafety)
            choices.safety = Settings::readWallSafety(settings);
    }

    Reporter reporter(choices);
    for (const std::string &path : files)
        reporter.report(path);
    for (const std::string &list : choices.lists)
        reporter.reportList(list);

    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "reefwick-report: cannot write the reports\n");
        return ExitFileError;
    }
    return reporter.status();
}
