#include "storage/FloorLoadSettings.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/FloorLoad.h"
#include "core/NumberText.h"
#include "storage/Settings.h"

namespace FloorLoadSettings {

namespace {
using Settings::Key;

// The whole text must be a number: "12abc" in a hand-edited file is not 12.
double readMass(const ProfileStore &store, Settings::StringKey key)
{
    const std::string text = Settings::readString(store, key);
    std::size_t used = 0;
    const double value = NumberText::parseLeadingDouble(text, &used);
    return used > 0 && used == text.size() && FloorLoad::coversMass(value) ? value : 0.0;
}

// As many digits as bring the same double back, with a point.
void writeMass(ProfileStore &store, Settings::StringKey key, double value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error == std::errc())
        Settings::writeString(store, key, std::string(text, end));
}
} // namespace

Entries read(const ProfileStore &store)
{
    Entries entries;
    const int legs = Settings::readInt(store, Key::FloorLegs);
    entries.legs = FloorLoad::coversLegs(legs) ? legs : 0;
    entries.standMass = readMass(store, Key::FloorStandMass);
    entries.extraMass = readMass(store, Key::FloorExtraMass);
    return entries;
}

void write(ProfileStore &store, const Entries &entries)
{
    Settings::writeInt(store, Key::FloorLegs, entries.legs);
    writeMass(store, Key::FloorStandMass, entries.standMass);
    writeMass(store, Key::FloorExtraMass, entries.extraMass);
}

} // namespace FloorLoadSettings
