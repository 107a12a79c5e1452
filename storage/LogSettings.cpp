#include "storage/LogSettings.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/Consumption.h"
#include "core/NumberText.h"
#include "storage/Settings.h"

namespace LogSettings {

namespace {

using namespace TankLog;
using Settings::Key;

bool number(std::string_view text, double &out)
{
    std::size_t used = 0;
    out = NumberText::parseLeadingDouble(text, &used);
    return used != 0 && used == text.size() && isKnown(out);
}

std::string text(double value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// Calls `each(quantity, value text)` for every "key=value" part.
template <class Each> void parts(const std::string &stored, Each each)
{
    std::size_t at = 0;
    while (at <= stored.size()) {
        const std::size_t end = std::min(stored.find(';', at), stored.size());
        const std::string_view part(stored.data() + at, end - at);
        const std::size_t equals = part.find('=');
        Quantity quantity{};
        if (equals != std::string_view::npos &&
            quantityFromKey(std::string(part.substr(0, equals)), quantity))
            each(quantity, part.substr(equals + 1));
        at = end + 1;
    }
}

} // namespace

Entries read(const ProfileStore &store)
{
    Entries out;
    const int days = Settings::readInt(store, Key::LogDays);
    out.m_days =
        days >= Consumption::MinDays && days <= Consumption::MaxDays ? days : Consumption::DefaultDays;
    const int chart = Settings::readInt(store, Key::LogChart);
    out.m_chart = chart >= 0 && chart < QuantityCount && static_cast<Quantity>(chart) != Quantity::Note
                      ? static_cast<Quantity>(chart)
                      : Quantity::Alkalinity;
    parts(Settings::readString(store, Key::LogTargets), [&](Quantity q, std::string_view value) {
        const std::size_t colon = value.find(':');
        Range range;
        if (colon != std::string_view::npos && number(value.substr(0, colon), range.m_low) &&
            number(value.substr(colon + 1), range.m_high) && range.isSet() &&
            readingRange(q).contains(range.m_low) && readingRange(q).contains(range.m_high))
            out.m_targets[static_cast<int>(q)] = range;
    });
    for (int q = 0; q < QuantityCount; ++q)
        out.m_uncertainty[q] = Consumption::defaultKitUncertainty(static_cast<Quantity>(q));
    parts(Settings::readString(store, Key::LogKitUncertainty), [&](Quantity q, std::string_view value) {
        double u = 0.0;
        if (number(value, u) && u > 0.0 && u <= readingRange(q).high)
            out.m_uncertainty[static_cast<int>(q)] = u;
    });
    return out;
}

void write(ProfileStore &store, const Entries &entries)
{
    Settings::writeInt(store, Key::LogDays, entries.m_days);
    Settings::writeInt(store, Key::LogChart, static_cast<int>(entries.m_chart));
    std::string targets;
    std::string uncertainty;
    for (int q = 0; q < QuantityCount; ++q) {
        const Quantity quantity = static_cast<Quantity>(q);
        const Range &range = entries.m_targets[q];
        if (range.isSet()) {
            targets += (targets.empty() ? "" : ";") + std::string(quantityKey(quantity)) + "=" +
                       text(range.m_low) + ":" + text(range.m_high);
        }
        const double u = entries.m_uncertainty[q];
        if (u > 0.0 && u != Consumption::defaultKitUncertainty(quantity)) {
            uncertainty +=
                (uncertainty.empty() ? "" : ";") + std::string(quantityKey(quantity)) + "=" + text(u);
        }
    }
    Settings::writeString(store, Key::LogTargets, targets);
    Settings::writeString(store, Key::LogKitUncertainty, uncertainty);
}

} // namespace LogSettings
