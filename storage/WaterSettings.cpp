#include "storage/WaterSettings.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/NumberText.h"
#include "core/Seawater.h"
#include "core/Tank.h"
#include "core/WaterChange.h"
#include "storage/Settings.h"

namespace WaterSettings {

namespace {
using Settings::Key;

// The keys that hold one entry for each water type.
struct TypeKeys {
    Settings::StringKey salinity;
    Settings::IntKey measuredOn;
    Settings::StringKey measured;
};

TypeKeys keysOf(WaterType waterType)
{
    switch (waterType) {
    case WaterType::Brackish:
        return {Key::WaterSalinityBrackish, Key::WaterMeasuredOnBrackish, Key::WaterMeasuredBrackish};
    case WaterType::Salt:
        return {Key::WaterSalinitySalt, Key::WaterMeasuredOnSalt, Key::WaterMeasuredSalt};
    default:
        return {Key::WaterSalinityFresh, Key::WaterMeasuredOnFresh, Key::WaterMeasuredFresh};
    }
}

// The whole text must be a number: "12abc" in a hand-edited file is not 12.
std::optional<double> number(const std::string &text)
{
    std::size_t used = 0;
    const double value = NumberText::parseLeadingDouble(text, &used);
    if (used == 0 || used != text.size())
        return std::nullopt;
    return value;
}

template <class Accepts>
std::optional<double> readNumber(const ProfileStore &store, Settings::StringKey key, Accepts accepts)
{
    const std::optional<double> value = number(Settings::readString(store, key));
    if (value && accepts(*value))
        return value;
    return std::nullopt;
}

template <class Accepts>
double readNumber(const ProfileStore &store, Settings::StringKey key, double fallback, Accepts accepts)
{
    return readNumber(store, key, accepts).value_or(fallback);
}

// As many digits as bring the same double back, with a point.
void writeNumber(ProfileStore &store, Settings::StringKey key, double value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error == std::errc())
        Settings::writeString(store, key, std::string(text, end));
}

double tableDefault(Settings::StringKey key)
{
    return number(Settings::directiveOf(key.key).stringDefault).value_or(0.0);
}

// 0 to `highest`, as the dialog's boxes take them.
auto upTo(double highest)
{
    return [highest](double value) { return Dosing::coversRise(value) && value <= highest; };
}

// A dose level: read with its own default, or the target's when absent.
double readLevel(const ProfileStore &store, Settings::StringKey key, double fallback, double highest)
{
    return readNumber(store, key, fallback, upTo(highest));
}
} // namespace

Entries read(const ProfileStore &store, WaterType waterType)
{
    const TypeKeys keys = keysOf(waterType);
    Entries entries;
    const int scale = Settings::readInt(store, Key::WaterSalinityEntry);
    entries.m_scale = scale >= 0 && scale <= 2 ? SalinityScale(scale) : SalinityScale::Practical;
    entries.m_salinity =
        readNumber(store, keys.salinity, Seawater::usualSalinity(waterType), Seawater::coversSalinity);
    // Before the measured salinity was kept for each water type, one was
    // kept for all; it is taken for salt water, where it was most likely
    // measured, until salt water keeps its own.
    const bool shared = waterType == WaterType::Salt && Settings::readInt(store, keys.measuredOn, -1) == -1;
    entries.m_measuredOn = Settings::readInt(store, shared ? Key::WaterMeasuredOn : keys.measuredOn) == 1;
    entries.m_measured = readNumber(store, keys.measured, Seawater::coversSalinity)
                             .value_or(shared ? readNumber(store, Key::WaterMeasured, entries.m_salinity,
                                                           Seawater::coversSalinity)
                                              : entries.m_salinity);

    entries.m_alkalinityDkh =
        readNumber(store, Key::WaterDoseAlk, tableDefault(Key::WaterDoseAlk), upTo(MaxAlkalinityRise));
    entries.m_calciumMgPerLitre =
        readNumber(store, Key::WaterDoseCa, tableDefault(Key::WaterDoseCa), upTo(MaxElementRise));
    entries.m_magnesiumMgPerLitre =
        readNumber(store, Key::WaterDoseMg, tableDefault(Key::WaterDoseMg), upTo(MaxElementRise));
    entries.m_doseMeasuredOn = Settings::readInt(store, Key::WaterDoseMeasuredOn) == 1;
    const int unit = Settings::readInt(store, Key::WaterAlkUnit);
    entries.m_alkalinityUnit =
        unit >= 0 && unit <= 2 ? Dosing::AlkalinityUnit(unit) : Dosing::AlkalinityUnit::Dkh;
    entries.m_alkalinityTargetDkh =
        readLevel(store, Key::WaterDoseAlkTarget, tableDefault(Key::WaterDoseAlkTarget), MaxAlkalinity);
    entries.m_calciumTarget =
        readLevel(store, Key::WaterDoseCaTarget, tableDefault(Key::WaterDoseCaTarget), MaxCalcium);
    entries.m_magnesiumTarget =
        readLevel(store, Key::WaterDoseMgTarget, tableDefault(Key::WaterDoseMgTarget), MaxMagnesium);
    entries.m_alkalinityMeasuredDkh =
        readLevel(store, Key::WaterDoseAlkMeasured, entries.m_alkalinityTargetDkh, MaxAlkalinity);
    entries.m_calciumMeasured =
        readLevel(store, Key::WaterDoseCaMeasured, entries.m_calciumTarget, MaxCalcium);
    entries.m_magnesiumMeasured =
        readLevel(store, Key::WaterDoseMgMeasured, entries.m_magnesiumTarget, MaxMagnesium);

    entries.m_changePercent =
        readNumber(store, Key::WaterChange, tableDefault(Key::WaterChange), WaterChange::coversPercent);
    return entries;
}

void write(ProfileStore &store, WaterType waterType, const Entries &entries)
{
    const TypeKeys keys = keysOf(waterType);
    Settings::writeInt(store, Key::WaterSalinityEntry, static_cast<int>(entries.m_scale));
    writeNumber(store, keys.salinity, entries.m_salinity);
    Settings::writeInt(store, keys.measuredOn, entries.m_measuredOn ? 1 : 0);
    writeNumber(store, keys.measured, entries.m_measured);
    writeNumber(store, Key::WaterDoseAlk, entries.m_alkalinityDkh);
    writeNumber(store, Key::WaterDoseCa, entries.m_calciumMgPerLitre);
    writeNumber(store, Key::WaterDoseMg, entries.m_magnesiumMgPerLitre);
    Settings::writeInt(store, Key::WaterDoseMeasuredOn, entries.m_doseMeasuredOn ? 1 : 0);
    Settings::writeInt(store, Key::WaterAlkUnit, static_cast<int>(entries.m_alkalinityUnit));
    writeNumber(store, Key::WaterDoseAlkTarget, entries.m_alkalinityTargetDkh);
    writeNumber(store, Key::WaterDoseCaTarget, entries.m_calciumTarget);
    writeNumber(store, Key::WaterDoseMgTarget, entries.m_magnesiumTarget);
    writeNumber(store, Key::WaterDoseAlkMeasured, entries.m_alkalinityMeasuredDkh);
    writeNumber(store, Key::WaterDoseCaMeasured, entries.m_calciumMeasured);
    writeNumber(store, Key::WaterDoseMgMeasured, entries.m_magnesiumMeasured);
    writeNumber(store, Key::WaterChange, entries.m_changePercent);
}

} // namespace WaterSettings
