#include "storage/Settings.h"

#include <cmath>

namespace Settings {

int readInt(const ProfileStore &store, IntKey key)
{
    return readInt(store, key, intDefault(key.key));
}

int readInt(const ProfileStore &store, IntKey key, int defaultValue)
{
    const Directive &row = directiveOf(key.key);
    return store.readInt(row.section, row.name, defaultValue);
}

std::string readString(const ProfileStore &store, StringKey key)
{
    const Directive &row = directiveOf(key.key);
    return store.readString(row.section, row.name, row.stringDefault);
}

void writeInt(ProfileStore &store, IntKey key, int value)
{
    const Directive &row = directiveOf(key.key);
    store.writeInt(row.section, row.name, value);
}

void writeString(ProfileStore &store, StringKey key, const std::string &value)
{
    const Directive &row = directiveOf(key.key);
    store.writeString(row.section, row.name, value);
}

double readWallSafety(const ProfileStore &store)
{
    const double target = readInt(store, Key::WallSafety) / 10.0;
    if (target >= LowestWallSafety && target <= HighestWallSafety)
        return target;
    return intDefault(Key::WallSafety) / 10.0;
}

void writeWallSafety(ProfileStore &store, double target)
{
    // Rounded before the cast, which alone would cut: 3.79 gives 37.9 and is stored as 38, not 37.
    writeInt(store, Key::WallSafety, static_cast<int>(std::lround(target * 10.0)));
}

} // namespace Settings
