#include "core/WaterText.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "core/Dosing.h"
#include "core/NumberText.h"
#include "core/Seawater.h"
#include "core/WaterChange.h"

namespace {

constexpr const char *LineEnd = "\r\n";

// Volume codes (Units.h) of the large units, where a few litres would
// read 0.00.
constexpr int CubicFeet = 1;
constexpr int CubicMetres = 3;

// Four decimals in m^3 and ft^3 (a tenth of a litre, three millilitres),
// two in the others.
int volumeDecimals(int code)
{
    return code == CubicFeet || code == CubicMetres ? 4 : 2;
}

class LineWriter {
public:
    explicit LineWriter(const UnitChoice &units) : m_units(units) {}

    LineWriter &text(std::string_view words)
    {
        m_line += words;
        return *this;
    }

    // A zero is 0 whatever its sign: "+-0.00 dKH" would read as a fault.
    LineWriter &number(double value, int decimals)
    {
        NumberText::appendFixed(m_line, value, decimals, NumberText::Zero::Unsigned);
        return *this;
    }

    LineWriter &volume(double cubicMetres)
    {
        number(Units::volumeFromCubicMeters(cubicMetres, m_units.volume), volumeDecimals(m_units.volume));
        m_line += ' ';
        m_line += Units::volumeLabel(m_units.volume);
        return *this;
    }

    LineWriter &temperature(double celsius, int decimals)
    {
        return temperatureValue(celsius, decimals).temperatureUnit();
    }

    LineWriter &temperatureValue(double celsius, int decimals)
    {
        return number(Units::temperatureFromCelsius(celsius, m_units.temperature), decimals);
    }

    // The end of a range: as many digits as it needs, so that -2 degrees
    // Celsius reads 28.4 in Fahrenheit.
    LineWriter &temperatureBound(double celsius)
    {
        m_line += NumberText::general(Units::temperatureFromCelsius(celsius, m_units.temperature), 6);
        return *this;
    }

    LineWriter &temperatureUnit()
    {
        m_line += ' ';
        m_line += Units::temperatureLabel(m_units.temperature);
        return *this;
    }

    LineWriter &level(double metres)
    {
        number(Units::lengthFromMeters(metres, m_units.length), UnitCode::fineLengthDecimals(m_units.length));
        m_line += ' ';
        m_line += Units::lengthLabel(m_units.length);
        return *this;
    }

    LineWriter &levelStep()
    {
        m_line += "1 ";
        m_line += Units::lengthLabel(WaterChange::levelStep(m_units.length).lengthUnit);
        return *this;
    }

    LineWriter &mass(double kilograms, int unit)
    {
        number(Units::massFromKilograms(kilograms, unit), 2);
        m_line += ' ';
        m_line += Units::massLabel(unit);
        return *this;
    }

    std::string take() { return std::move(m_line); }

private:
    const UnitChoice m_units;
    std::string m_line;
};

} // namespace

namespace WaterText {

std::string volumeText(double cubicMetres, const UnitChoice &units)
{
    return LineWriter(units).volume(cubicMetres).take();
}

std::string temperatureText(double celsius, const UnitChoice &units)
{
    return LineWriter(units).temperature(celsius, 2).take();
}

std::string gravityReferenceText(const UnitChoice &units)
{
    const double reference = Seawater::ReferenceTemperature;
    return LineWriter(units).temperatureValue(reference, 0).text("/").temperature(reference, 0).take();
}

std::string conductivityReferenceText(const UnitChoice &units)
{
    return LineWriter(units).temperature(Seawater::ReferenceTemperature, 0).take();
}

SalinityFigures salinityFigures(double salinity, double celsius, double netVolume, const UnitChoice &units)
{
    const double salt = Seawater::drySaltMass(salinity, celsius, netVolume);
    SalinityFigures figures;
    figures.salinity = LineWriter(units).number(salinity, 2).text(" ppt").take();
    figures.density =
        LineWriter(units).number(Seawater::density(salinity, celsius), 2).text(" kg/m^3").take();
    figures.specificGravity = LineWriter(units)
                                  .number(Seawater::specificGravity(salinity), 4)
                                  .text(" (")
                                  .text(gravityReferenceText(units))
                                  .text(")")
                                  .take();
    figures.conductivityValue =
        LineWriter(units).number(Seawater::conductivity(salinity), 2).text(" mS/cm").take();
    figures.drySalt = LineWriter(units)
                          .mass(salt, UnitCode::Kilograms)
                          .text(" (")
                          .mass(salt, UnitCode::PoundsMass)
                          .text(")")
                          .take();
    return figures;
}

std::string salinityLine(double salinity, double celsius, double netVolume, const UnitChoice &units)
{
    const SalinityFigures figures = salinityFigures(salinity, celsius, netVolume, units);
    LineWriter line(units);
    line.text("Salinity ").text(figures.salinity).text(" at ").temperature(celsius, 2);
    line.text(": density ").text(figures.density);
    line.text(", specific gravity ").text(figures.specificGravity);
    line.text(", conductivity ")
        .text(figures.conductivityValue)
        .text(" at ")
        .text(conductivityReferenceText(units));
    return line.text("; dry salt for ").volume(netVolume).text(": ").text(figures.drySalt).take();
}

DilutionFigures dilutionFigures(double measured, double target, double celsius, double netVolume,
                                const UnitChoice &units)
{
    const Seawater::Dilution dilution = Seawater::dilute(measured, target, celsius, netVolume);
    DilutionFigures figures;
    figures.needed = dilution.needed;
    if (!dilution.needed)
        return figures;
    figures.replace = volumeText(dilution.replaceVolume, units);
    if (dilution.addVolume)
        figures.add = volumeText(*dilution.addVolume, units);
    return figures;
}

std::string dilutionLine(double measured, double target, double celsius, double netVolume,
                         const UnitChoice &units)
{
    const DilutionFigures figures = dilutionFigures(measured, target, celsius, netVolume, units);
    LineWriter line(units);
    line.text("Salinity ").number(measured, 2).text(" ppt to ").number(target, 2).text(" ppt: ");
    if (!figures.needed)
        return line.text("no fresh water needed").take();
    line.text("replace ").text(figures.replace).text(" of tank water with fresh water");
    if (!figures.add.empty())
        line.text(", or add ").text(figures.add).text(" of fresh water");
    return line.take();
}

NotCoveredFigures temperatureNotCoveredFigures(double celsius, const UnitChoice &units)
{
    return {LineWriter(units).temperature(celsius, 2).take(),
            LineWriter(units).temperatureBound(Seawater::MinTemperature).take(),
            LineWriter(units).temperatureBound(Seawater::MaxTemperature).temperatureUnit().take()};
}

std::string temperatureNotCoveredLine(double celsius, const UnitChoice &units)
{
    LineWriter line(units);
    line.text("Salinity: not covered at ").temperature(celsius, 2);
    line.text(" (the equation of state holds from ").temperatureBound(Seawater::MinTemperature).text(" to ");
    return line.temperatureBound(Seawater::MaxTemperature).temperatureUnit().text(")").take();
}

namespace {
std::string gramsText(double grams)
{
    return LineWriter{UnitChoice{}}.number(grams, 2).text(" g").take();
}

WaterText::DoseFigures doseParts(std::string rise, std::string equivalent, double firstGrams,
                                 const char *first, double secondGrams, const char *second)
{
    WaterText::DoseFigures figures;
    figures.rise = std::move(rise);
    figures.equivalent = std::move(equivalent);
    figures.firstGrams = gramsText(firstGrams);
    figures.secondGrams = gramsText(secondGrams);
    figures.firstChemical = first;
    figures.secondChemical = second;
    return figures;
}

std::string milligramsPerLitreRise(double rise)
{
    return LineWriter{UnitChoice{}}.text("+").number(rise, 1).text(" mg/L").take();
}
} // namespace

DoseFigures alkalinityFigures(double riseDkh, double netVolume)
{
    const Dosing::AlkalinityDose dose = Dosing::alkalinityDose(riseDkh, netVolume);
    return doseParts(LineWriter{UnitChoice{}}.text("+").number(riseDkh, 2).text(" dKH").take(),
                     LineWriter{UnitChoice{}}
                         .text("+")
                         .number(Dosing::meqPerLitreFromDkh(riseDkh), 2)
                         .text(" meq/L")
                         .take(),
                     dose.sodiumBicarbonate, "sodium bicarbonate", dose.sodiumCarbonate, "sodium carbonate");
}

DoseFigures calciumFigures(double riseMgPerLitre, double netVolume)
{
    const Dosing::CalciumDose dose = Dosing::calciumDose(riseMgPerLitre, netVolume);
    return doseParts(milligramsPerLitreRise(riseMgPerLitre), "", dose.chlorideDihydrate,
                     "calcium chloride dihydrate", dose.chlorideAnhydrous, "anhydrous calcium chloride");
}

DoseFigures magnesiumFigures(double riseMgPerLitre, double netVolume)
{
    const Dosing::MagnesiumDose dose = Dosing::magnesiumDose(riseMgPerLitre, netVolume);
    return doseParts(milligramsPerLitreRise(riseMgPerLitre), "", dose.chlorideHexahydrate,
                     "magnesium chloride hexahydrate", dose.sulfateHeptahydrate,
                     "magnesium sulfate heptahydrate");
}

namespace {
std::string doseLine(const char *what, const DoseFigures &figures, double netVolume, const UnitChoice &units)
{
    LineWriter line(units);
    line.text(what).text(" ").text(figures.rise);
    if (!figures.equivalent.empty())
        line.text(" (").text(figures.equivalent).text(")");
    line.text(" in ").volume(netVolume).text(": ");
    line.text(figures.firstGrams).text(" ").text(figures.firstChemical);
    return line.text(", or ").text(figures.secondGrams).text(" ").text(figures.secondChemical).take();
}
} // namespace

std::string alkalinityLine(double riseDkh, double netVolume, const UnitChoice &units)
{
    return doseLine("Alkalinity", alkalinityFigures(riseDkh, netVolume), netVolume, units);
}

std::string calciumLine(double riseMgPerLitre, double netVolume, const UnitChoice &units)
{
    return doseLine("Calcium", calciumFigures(riseMgPerLitre, netVolume), netVolume, units);
}

std::string magnesiumLine(double riseMgPerLitre, double netVolume, const UnitChoice &units)
{
    return doseLine("Magnesium", magnesiumFigures(riseMgPerLitre, netVolume), netVolume, units);
}

WaterChangeFigures waterChangeFigures(const Tank &tank, double netVolume, double percent,
                                      const UnitChoice &units)
{
    const WaterChange::Plan plan = WaterChange::plan(tank, netVolume, percent, units.length);
    WaterChangeFigures figures;
    figures.percent = LineWriter(units).number(percent, 1).text(" %").take();
    if (plan.beyondSubstrate) {
        figures.aboveSubstrate = LineWriter(units).number(plan.aboveSubstratePercent, 2).text(" %").take();
        return figures;
    }
    figures.volume = volumeText(plan.volume, units);
    figures.levelDrop = LineWriter(units).level(plan.levelDrop).take();
    figures.perVolume = volumeText(plan.volumePerLevel, units);
    figures.levelStep = LineWriter(units).levelStep().take();
    figures.remaining = LineWriter(units).number(plan.remainingPercent, 1).text(" %").take();
    figures.changesToHalve = plan.changesToHalve;
    return figures;
}

std::string waterChangeLine(const Tank &tank, double netVolume, double percent, const UnitChoice &units)
{
    const WaterChangeFigures figures = waterChangeFigures(tank, netVolume, percent, units);
    LineWriter line(units);
    line.text("Water change ").text(figures.percent).text(": ");
    if (!figures.aboveSubstrate.empty())
        return line.text("more than the ")
            .text(figures.aboveSubstrate)
            .text(" of the water above the substrate")
            .take();
    line.text(figures.volume).text(", level down ").text(figures.levelDrop);
    line.text(" (").text(figures.perVolume).text(" per ").text(figures.levelStep).text(")");
    line.text("; a pollutant falls to ").text(figures.remaining);
    if (const std::optional<long long> changes = figures.changesToHalve) {
        line.text(" (half after ").text(NumberText::integer(*changes));
        line.text(*changes == 1 ? " change)" : " changes)");
    }
    return line.take();
}

bool holdsWater(const Tank &tank, const TankResults &results)
{
    const double area = insideFloorArea(tank);
    // Written so that NaN holds no water either.
    return area > 0.0 && std::isfinite(area) && tank.substrateDepth <= waterDepth(tank) &&
           results.waterVolume > 0.0 && std::isfinite(results.waterVolume);
}

std::string waterLines(const Tank &tank, const TankResults &results, const Request &request,
                       const UnitChoice &units)
{
    const double celsius = tank.waterTemp;
    const double volume = results.waterVolume;
    std::string text;
    const auto add = [&text](const std::string &line) {
        text += line;
        text += LineEnd;
    };
    if (!holdsWater(tank, results)) {
        if (request.salinity || request.doses || request.changePercent)
            add(NoWaterText);
        return text;
    }
    if (request.salinity) {
        if (!Seawater::coversTemperature(celsius)) {
            add(temperatureNotCoveredLine(celsius, units));
        } else {
            add(salinityLine(*request.salinity, celsius, volume, units));
            if (request.measuredSalinity)
                add(dilutionLine(*request.measuredSalinity, *request.salinity, celsius, volume, units));
        }
    }
    if (request.doses) {
        add(alkalinityLine(request.doses->alkalinityDkh, volume, units));
        add(calciumLine(request.doses->calciumMgPerLitre, volume, units));
        add(magnesiumLine(request.doses->magnesiumMgPerLitre, volume, units));
    }
    if (request.changePercent)
        add(waterChangeLine(tank, volume, *request.changePercent, units));
    return text;
}

} // namespace WaterText
