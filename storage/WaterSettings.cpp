#include "storage/WaterSettings.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/Dosing.h"
#include "core/NumberText.h"
#include "core/Seawater.h"
#include "core/Tank.h"
#include "core/WaterChange.h"
#include "storage/Settings.h"

namespace WaterSettings {

namespace {
using Settings::Key;

Settings::StringKey SalinityKey(WaterType waterType)
{
    switch (waterType) {
    case WaterType::Brackish:
        return Key::WaterSalinityBrackish;
    case WaterType::Salt:
        return Key::WaterSalinitySalt;
    default:
        return Key::WaterSalinityFresh;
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
double ReadNumber(const ProfileStore &store, Settings::StringKey key, double fallback, Accepts accepts)
{
    const std::optional<double> value = Number(Settings::readString(store, key));
    return value && accepts(*value) ? *value : fallback;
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

bool Rise(double value, double highest)
{
    return Dosing::coversRise(value) && value <= highest;
}
} // namespace

Entries read(const ProfileStore &store, WaterType waterType)
{
    Entries entries;
    const int scale = Settings::readInt(store, Key::WaterSalinityEntry);
    entries.m_scale = scale >= 0 && scale <= 2 ? SalinityScale(scale) : SalinityScale::Practical;
    entries.m_salinity = ReadNumber(store, SalinityKey(waterType), Seawater::usualSalinity(waterType),
                                    Seawater::coversSalinity);
    entries.m_measuredOn = Settings::readInt(store, Key::WaterMeasuredOn) == 1;
    entries.m_measured = ReadNumber(store, Key::WaterMeasured, entries.m_salinity, Seawater::coversSalinity);
    const auto alkalinity = [](double v) { return Rise(v, MaxAlkalinityRise); };
    const auto element = [](double v) { return Rise(v, MaxElementRise); };
    entries.m_alkalinityDkh =
        ReadNumber(store, Key::WaterDoseAlk, TableDefault(Key::WaterDoseAlk), alkalinity);
    entries.m_calciumMgPerLitre =
        ReadNumber(store, Key::WaterDoseCa, TableDefault(Key::WaterDoseCa), element);
    entries.m_magnesiumMgPerLitre =
        ReadNumber(store, Key::WaterDoseMg, TableDefault(Key::WaterDoseMg), element);
    entries.m_changePercent =
        ReadNumber(store, Key::WaterChange, TableDefault(Key::WaterChange), WaterChange::coversPercent);
    return entries;
}

void write(ProfileStore &store, WaterType waterType, const Entries &entries)
{
    Settings::writeInt(store, Key::WaterSalinityEntry, static_cast<int>(entries.m_scale));
    WriteNumber(store, SalinityKey(waterType), entries.m_salinity);
    Settings::writeInt(store, Key::WaterMeasuredOn, entries.m_measuredOn ? 1 : 0);
    WriteNumber(store, Key::WaterMeasured, entries.m_measured);
    WriteNumber(store, Key::WaterDoseAlk, entries.m_alkalinityDkh);
    WriteNumber(store, Key::WaterDoseCa, entries.m_calciumMgPerLitre);
    WriteNumber(store, Key::WaterDoseMg, entries.m_magnesiumMgPerLitre);
    WriteNumber(store, Key::WaterChange, entries.m_changePercent);
}

} // namespace WaterSettings
