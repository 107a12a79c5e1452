#include "core/WaterText.h"

#include <string_view>
#include <utility>

#include "core/Dosing.h"
#include "core/NumberText.h"
#include "core/Seawater.h"
#include "core/WaterChange.h"

namespace {

constexpr const char *LineEnd = "\r\n";

class LineWriter {
public:
    explicit LineWriter(const UnitChoice &units) : m_units(units) {}

    LineWriter &text(std::string_view words)
    {
        m_line += words;
        return *this;
    }

    LineWriter &number(double value, int decimals)
    {
        NumberText::appendFixed(m_line, value, decimals);
        return *this;
    }

    LineWriter &volume(double cubicMetres)
    {
        number(m_converter.volumeFromCubicMeters(cubicMetres, m_units.volume), 2);
        m_line += ' ';
        m_line += m_converter.volumeLabel(m_units.volume);
        return *this;
    }

    LineWriter &temperature(double celsius, int decimals)
    {
        return temperatureValue(celsius, decimals).temperatureUnit();
    }

    LineWriter &temperatureValue(double celsius, int decimals)
    {
        return number(m_converter.temperatureFromCelsius(celsius, m_units.temperature), decimals);
    }

    // The end of a range: as many digits as it needs, so that -2 degrees
    // Celsius reads 28.4 in Fahrenheit.
    LineWriter &temperatureBound(double celsius)
    {
        m_line += NumberText::general(m_converter.temperatureFromCelsius(celsius, m_units.temperature), 6);
        return *this;
    }

    LineWriter &temperatureUnit()
    {
        m_line += ' ';
        m_line += m_converter.temperatureLabel(m_units.temperature);
        return *this;
    }

    LineWriter &level(double metres)
    {
        number(m_converter.lengthFromMeters(metres, m_units.length),
               UnitCode::fineLengthDecimals(m_units.length));
        m_line += ' ';
        m_line += m_converter.lengthLabel(m_units.length);
        return *this;
    }

    LineWriter &levelStep()
    {
        m_line += "1 ";
        m_line += m_converter.lengthLabel(WaterChange::levelStep(m_units.length).m_lengthUnit);
        return *this;
    }

    LineWriter &mass(double kilograms, int unit)
    {
        number(m_converter.massFromKilograms(kilograms, unit), 2);
        m_line += ' ';
        m_line += m_converter.massLabel(unit);
        return *this;
    }

    std::string take() { return std::move(m_line); }

private:
    const UnitChoice m_units;
    const Units m_converter;
    std::string m_line;
};

} // namespace

namespace WaterText {

std::string salinityLine(double salinity, double celsius, double netVolume, const UnitChoice &units)
{
    const double reference = Seawater::ReferenceTemperature;
    const double salt = Seawater::drySaltMass(salinity, celsius, netVolume);
    LineWriter line(units);
    line.text("Salinity ").number(salinity, 2).text(" ppt at ").temperature(celsius, 2);
    line.text(": density ").number(Seawater::density(salinity, celsius), 2).text(" kg/m^3");
    line.text(", specific gravity ").number(Seawater::specificGravity(salinity), 4);
    line.text(" (").temperatureValue(reference, 0).text("/").temperature(reference, 0);
    line.text("), conductivity ").number(Seawater::conductivity(salinity), 2);
    line.text(" mS/cm at ").temperature(reference, 0);
    line.text("; dry salt for ").volume(netVolume).text(": ").mass(salt, UnitCode::Kilograms);
    return line.text(" (").mass(salt, UnitCode::PoundsMass).text(")").take();
}

std::string dilutionLine(double measured, double target, double celsius, double netVolume,
                         const UnitChoice &units)
{
    LineWriter line(units);
    line.text("Salinity ").number(measured, 2).text(" ppt to ").number(target, 2).text(" ppt: ");
    const Seawater::Dilution dilution = Seawater::dilute(measured, target, celsius, netVolume);
    if (!dilution.m_needed)
        return line.text("no fresh water needed").take();
    line.text("replace ").volume(dilution.m_replaceVolume).text(" of tank water with fresh water");
    if (dilution.m_addVolume)
        line.text(", or add ").volume(*dilution.m_addVolume).text(" of fresh water");
    return line.take();
}

std::string temperatureNotCoveredLine(double celsius, const UnitChoice &units)
{
    LineWriter line(units);
    line.text("Salinity: not covered at ").temperature(celsius, 2);
    line.text(" (the equation of state holds from ").temperatureBound(Seawater::MinTemperature).text(" to ");
    return line.temperatureBound(Seawater::MaxTemperature).temperatureUnit().text(")").take();
}

std::string alkalinityLine(double riseDkh, double netVolume, const UnitChoice &units)
{
    const Dosing::AlkalinityDose dose = Dosing::alkalinityDose(riseDkh, netVolume);
    LineWriter line(units);
    line.text("Alkalinity +").number(riseDkh, 2).text(" dKH (+");
    line.number(Dosing::meqPerLitreFromDkh(riseDkh), 2).text(" meq/L) in ").volume(netVolume).text(": ");
    line.number(dose.m_sodiumBicarbonate, 2).text(" g sodium bicarbonate, or ");
    return line.number(dose.m_sodiumCarbonate, 2).text(" g sodium carbonate").take();
}

std::string calciumLine(double riseMgPerLitre, double netVolume, const UnitChoice &units)
{
    const Dosing::CalciumDose dose = Dosing::calciumDose(riseMgPerLitre, netVolume);
    LineWriter line(units);
    line.text("Calcium +").number(riseMgPerLitre, 1).text(" mg/L in ").volume(netVolume).text(": ");
    line.number(dose.m_chlorideDihydrate, 2).text(" g calcium chloride dihydrate, or ");
    return line.number(dose.m_chlorideAnhydrous, 2).text(" g anhydrous calcium chloride").take();
}

std::string magnesiumLine(double riseMgPerLitre, double netVolume, const UnitChoice &units)
{
    const Dosing::MagnesiumDose dose = Dosing::magnesiumDose(riseMgPerLitre, netVolume);
    LineWriter line(units);
    line.text("Magnesium +").number(riseMgPerLitre, 1).text(" mg/L in ").volume(netVolume).text(": ");
    line.number(dose.m_chlorideHexahydrate, 2).text(" g magnesium chloride hexahydrate, or ");
    return line.number(dose.m_sulfateHeptahydrate, 2).text(" g magnesium sulfate heptahydrate").take();
}

std::string waterChangeLine(const Tank &tank, double netVolume, double percent, const UnitChoice &units)
{
    const WaterChange::Plan plan = WaterChange::plan(tank, netVolume, percent, units.length);
    LineWriter line(units);
    line.text("Water change ").number(percent, 1).text(" %: ");
    if (plan.m_beyondSubstrate) {
        line.text("more than the ").number(plan.m_aboveSubstratePercent, 2);
        return line.text(" % of the water above the substrate").take();
    }
    line.volume(plan.m_volume).text(", level down ").level(plan.m_levelDrop);
    line.text(" (").volume(plan.m_volumePerLevel).text(" per ").levelStep().text(")");
    line.text("; a pollutant falls to ").number(plan.m_remainingPercent, 1).text(" %");
    if (plan.m_changesToHalve) {
        const long long changes = *plan.m_changesToHalve;
        line.text(" (half after ").text(NumberText::integer(changes));
        line.text(changes == 1 ? " change)" : " changes)");
    }
    return line.take();
}

std::string waterLines(const Tank &tank, const TankResults &results, const Request &request,
                       const UnitChoice &units)
{
    const double celsius = tank.m_waterTemp;
    const double volume = results.m_waterVolume;
    std::string text;
    const auto add = [&text](const std::string &line) {
        text += line;
        text += LineEnd;
    };
    if (request.m_salinity) {
        if (!Seawater::coversTemperature(celsius)) {
            add(temperatureNotCoveredLine(celsius, units));
        } else {
            add(salinityLine(*request.m_salinity, celsius, volume, units));
            if (request.m_measuredSalinity)
                add(dilutionLine(*request.m_measuredSalinity, *request.m_salinity, celsius, volume, units));
        }
    }
    if (request.m_doses) {
        add(alkalinityLine(request.m_doses->m_alkalinityDkh, volume, units));
        add(calciumLine(request.m_doses->m_calciumMgPerLitre, volume, units));
        add(magnesiumLine(request.m_doses->m_magnesiumMgPerLitre, volume, units));
    }
    if (request.m_changePercent)
        add(waterChangeLine(tank, volume, *request.m_changePercent, units));
    return text;
}

} // namespace WaterText
