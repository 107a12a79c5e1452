#include "core/Report.h"

#include <string_view>

#include "core/NumberText.h"

namespace {

constexpr std::string_view LineEnd = "\r\n";

class ReportWriter {
public:
    explicit ReportWriter(std::string &out) : m_out(out) {}

    // `label` is already padded with dots to 31 characters.
    void Value(std::string_view label, double value, const std::string &unit)
    {
        m_out += label;
        NumberText::appendFixed(m_out, value, 2);
        m_out += ' ';
        m_out += unit;
        m_out += LineEnd;
    }

    void Word(std::string_view label, std::string_view word)
    {
        m_out += label;
        m_out += word;
        m_out += LineEnd;
    }

private:
    std::string &m_out;
};

std::string_view WaterWord(int code)
{
    switch (code) {
    case TankCode::Fresh:
        return "Fresh";
    case TankCode::Brackish:
        return "Brackish";
    case TankCode::Salt:
        return "Salt";
    default:
        return {};
    }
}

std::string_view MaterialWord(int code)
{
    switch (code) {
    case TankCode::Glass:
        return "Glass";
    case TankCode::Acrylic:
        return "Acrylic";
    default:
        return {};
    }
}

std::string_view ShapeWord(int code)
{
    switch (code) {
    case TankCode::Rectangular:
        return "Rectangular";
    case TankCode::Hexagonal:
        return "Hexagonal";
    case TankCode::Circular:
        return "Circular";
    default:
        return {};
    }
}

std::string_view SubstrateWord(int code)
{
    switch (code) {
    case TankCode::LargeRock:
        return "Large Rock";
    case TankCode::MediumRock:
        return "Medium Rock";
    case TankCode::SmallRock:
        return "Small Rock";
    case TankCode::Sand:
        return "Sand";
    case TankCode::CrushedCoral:
        return "Crushed Coral";
    default:
        return {};
    }
}

} // namespace

std::string buildReport(const Tank &tank, const TankResults &results, const UnitChoice &units)
{
    const Units u;
    const std::string length = u.lengthLabel(units.length);
    const std::string volume = u.volumeLabel(units.volume);
    const std::string weight = u.weightLabel(units.weight);
    const std::string temperature = u.temperatureLabel(units.temperature);

    std::string report;
    report.reserve(1024);
    ReportWriter w(report);

    report += "Results computed by Reefwick 2.0.\r\n\r\n";
    w.Word("Water Type.....................", WaterWord(tank.waterType));
    w.Word("Tank Material..................", MaterialWord(tank.material));

    const std::string_view shape = ShapeWord(tank.shape);
    if (!shape.empty()) {
        w.Word("Tank Shape.....................", shape);
        const double len = u.lengthFromMeters(tank.length, units.length);
        if (tank.shape == TankCode::Rectangular) {
            w.Value("Length.........................", len, length);
            w.Value("Width..........................", u.lengthFromMeters(tank.width, units.length), length);
        } else {
            w.Value("Diameter.......................", len, length);
        }
        w.Value("Height.........................", u.lengthFromMeters(tank.height, units.length), length);
    }

    w.Value("Wall Thickness.................", u.lengthFromMeters(tank.wallThickness, units.length), length);
    w.Value("Tank Volume....................", u.volumeFromCubicMeters(results.tankVolume, units.volume),
            volume);
    w.Value("Tank Material Weight...........", u.weightFromNewtons(results.materialWeight, units.weight),
            weight);
    w.Value("Water Volume...................", u.volumeFromCubicMeters(results.waterVolume, units.volume),
            volume);
    w.Value("Water Weight...................", u.weightFromNewtons(results.waterWeight, units.weight),
            weight);

    // Only an exact zero means "no substrate"; a negative depth (the
    // not-set -1.0 among them) still prints the lines.
    if (tank.substrateDepth != 0.0) {
        w.Word("Substrate Type.................", SubstrateWord(tank.substrate));
        w.Value("Substrate Depth................", u.lengthFromMeters(tank.substrateDepth, units.length),
                length);
        w.Value("Substrate Weight...............", u.weightFromNewtons(results.substrateWeight, units.weight),
                weight);
    }

    w.Value("Approximate Total Weight.......", u.weightFromNewtons(results.totalWeight, units.weight),
            weight);
    w.Value("Air Temperature................", u.temperatureFromCelsius(tank.airTemp, units.temperature),
            temperature);
    w.Value("Water Temperature..............", u.temperatureFromCelsius(tank.waterTemp, units.temperature),
            temperature);
    w.Value(results.heating ? "Heating Capability Required...." : "Cooling Capability Required....",
            u.heatFromWatts(results.heatPower, units.heat), u.heatLabel(units.heat));
    w.Value("Approx. Total Fish Length......", u.lengthFromMeters(results.fishLength, units.length), length);
    w.Value("Mass Required for 1 PPM........", u.massFromKilograms(results.ppmMass, units.mass),
            u.massLabel(units.mass));
    return report;
}
