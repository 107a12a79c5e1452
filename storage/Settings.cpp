#include "storage/Settings.h"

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

} // namespace Settings
