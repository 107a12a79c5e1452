#include "storage/Settings.h"

#include <cmath>

namespace Settings {

int ReadInt(const ProfileStore &store, IntKey key)
{
    return ReadInt(store, key, IntDefault(key.key));
}

int ReadInt(const ProfileStore &store, IntKey key, int defaultValue)
{
    const Directive &row = DirectiveOf(key.key);
    return store.ReadInt(row.section, row.name, defaultValue);
}

std::string ReadString(const ProfileStore &store, StringKey key)
{
    const Directive &row = DirectiveOf(key.key);
    return store.ReadString(row.section, row.name, row.stringDefault);
}

void WriteInt(ProfileStore &store, IntKey key, int value)
{
    const Directive &row = DirectiveOf(key.key);
    store.WriteInt(row.section, row.name, value);
}

void WriteString(ProfileStore &store, StringKey key, const std::string &value)
{
    const Directive &row = DirectiveOf(key.key);
    store.WriteString(row.section, row.name, value);
}

double ReadWallSafety(const ProfileStore &store)
{
    return ReadInt(store, Key::WallSafety) / 10.0;
}

void WriteWallSafety(ProfileStore &store, double target)
{
    WriteInt(store, Key::WallSafety, static_cast<int>(std::lround(target * 10.0)));
}

} // namespace Settings
