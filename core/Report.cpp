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
        NumberText::AppendFixed(m_out, value, 2);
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

std::string BuildReport(const CTankInfo &tank, const CTankResults &results, const UnitChoice &units)
{
    const CUnits u;
    const std::string length = u.LengthLabel(units.length);
    const std::string volume = u.VolumeLabel(units.volume);
    const std::string weight = u.WeightLabel(units.weight);
    const std::string temperature = u.TemperatureLabel(units.temperature);

    std::string report;
    report.reserve(1024);
    ReportWriter w(report);

    report += "Results computed by Reefwick 2.0.\r\n\r\n";
    w.Word("Water Type.....................", WaterWord(tank.m_nWaterType));
    w.Word("Tank Material..................", MaterialWord(tank.m_nMaterial));

    const std::string_view shape = ShapeWord(tank.m_nShape);
    if (!shape.empty()) {
        w.Word("Tank Shape.....................", shape);
        const double len = u.LengthFromMeters(tank.m_dLength, units.length);
        if (tank.m_nShape == TankCode::Rectangular) {
            w.Value("Length.........................", len, length);
            w.Value("Width..........................", u.LengthFromMeters(tank.m_dWidth, units.length),
                    length);
        } else {
            w.Value("Diameter.......................", len, length);
        }
        w.Value("Height.........................", u.LengthFromMeters(tank.m_dHeight, units.length), length);
    }

    w.Value("Wall Thickness.................", u.LengthFromMeters(tank.m_dWallThickness, units.length),
            length);
    w.Value("Tank Volume....................", u.VolumeFromCubicMeters(results.m_dTankVolume, units.volume),
            volume);
    w.Value("Tank Material Weight...........", u.WeightFromNewtons(results.m_dMaterialWeight, units.weight),
            weight);
    w.Value("Water Volume...................", u.VolumeFromCubicMeters(results.m_dWaterVolume, units.volume),
            volume);
    w.Value("Water Weight...................", u.WeightFromNewtons(results.m_dWaterWeight, units.weight),
            weight);

    // Only an exact zero means "no substrate"; a negative depth (the
    // not-set -1.0 among them) still prints the lines.
    if (tank.m_dSubstrateDepth != 0.0) {
        w.Word("Substrate Type.................", SubstrateWord(tank.m_nSubstrate));
        w.Value("Substrate Depth................", u.LengthFromMeters(tank.m_dSubstrateDepth, units.length),
                length);
        w.Value("Substrate Weight...............",
                u.WeightFromNewtons(results.m_dSubstrateWeight, units.weight), weight);
    }

    w.Value("Approximate Total Weight.......", u.WeightFromNewtons(results.m_dTotalWeight, units.weight),
            weight);
    w.Value("Air Temperature................", u.TemperatureFromCelsius(tank.m_dAirTemp, units.temperature),
            temperature);
    w.Value("Water Temperature..............", u.TemperatureFromCelsius(tank.m_dWaterTemp, units.temperature),
            temperature);
    w.Value(results.m_bHeating ? "Heating Capability Required...." : "Cooling Capability Required....",
            u.HeatFromWatts(results.m_dHeatPower, units.heat), u.HeatLabel(units.heat));
    w.Value("Approx. Total Fish Length......", u.LengthFromMeters(results.m_dFishLength, units.length),
            length);
    w.Value("Mass Required for 1 PPM........", u.MassFromKilograms(results.m_dPpmMass, units.mass),
            u.MassLabel(units.mass));
    return report;
}
