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

TypeKeys KeysOf(int waterType)
{
    switch (waterType) {
    case TankCode::Brackish:
        return {Key::WaterSalinityBrackish, Key::WaterMeasuredOnBrackish, Key::WaterMeasuredBrackish};
    case TankCode::Salt:
        return {Key::WaterSalinitySalt, Key::WaterMeasuredOnSalt, Key::WaterMeasuredSalt};
    default:
        return {Key::WaterSalinityFresh, Key::WaterMeasuredOnFresh, Key::WaterMeasuredFresh};
    }
}

// The whole text must be a number: "12abc" in a hand-edited file is not 12.
std::optional<double> Number(const std::string &text)
{
    std::size_t used = 0;
    const double value = NumberText::parseLeadingDouble(text, &used);
    if (used == 0 || used != text.size())
        return std::nullopt;
    return value;
}

template <class Accepts>
std::optional<double> ReadNumber(const ProfileStore &store, Settings::StringKey key, Accepts accepts)
{
    const std::optional<double> value = Number(Settings::readString(store, key));
    if (value && accepts(*value))
        return value;
    return std::nullopt;
}

template <class Accepts>
double ReadNumber(const ProfileStore &store, Settings::StringKey key, double fallback, Accepts accepts)
{
    return ReadNumber(store, key, accepts).value_or(fallback);
}

// As many digits as bring the same double back, with a point.
void WriteNumber(ProfileStore &store, Settings::StringKey key, double value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error == std::errc())
        Settings::writeString(store, key, std::string(text, end));
}

double TableDefault(Settings::StringKey key)
{
    return Number(Settings::directiveOf(key.key).stringDefault).value_or(0.0);
}

// 0 to `highest`, as the dialog's boxes take them.
auto UpTo(double highest)
{
    return [highest](double value) { return Dosing::coversRise(value) && value <= highest; };
}

// A dose level: read with its own default, or the target's when absent.
double ReadLevel(const ProfileStore &store, Settings::StringKey key, double fallback, double highest)
{
    return ReadNumber(store, key, fallback, UpTo(highest));
}
} // namespace

Entries read(const ProfileStore &store, int waterType)
{
    const TypeKeys keys = KeysOf(waterType);
    Entries entries;
    const int scale = Settings::readInt(store, Key::WaterSalinityEntry);
    entries.m_scale = scale >= 0 && scale <= 2 ? SalinityScale(scale) : SalinityScale::Practical;
    entries.m_salinity =
        ReadNumber(store, keys.salinity, Seawater::usualSalinity(waterType), Seawater::coversSalinity);
    // Before the measured salinity was kept for each water type, one was
    // kept for all; it is taken for salt water, where it was most likely
    // measured, until salt water keeps its own.
    const bool shared = waterType == TankCode::Salt && Settings::readInt(store, keys.measuredOn, -1) == -1;
    entries.m_measuredOn = Settings::readInt(store, shared ? Key::WaterMeasuredOn : keys.measuredOn) == 1;
    entries.m_measured = ReadNumber(store, keys.measured, Seawater::coversSalinity)
                             .value_or(shared ? ReadNumber(store, Key::WaterMeasured, entries.m_salinity,
                                                           Seawater::coversSalinity)
                                              : entries.m_salinity);

    entries.m_alkalinityDkh =
        ReadNumber(store, Key::WaterDoseAlk, TableDefault(Key::WaterDoseAlk), UpTo(MaxAlkalinityRise));
    entries.m_calciumMgPerLitre =
        ReadNumber(store, Key::WaterDoseCa, TableDefault(Key::WaterDoseCa), UpTo(MaxElementRise));
    entries.m_magnesiumMgPerLitre =
        ReadNumber(store, Key::WaterDoseMg, TableDefault(Key::WaterDoseMg), UpTo(MaxElementRise));
    entries.m_doseMeasuredOn = Settings::readInt(store, Key::WaterDoseMeasuredOn) == 1;
    const int unit = Settings::readInt(store, Key::WaterAlkUnit);
    entries.m_alkalinityUnit =
        unit >= 0 && unit <= 2 ? Dosing::AlkalinityUnit(unit) : Dosing::AlkalinityUnit::Dkh;
    entries.m_alkalinityTargetDkh =
        ReadLevel(store, Key::WaterDoseAlkTarget, TableDefault(Key::WaterDoseAlkTarget), MaxAlkalinity);
    entries.m_calciumTarget =
        ReadLevel(store, Key::WaterDoseCaTarget, TableDefault(Key::WaterDoseCaTarget), MaxCalcium);
    entries.m_magnesiumTarget =
        ReadLevel(store, Key::WaterDoseMgTarget, TableDefault(Key::WaterDoseMgTarget), MaxMagnesium);
    entries.m_alkalinityMeasuredDkh =
        ReadLevel(store, Key::WaterDoseAlkMeasured, entries.m_alkalinityTargetDkh, MaxAlkalinity);
    entries.m_calciumMeasured =
        ReadLevel(store, Key::WaterDoseCaMeasured, entries.m_calciumTarget, MaxCalcium);
    entries.m_magnesiumMeasured =
        ReadLevel(store, Key::WaterDoseMgMeasured, entries.m_magnesiumTarget, MaxMagnesium);

    entries.m_changePercent =
        ReadNumber(store, Key::WaterChange, TableDefault(Key::WaterChange), WaterChange::coversPercent);
    return entries;
}

void write(ProfileStore &store, int waterType, const Entries &entries, const Entries *held)
{
    const TypeKeys keys = KeysOf(waterType);
    const auto changed = [held, &entries](auto field) { return !held || held->*field != entries.*field; };
    const auto number = [&](Settings::StringKey key, double Entries::*field) {
        if (changed(field))
            WriteNumber(store, key, entries.*field);
    };
    const auto flag = [&](Settings::IntKey key, bool Entries::*field) {
        if (changed(field))
            Settings::writeInt(store, key, entries.*field ? 1 : 0);
    };
    if (changed(&Entries::m_scale))
        Settings::writeInt(store, Key::WaterSalinityEntry, static_cast<int>(entries.m_scale));
    number(keys.salinity, &Entries::m_salinity);
    flag(keys.measuredOn, &Entries::m_measuredOn);
    number(keys.measured, &Entries::m_measured);
    number(Key::WaterDoseAlk, &Entries::m_alkalinityDkh);
    number(Key::WaterDoseCa, &Entries::m_calciumMgPerLitre);
    number(Key::WaterDoseMg, &Entries::m_magnesiumMgPerLitre);
    flag(Key::WaterDoseMeasuredOn, &Entries::m_doseMeasuredOn);
    if (changed(&Entries::m_alkalinityUnit))
        Settings::writeInt(store, Key::WaterAlkUnit, static_cast<int>(entries.m_alkalinityUnit));
    number(Key::WaterDoseAlkTarget, &Entries::m_alkalinityTargetDkh);
    number(Key::WaterDoseCaTarget, &Entries::m_calciumTarget);
    number(Key::WaterDoseMgTarget, &Entries::m_magnesiumTarget);
    number(Key::WaterDoseAlkMeasured, &Entries::m_alkalinityMeasuredDkh);
    number(Key::WaterDoseCaMeasured, &Entries::m_calciumMeasured);
    number(Key::WaterDoseMgMeasured, &Entries::m_magnesiumMeasured);
    number(Key::WaterChange, &Entries::m_changePercent);
}

} // namespace WaterSettings
