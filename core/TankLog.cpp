#include "core/TankLog.h"

#include <cmath>

#include "core/Dosing.h"
#include "core/Seawater.h"

namespace {

using namespace TankLog;

// mg of CaCO3 per litre for one meq/L: half its molar mass.
constexpr double CalciumCarbonate =
    Dosing::AtomicWeight::Calcium + Dosing::AtomicWeight::Carbon + 3 * Dosing::AtomicWeight::Oxygen;
constexpr double PpmCaCO3PerMeq = CalciumCarbonate / 2.0;

// A minute of slack for the clocks of two machines sharing a log.
constexpr std::int64_t FutureSlack = 60;

struct QuantityText {
    const char *name;
    const char *key;
};
constexpr QuantityText Quantities[QuantityCount] = {
    {"Salinity", "salinity"},     {"Temperature", "temperature"}, {"pH", "ph"},
    {"Alkalinity", "alkalinity"}, {"Calcium", "calcium"},         {"Magnesium", "magnesium"},
    {"Nitrate", "nitrate"},       {"Phosphate", "phosphate"},     {"Note", "note"},
};

constexpr QuantityText Chemicals[ChemicalCount] = {
    {"sodium bicarbonate", "sodium-bicarbonate"},
    {"sodium carbonate", "sodium-carbonate"},
    {"calcium chloride dihydrate", "calcium-chloride-dihydrate"},
    {"anhydrous calcium chloride", "calcium-chloride-anhydrous"},
    {"magnesium chloride hexahydrate", "magnesium-chloride-hexahydrate"},
    {"magnesium sulfate heptahydrate", "magnesium-sulfate-heptahydrate"},
};

constexpr const char *Kinds[KindCount] = {"reading", "dose", "water-change", "top-off"};

bool inRange(double value, double low, double high)
{
    return value >= low && value <= high;
}

bool optionalIn(double value, ValueRange range)
{
    return !isKnown(value) || range.contains(value);
}

} // namespace

namespace TankLog {

bool operator==(const Entry &a, const Entry &b)
{
    auto same = [](double x, double y) { return (std::isnan(x) && std::isnan(y)) || x == y; };
    return a.id == b.id && a.time == b.time && a.kind == b.kind && a.quantity == b.quantity &&
           same(a.value, b.value) && a.chemical == b.chemical && same(a.grams, b.grams) &&
           same(a.volume, b.volume) && same(a.fraction, b.fraction) && same(a.newSalinity, b.newSalinity) &&
           same(a.newAlkalinity, b.newAlkalinity) && same(a.newCalcium, b.newCalcium) &&
           same(a.newMagnesium, b.newMagnesium) && a.note == b.note;
}

bool isKnown(double value)
{
    return std::isfinite(value);
}

const char *quantityName(Quantity quantity)
{
    return Quantities[static_cast<int>(quantity)].name;
}

const char *quantityKey(Quantity quantity)
{
    return Quantities[static_cast<int>(quantity)].key;
}

const char *chemicalName(Chemical chemical)
{
    return Chemicals[static_cast<int>(chemical)].name;
}

const char *chemicalKey(Chemical chemical)
{
    return Chemicals[static_cast<int>(chemical)].key;
}

const char *kindKey(Kind kind)
{
    return Kinds[static_cast<int>(kind)];
}

const char *unitLabel(ReadingUnit unit)
{
    switch (unit) {
    case ReadingUnit::Ppt:
        return "ppt";
    case ReadingUnit::SpecificGravity:
        return "SG";
    case ReadingUnit::MilliSiemensPerCm:
        return "mS/cm";
    case ReadingUnit::Celsius:
        return "\xB0"
               "C";
    case ReadingUnit::Fahrenheit:
        return "\xB0"
               "F";
    case ReadingUnit::Dkh:
        return "dKH";
    case ReadingUnit::MeqPerLitre:
        return "meq/L";
    case ReadingUnit::PpmCaCO3:
        return "ppm CaCO3";
    case ReadingUnit::MgPerLitre:
        return "mg/L";
    case ReadingUnit::Ph:
    case ReadingUnit::None:
        break;
    }
    return "";
}

bool quantityFromKey(const std::string &key, Quantity &out)
{
    for (int i = 0; i < QuantityCount; ++i) {
        if (key == Quantities[i].key) {
            out = static_cast<Quantity>(i);
            return true;
        }
    }
    return false;
}

bool chemicalFromKey(const std::string &key, Chemical &out)
{
    for (int i = 0; i < ChemicalCount; ++i) {
        if (key == Chemicals[i].key) {
            out = static_cast<Chemical>(i);
            return true;
        }
    }
    return false;
}

bool kindFromKey(const std::string &key, Kind &out)
{
    for (int i = 0; i < KindCount; ++i) {
        if (key == Kinds[i]) {
            out = static_cast<Kind>(i);
            return true;
        }
    }
    return false;
}

ReadingUnit canonicalUnit(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Salinity:
        return ReadingUnit::Ppt;
    case Quantity::Temperature:
        return ReadingUnit::Celsius;
    case Quantity::Ph:
        return ReadingUnit::Ph;
    case Quantity::Alkalinity:
        return ReadingUnit::Dkh;
    case Quantity::Calcium:
    case Quantity::Magnesium:
    case Quantity::Nitrate:
    case Quantity::Phosphate:
        return ReadingUnit::MgPerLitre;
    case Quantity::Note:
        break;
    }
    return ReadingUnit::None;
}

std::vector<ReadingUnit> unitsOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Salinity:
        return {ReadingUnit::Ppt, ReadingUnit::SpecificGravity, ReadingUnit::MilliSiemensPerCm};
    case Quantity::Temperature:
        return {ReadingUnit::Celsius, ReadingUnit::Fahrenheit};
    case Quantity::Alkalinity:
        return {ReadingUnit::Dkh, ReadingUnit::MeqPerLitre, ReadingUnit::PpmCaCO3};
    default:
        return {canonicalUnit(quantity)};
    }
}

int decimalsOf(ReadingUnit unit)
{
    switch (unit) {
    case ReadingUnit::SpecificGravity:
        return 4;
    case ReadingUnit::MeqPerLitre:
        return 3;
    case ReadingUnit::Dkh:
    case ReadingUnit::Ph:
        return 2;
    case ReadingUnit::PpmCaCO3:
    case ReadingUnit::None:
        return 0;
    default:
        return 1;
    }
}

double toCanonical(ReadingUnit unit, double value)
{
    switch (unit) {
    case ReadingUnit::SpecificGravity:
        return Seawater::salinityFromSpecificGravity(value);
    case ReadingUnit::MilliSiemensPerCm:
        return Seawater::salinityFromConductivity(value);
    case ReadingUnit::Fahrenheit:
        return (value - 32.0) * 5.0 / 9.0;
    case ReadingUnit::MeqPerLitre:
        return Dosing::dkhFromMeqPerLitre(value);
    case ReadingUnit::PpmCaCO3:
        return Dosing::dkhFromMeqPerLitre(value / PpmCaCO3PerMeq);
    default:
        return value;
    }
}

double fromCanonical(ReadingUnit unit, double value)
{
    switch (unit) {
    case ReadingUnit::SpecificGravity:
        return Seawater::coversSalinity(value) ? Seawater::specificGravity(value) : Unknown;
    case ReadingUnit::MilliSiemensPerCm:
        return Seawater::conductivity(value);
    case ReadingUnit::Fahrenheit:
        return value * 9.0 / 5.0 + 32.0;
    case ReadingUnit::MeqPerLitre:
        return Dosing::meqPerLitreFromDkh(value);
    case ReadingUnit::PpmCaCO3:
        return Dosing::meqPerLitreFromDkh(value) * PpmCaCO3PerMeq;
    default:
        return value;
    }
}

ValueRange readingRange(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Salinity:
        return {0.0, 42.0}; // what the salinity tables cover
    case Quantity::Temperature:
        return {0.0, 40.0};
    case Quantity::Ph:
        return {4.0, 10.0};
    case Quantity::Alkalinity:
        return {0.0, 30.0};
    case Quantity::Calcium:
        return {0.0, 1000.0};
    case Quantity::Magnesium:
        return {0.0, 3000.0};
    case Quantity::Nitrate:
        return {0.0, 500.0};
    case Quantity::Phosphate:
        return {0.0, 50.0};
    case Quantity::Note:
        break;
    }
    return {0.0, 0.0};
}

Quantity raises(Chemical chemical)
{
    switch (chemical) {
    case Chemical::SodiumBicarbonate:
    case Chemical::SodiumCarbonate:
        return Quantity::Alkalinity;
    case Chemical::CalciumChlorideDihydrate:
    case Chemical::CalciumChlorideAnhydrous:
        return Quantity::Calcium;
    case Chemical::MagnesiumChlorideHexahydrate:
    case Chemical::MagnesiumSulfateHeptahydrate:
        break;
    }
    return Quantity::Magnesium;
}

Chemical holdChemical(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Calcium:
        return Chemical::CalciumChlorideDihydrate;
    case Quantity::Magnesium:
        return Chemical::MagnesiumChlorideHexahydrate;
    default:
        return Chemical::SodiumBicarbonate;
    }
}

double gramsPerUnitRise(Chemical chemical, double volume)
{
    switch (chemical) {
    case Chemical::SodiumBicarbonate:
        return Dosing::alkalinityDose(1.0, volume).sodiumBicarbonate;
    case Chemical::SodiumCarbonate:
        return Dosing::alkalinityDose(1.0, volume).sodiumCarbonate;
    case Chemical::CalciumChlorideDihydrate:
        return Dosing::calciumDose(1.0, volume).chlorideDihydrate;
    case Chemical::CalciumChlorideAnhydrous:
        return Dosing::calciumDose(1.0, volume).chlorideAnhydrous;
    case Chemical::MagnesiumChlorideHexahydrate:
        return Dosing::magnesiumDose(1.0, volume).chlorideHexahydrate;
    case Chemical::MagnesiumSulfateHeptahydrate:
        break;
    }
    return Dosing::magnesiumDose(1.0, volume).sulfateHeptahydrate;
}

bool isValid(const Entry &entry, std::int64_t now)
{
    if (entry.time > now + FutureSlack || entry.time < 0) {
        return false;
    }
    const auto kind = static_cast<int>(entry.kind);
    if (kind < 0 || kind >= KindCount) {
        return false;
    }
    switch (entry.kind) {
    case Kind::Reading: {
        const auto quantity = static_cast<int>(entry.quantity);
        if (quantity < 0 || quantity >= QuantityCount) {
            return false;
        }
        if (entry.quantity == Quantity::Note) {
            return !entry.note.empty() && !isKnown(entry.value);
        }
        return isKnown(entry.value) && readingRange(entry.quantity).contains(entry.value);
    }
    case Kind::Dose: {
        const auto chemical = static_cast<int>(entry.chemical);
        return chemical >= 0 && chemical < ChemicalCount && inRange(entry.grams, 0.0, MaxGrams) &&
               entry.grams > 0.0;
    }
    case Kind::WaterChange: {
        const bool byVolume = isKnown(entry.volume) && !isKnown(entry.fraction) &&
                              inRange(entry.volume, 0.0, MaxVolume) && entry.volume > 0.0;
        const bool byFraction = isKnown(entry.fraction) && !isKnown(entry.volume) &&
                                inRange(entry.fraction, 0.0, 1.0) && entry.fraction > 0.0;
        return (byVolume || byFraction) && optionalIn(entry.newSalinity, readingRange(Quantity::Salinity)) &&
               optionalIn(entry.newAlkalinity, readingRange(Quantity::Alkalinity)) &&
               optionalIn(entry.newCalcium, readingRange(Quantity::Calcium)) &&
               optionalIn(entry.newMagnesium, readingRange(Quantity::Magnesium));
    }
    case Kind::TopOff:
        return isKnown(entry.volume) && inRange(entry.volume, 0.0, MaxVolume) && entry.volume > 0.0;
    }
    return false;
}

} // namespace TankLog
