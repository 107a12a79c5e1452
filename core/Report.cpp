#include "core/Report.h"

#include <string_view>

#include "core/NumberText.h"

namespace {

constexpr std::string_view LineEnd = "\r\n";

class ReportWriter {
public:
    explicit ReportWriter(std::string &out) : m_out(out) {}

    // `label` is already padded with dots to 31 characters.
    void value(std::string_view label, double value, const std::string &unit)
    {
        m_out += label;
        NumberText::appendFixed(m_out, value, 2);
        m_out += ' ';
        m_out += unit;
        m_out += LineEnd;
    }

    void word(std::string_view label, std::string_view word)
    {
        m_out += label;
        m_out += word;
        m_out += LineEnd;
    }

private:
    std::string &m_out;
};

std::string_view waterWord(WaterType code)
{
    switch (code) {
    case WaterType::Fresh:
        return "Fresh";
    case WaterType::Brackish:
        return "Brackish";
    case WaterType::Salt:
        return "Salt";
    default:
        return {};
    }
}

std::string_view materialWord(Material code)
{
    switch (code) {
    case Material::Glass:
        return "Glass";
    case Material::Acrylic:
        return "Acrylic";
    default:
        return {};
    }
}

std::string_view shapeWord(Shape code)
{
    switch (code) {
    case Shape::Rectangular:
        return "Rectangular";
    case Shape::Hexagonal:
        return "Hexagonal";
    case Shape::Circular:
        return "Circular";
    default:
        return {};
    }
}

std::string_view substrateWord(Substrate code)
{
    switch (code) {
    case Substrate::LargeRock:
        return "Large Rock";
    case Substrate::MediumRock:
        return "Medium Rock";
    case Substrate::SmallRock:
        return "Small Rock";
    case Substrate::Sand:
        return "Sand";
    case Substrate::CrushedCoral:
        return "Crushed Coral";
    default:
        return {};
    }
}

} // namespace

std::string buildReport(const Tank &tank, const TankResults &results, const UnitChoice &units)
{
    const std::string length = Units::lengthLabel(units.length);
    const std::string volume = Units::volumeLabel(units.volume);
    const std::string weight = Units::weightLabel(units.weight);
    const std::string temperature = Units::temperatureLabel(units.temperature);

    std::string report;
    report.reserve(1024);
    ReportWriter w(report);

    report += "Results computed by Reefwick 2.0.\r\n\r\n";
    w.word("Water Type.....................", waterWord(tank.waterType));
    w.word("Tank Material..................", materialWord(tank.material));

    const std::string_view shape = shapeWord(tank.shape);
    if (!shape.empty()) {
        w.word("Tank Shape.....................", shape);
        const double len = Units::lengthFromMeters(tank.length, units.length);
        if (tank.shape == Shape::Rectangular) {
            w.value("Length.........................", len, length);
            w.value("Width..........................", Units::lengthFromMeters(tank.width, units.length),
                    length);
        } else {
            w.value("Diameter.......................", len, length);
        }
        w.value("Height.........................", Units::lengthFromMeters(tank.height, units.length),
                length);
        // Only for a tank not filled to the brim, so that one that is
        // prints the report it always has.
        if (tank.waterGap != 0.0)
            w.value("Water Depth....................",
                    Units::lengthFromMeters(waterDepth(tank), units.length), length);
    }

    w.value("Wall Thickness.................", Units::lengthFromMeters(tank.wallThickness, units.length),
            length);
    w.value("Tank Volume....................", Units::volumeFromCubicMeters(results.tankVolume, units.volume),
            volume);
    w.value("Tank Material Weight...........", Units::weightFromNewtons(results.materialWeight, units.weight),
            weight);
    w.value("Water Volume...................",
            Units::volumeFromCubicMeters(results.waterVolume, units.volume), volume);
    w.value("Water Weight...................", Units::weightFromNewtons(results.waterWeight, units.weight),
            weight);

    // Only an exact zero means "no substrate"; a negative depth (the
    // not-set -1.0 among them) still prints the lines.
    if (tank.substrateDepth != 0.0) {
        w.word("Substrate Type.................", substrateWord(tank.substrate));
        w.value("Substrate Depth................", Units::lengthFromMeters(tank.substrateDepth, units.length),
                length);
        w.value("Substrate Weight...............",
                Units::weightFromNewtons(results.substrateWeight, units.weight), weight);
    }

    w.value("Approximate Total Weight.......", Units::weightFromNewtons(results.totalWeight, units.weight),
            weight);
    w.value("Air Temperature................", Units::temperatureFromCelsius(tank.airTemp, units.temperature),
            temperature);
    w.value("Water Temperature..............",
            Units::temperatureFromCelsius(tank.waterTemp, units.temperature), temperature);
    w.value(results.heating ? "Heating Capability Required...." : "Cooling Capability Required....",
            Units::heatFromWatts(results.heatPower, units.heat), Units::heatLabel(units.heat));
    w.value("Approx. Total Fish Length......", Units::lengthFromMeters(results.fishLength, units.length),
            length);
    w.value("Mass Required for 1 PPM........", Units::massFromKilograms(results.ppmMass, units.mass),
            Units::massLabel(units.mass));
    return report;
}
