// reefwick-report: the results report of tank files, without a display.
//
// Each file (standard input for "-") goes through the desktop program's own
// reader, calculation and report; the units come from --units or,
// read-only, from the user's settings. The report is Windows-1252 with CR LF inside the model; on
// standard output it becomes UTF-8 with LF unless --raw asks for the bytes.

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
#include <vector>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "core/FloorLoad.h"
#include "core/NumberText.h"
#include "core/Report.h"
#include "core/Seawater.h"
#include "core/TankCalc.h"
#include "core/Units.h"
#include "core/WallStrength.h"
#include "core/WallStrengthText.h"
#include "core/WaterText.h"
#include "platform/Language.h"
#include "platform/QtProfileStore.h"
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
                  "                       [--floor L,W[,LEGS[,STAND[,EXTRA]]]] [--raw] FILE...\n"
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
                  "                       braced, water to the top)\n"
                  "  --safety S           the target safety factor for glass (default: the one\n"
                  "                       saved by Reefwick, or 3.8)\n"
                  "  --salinity S         the salinity in ppt (0 to 42): its density at the\n"
                  "                       tank's water temperature, specific gravity,\n"
                  "                       conductivity and the dry salt for the tank\n"
                  "  --sg G               the same from a specific gravity (25/25 degrees C)\n"
                  "  --conductivity C     the same from a conductivity in mS/cm at 25 degrees C\n"
                  "  --measured S         a salinity measured now (ppt): the fresh water that\n"
                  "                       brings it down to the one given\n"
                  "  --dose ALK,CA,MG     rises of alkalinity (dKH), calcium and magnesium\n"
                  "                       (mg/L): the grams of each chemical for the tank\n"
                  "  --change P           a water change of P percent (more than 0, at most\n"
                  "                       100): its volume, the level drop, what is left of a\n"
                  "                       pollutant\n"
                  "  --floor L,W[,LEGS[,STAND[,EXTRA]]]\n"
                  "                       what the tank puts on the floor of a stand L by W\n"
                  "                       (more than 0, in the length unit) on LEGS legs (0 to\n"
                  "                       12, 0 for a stand on its whole base), weighing STAND\n"
                  "                       with EXTRA more of rock, sump and equipment (0 or\n"
                  "                       more, in the mass unit): the whole load, the pressure\n"
                  "                       in kPa and psf, the load on each leg\n"
                  "  --raw                the report's exact bytes (Windows-1252, CR LF)\n"
                  "                       instead of UTF-8 with LF line ends\n"
                  "  --help               show this help and exit\n"
                  "  --version            show the version and exit\n"
                  "\n"
                  "Exit status: 0 when every file was reported, 1 when a file could not be\n"
                  "read, 2 for a usage error.\n");

// `sourceText` in the user's language, as UTF-8, with %1, %2... replaced by
// `values`: a value typed on the command line comes back in its own bytes.
std::string Say(const char *sourceText, std::initializer_list<std::string_view> values = {})
{
    const std::string pattern = QCoreApplication::translate(Context, sourceText).toStdString();
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < values.size()) {
            out += values.begin()[next - '1'];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// The problem and where to read more: the whole help would push the
// problem itself off a small terminal.
int UsageError(const std::string &problem)
{
    std::fprintf(
        stderr, "reefwick-report: %s\n%s\n", problem.c_str(),
        Say(QT_TRANSLATE_NOOP("ReportTool", "Try 'reefwick-report --help' for more information.")).c_str());
    return ExitUsage;
}

// The text of --help or --version. A standard output that refuses it (a
// full disk) is said on standard error: a script that sees only the status
// would not know why.
int PrintAndExit(const std::string &text)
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
bool TakeCode(std::string_view &text, int &code)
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
bool ParseUnits(std::string_view text, UnitChoice &units)
{
    int *const codes[] = {&units.length, &units.volume, &units.mass,
                          &units.weight, &units.heat,   &units.temperature};
    for (std::size_t i = 0; i < std::size(codes); ++i) {
        if (i > 0) {
            if (text.empty() || text.front() != ',')
                return false;
            text.remove_prefix(1);
        }
        if (!TakeCode(text, *codes[i]))
            return false;
    }
    return text.empty();
}

// A code outside its quantity's table would give a report of "-1.00
// Undefined" lines that looks like a result; on the command line it can
// only be a typing mistake, so it is refused with the codes that exist.
// (The desktop program keeps such a code from its settings, as it always
// has.) Empty when every code is known.
std::string UnknownUnit(const UnitChoice &units)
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
        return Say(q.problem, {std::to_string(q.code), codes});
    }
    return {};
}

// Windows-1252 to UTF-8, CR LF to LF. The report's only non-ASCII byte is
// the degree sign 0xB0, where Windows-1252 and Latin-1 agree, so each high
// byte maps to the code point of the same number.
std::string ToUtf8(std::string_view report)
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
bool ParseSafety(std::string_view text, double &factor)
{
    std::size_t used = 0;
    factor = NumberText::parseLeadingDouble(text, &used);
    return used > 0 && used == text.size() && factor > 0.0 && factor < 1e6;
}

// A plain decimal number, nothing after it.
bool ParseNumber(std::string_view text, double &number)
{
    std::size_t used = 0;
    number = NumberText::parseLeadingDouble(text, &used);
    return used > 0 && used == text.size() && std::isfinite(number);
}

// The stand of --floor as typed, in the user's length and mass units.
struct FloorRequest {
    double length = 0.0, width = 0.0;
    int legs = 0;
    double standMass = 0.0, extraMass = 0.0;
};

// L,W[,LEGS[,STAND[,EXTRA]]]: a footprint above 0, a whole number of legs
// 0 to FloorLoad::MaxLegs, masses of 0 or more; nothing else.
bool ParseFloor(std::string_view text, FloorRequest &floor)
{
    std::vector<std::string_view> parts;
    for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1))
        parts.push_back(text.substr(0, comma));
    parts.push_back(text);
    if (parts.size() < 2 || parts.size() > 5)
        return false;
    if (!ParseNumber(parts[0], floor.length) || !(floor.length > 0.0) ||
        !ParseNumber(parts[1], floor.width) || !(floor.width > 0.0))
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
        if (!ParseNumber(parts[i], *masses[i - 3]) || !(*masses[i - 3] >= 0.0))
            return false;
    }
    return true;
}

// Three numbers separated by commas, each 0 or more.
bool ParseDoses(std::string_view text, WaterText::Doses &doses)
{
    double *const parts[] = {&doses.alkalinityDkh, &doses.calciumMgPerLitre, &doses.magnesiumMgPerLitre};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t comma = i < 2 ? text.find(',') : text.size();
        if (comma == std::string_view::npos || !ParseNumber(text.substr(0, comma), *parts[i]) ||
            *parts[i] < 0.0)
            return false;
        text = i < 2 ? text.substr(comma + 1) : std::string_view();
    }
    return true;
}

const char *Reason(TankFile::ReadResult result)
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

// The options that take a value, with what each needs; the text also
// serves a value that does not read.
const struct ValueOption {
    const char *name;
    const char *needs;
} ValueOptions[] = {
    {"units", QT_TRANSLATE_NOOP("ReportTool", "--units needs six codes, as in --units 2,5,2,2,1,1")},
    {"safety", QT_TRANSLATE_NOOP("ReportTool", "--safety needs a number, as in --safety 3.8")},
    {"salinity",
     QT_TRANSLATE_NOOP("ReportTool", "--salinity needs a number, as in --salinity 35, --sg 1.0264 or "
                                     "--conductivity 53.07")},
    {"sg",
     QT_TRANSLATE_NOOP("ReportTool",
                       "--sg needs a number, as in --salinity 35, --sg 1.0264 or --conductivity 53.07")},
    {"conductivity",
     QT_TRANSLATE_NOOP("ReportTool", "--conductivity needs a number, as in --salinity 35, --sg "
                                     "1.0264 or --conductivity 53.07")},
    {"measured", QT_TRANSLATE_NOOP("ReportTool", "--measured needs a salinity in ppt, as in --measured 36")},
    {"dose",
     QT_TRANSLATE_NOOP("ReportTool", "--dose needs three numbers of 0 or more, as in --dose 1.5,20,50")},
    {"change", QT_TRANSLATE_NOOP("ReportTool", "--change needs a percentage, as in --change 10")},
    {"floor",
     QT_TRANSLATE_NOOP("ReportTool", "--floor needs a stand's footprint, as in --floor 48.8,13.8,4,60,80")},
};

const char *const Switches[] = {"help", "version", "raw", "strength"};

std::string Needs(const QString &name)
{
    for (const ValueOption &option : ValueOptions) {
        if (name == QLatin1String(option.name))
            return Say(option.needs);
    }
    return {};
}

// Arguments travel as Latin-1, which maps every byte to one character and
// back: a file name that is not valid in the locale's encoding still names
// its file, and a value quoted in a message comes back as typed.
QString Text(const char *bytes)
{
    return QString::fromLatin1(bytes);
}

std::string Bytes(const QString &text)
{
    return text.toLatin1().toStdString();
}

// What parse() refused, said as the rest of the tool says it.
std::string ParseProblem(const QCommandLineParser &parser, const QStringList &args, bool translated)
{
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        // A single letter comes from a "-abc" taken apart letter by letter.
        const QString &name = unknown.first();
        return Say(QT_TRANSLATE_NOOP("ReportTool", "unknown option %1"),
                   {(name.size() == 1 ? "-" : "--") + Bytes(name)});
    }
    // Any argument after an option is taken for its value, so only the
    // last one can lack it.
    if (args.size() > 1 && args.last().startsWith(QLatin1String("--"))) {
        if (std::string needs = Needs(args.last().mid(2)); !needs.empty())
            return needs;
    }
    for (const QString &arg : args.mid(1)) {
        if (arg == QLatin1String("--"))
            break;
        for (const char *name : Switches) {
            if (arg.startsWith(QLatin1String("--") + QLatin1String(name) + QLatin1Char('=')))
                return Say(QT_TRANSLATE_NOOP("ReportTool", "--%1 takes no value"), {name});
        }
    }
    // Qt's own text, in Qt's translation: in English it keeps the arguments'
    // bytes, a translation's letters need UTF-8.
    const QString error = parser.errorText();
    return translated ? error.toStdString() : Bytes(error);
}

} // namespace

int main(int argc, char **argv)
{
    OsFile::ignoreFileSizeSignal();
    UnitChoice units;
    bool haveUnits = false;
    bool raw = false;
    bool strength = false;
    double safety = 0.0;
    bool haveSafety = false;
    WaterText::Request water;
    const char *salinityOption = nullptr;
    std::optional<FloorRequest> floor;
    std::vector<std::string> files;

    // Qt sees no argument but the program's name: the parser below reads
    // them all, each in its own bytes.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QCoreApplication application(qtArgc, qtArgv);
    // Qt takes the C library to the environment's locale; the reports and
    // the numbers read from the command line keep the C locale's point.
    std::setlocale(LC_ALL, "C");
    const QString language = Language::choose(QLocale::system().uiLanguages());
    Language::installTranslators(application, language);
    const bool translated = language != QLatin1String(Language::SourceLanguage);

    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(Text(argv[i]));
    QCommandLineParser parser;
    for (const ValueOption &option : ValueOptions)
        parser.addOption(QCommandLineOption(QLatin1String(option.name), QString(), QStringLiteral("value")));
    for (const char *name : Switches)
        parser.addOption(QCommandLineOption(QLatin1String(name)));
    if (!parser.parse(args))
        return UsageError(ParseProblem(parser, args, translated));
    for (const QString &file : parser.positionalArguments())
        files.push_back(Bytes(file));

    // In the order given, so that the first problem is the one told, and
    // the last of a repeated option wins.
    std::map<QString, qsizetype> taken; // values used of each option
    for (const QString &option : parser.optionNames()) {
        const std::string name = "--" + Bytes(option);
        const std::string problem = Needs(option);
        const std::string value =
            problem.empty() ? std::string() : Bytes(parser.values(option)[taken[option]++]);
        if (name == "--help") {
            return PrintAndExit(Say(Usage));
        } else if (name == "--version") {
            return PrintAndExit("reefwick-report " REEFWICK_VERSION "\n");
        } else if (name == "--raw") {
            raw = true;
        } else if (name == "--strength") {
            strength = true;
        } else if (name == "--safety") {
            if (!ParseSafety(value, safety))
                return UsageError(
                    Say(QT_TRANSLATE_NOOP("ReportTool",
                                          "malformed --safety \"%1\": a positive number is needed, as "
                                          "in --safety 3.8"),
                        {value}));
            haveSafety = true;
        } else if (name == "--salinity" || name == "--sg" || name == "--conductivity") {
            if (salinityOption)
                return UsageError(Say(QT_TRANSLATE_NOOP("ReportTool", "%1 after %2: give the salinity once"),
                                      {name, salinityOption}));
            salinityOption = name == "--salinity" ? "--salinity" : name == "--sg" ? "--sg" : "--conductivity";
            double number = 0.0;
            if (!ParseNumber(value, number))
                return UsageError(problem);
            const Seawater::Range range = name == "--salinity"
                                              ? Seawater::Range{Seawater::MinSalinity, Seawater::MaxSalinity}
                                          : name == "--sg" ? Seawater::specificGravityRange()
                                                           : Seawater::conductivityRange();
            if (!range.contains(number))
                return UsageError(Say(
                    QT_TRANSLATE_NOOP("ReportTool", "%1 %2 is out of range: %3 to %4"),
                    {name, value, NumberText::general(range.low, 6), NumberText::general(range.high, 6)}));
            water.salinity = name == "--salinity" ? number
                             : name == "--sg"     ? Seawater::salinityFromSpecificGravity(number)
                                                  : Seawater::salinityFromConductivity(number);
        } else if (name == "--measured") {
            double number = 0.0;
            if (!ParseNumber(value, number))
                return UsageError(problem);
            if (!Seawater::coversSalinity(number))
                return UsageError(
                    Say(QT_TRANSLATE_NOOP("ReportTool", "--measured %1 is out of range: 0 to 42"), {value}));
            water.measuredSalinity = number;
        } else if (name == "--dose") {
            WaterText::Doses doses;
            if (!ParseDoses(value, doses))
                return UsageError(problem);
            water.doses = doses;
        } else if (name == "--change") {
            double number = 0.0;
            if (!ParseNumber(value, number))
                return UsageError(problem);
            if (!(number > 0.0 && number <= 100.0))
                return UsageError(Say(
                    QT_TRANSLATE_NOOP("ReportTool", "--change %1 is out of range: more than 0, at most 100"),
                    {value}));
            water.changePercent = number;
        } else if (name == "--floor") {
            FloorRequest request;
            if (!ParseFloor(value, request))
                return UsageError(
                    Say(QT_TRANSLATE_NOOP(
                            "ReportTool",
                            "malformed --floor \"%1\": a footprint L,W above 0, then 0 to 12 legs and "
                            "masses of 0 or more, as in --floor 48.8,13.8,4,60,80"),
                        {value}));
            floor = request;
        } else if (name == "--units") {
            if (!ParseUnits(value, units))
                return UsageError(
                    Say(QT_TRANSLATE_NOOP("ReportTool", "malformed --units \"%1\": six integer codes "
                                                        "separated by commas are needed"),
                        {value}));
            if (const std::string unknown = UnknownUnit(units); !unknown.empty())
                return UsageError(unknown);
            haveUnits = true;
        }
    }
    if (files.empty())
        return UsageError(Say(QT_TRANSLATE_NOOP("ReportTool", "no tank file given")));

    if (haveSafety && !strength)
        return UsageError(Say(QT_TRANSLATE_NOOP("ReportTool", "--safety applies only with --strength")));
    if (water.measuredSalinity && !water.salinity)
        return UsageError(Say(QT_TRANSLATE_NOOP(
            "ReportTool", "--measured applies only with --salinity, --sg or --conductivity")));
    if (!haveUnits || (strength && !haveSafety)) {
        const QtProfileStore settings;
        if (!haveUnits)
            units = readUnitSettings(settings).units;
        if (strength && !haveSafety)
            safety = Settings::readWallSafety(settings);
    }

    int status = ExitOk;
    bool first = true;
    for (const std::string &path : files) {
        Tank tank;
        const bool fromInput = path == "-";
        const TankFile::ReadResult result =
            fromInput ? TankFile::read(stdin, tank) : TankFile::read(path, tank);
        if (result != TankFile::ReadResult::Ok) {
            // Flushed first, so that the message stands after the reports
            // before it when both streams go to one terminal.
            std::fflush(stdout);
            std::fprintf(stderr, "reefwick-report: %s: %s\n", fromInput ? "standard input" : path.c_str(),
                         Reason(result));
            status = ExitFileError;
            continue;
        }
        const TankResults results = calculateTank(tank);
        std::string report = buildReport(tank, results, units);
        if (strength)
            report += wallStrengthLines(checkWallStrength(tank, safety), units.length);
        report += WaterText::waterLines(tank, results, water, units);
        if (floor) {
            const Units convert;
            const FloorLoad::Stand stand{convert.lengthToMeters(floor->length, units.length),
                                         convert.lengthToMeters(floor->width, units.length), floor->legs,
                                         FloorLoad::massToKilograms(floor->standMass, units.mass),
                                         FloorLoad::massToKilograms(floor->extraMass, units.mass)};
            report +=
                FloorLoad::floorLoadLines(FloorLoad::compute(results.totalWeight, stand), stand.legs, units);
        }
        const std::string text = raw ? report : ToUtf8(report);
        if (!first)
            std::fputs(raw ? "\r\n" : "\n", stdout);
        std::fwrite(text.data(), 1, text.size(), stdout);
        first = false;
    }

    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "reefwick-report: cannot write the reports\n");
        return ExitFileError;
    }
    return status;
}
