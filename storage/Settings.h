#pragma once
// Reading and writing the settings of storage/SettingsKeys.h over a
// ProfileStore. Every setting the program and reefwick-report store goes
// through these, so each key's section, name and default live in that one
// table. A key of the wrong kind does not compile: the integer operations
// take only integer keys, the string operations only string keys.
//
// How the pieces of storage/ meet: TankFile reads and writes the twelve-line
// tank file, QuickPick the catalogue, and these functions the settings, over
// the ProfileStore interface (the QSettings store lives in platform/). The
// few operating-system calls a safe save and a non-blocking open need sit in
// OsFile, one file per system; everything else is standard C++20 over core/.

#include <string>

#include "storage/ProfileStore.h"
#include "storage/SettingsKeys.h"

namespace Settings {

// A key checked, while compiling, to hold a value of `kind`.
template <Type kind> struct KeyOf {
    consteval KeyOf(Key k) : key(k)
    {
        if (directiveOf(k).type != kind)
            throw "this setting holds a value of the other kind";
    }
    Key key;
};
using IntKey = KeyOf<Type::Int>;
using StringKey = KeyOf<Type::String>;

// The stored value, or the key's default when it is absent.
int readInt(const ProfileStore &store, IntKey key);
std::string readString(const ProfileStore &store, StringKey key);

// The stored value, or the caller's own default when it is absent. For a
// read that must tell an absent setting from one that holds the usual
// default (the first-run rule reads Unit_Length with -1).
int readInt(const ProfileStore &store, IntKey key, int defaultValue);

void writeInt(ProfileStore &store, IntKey key, int value);
void writeString(ProfileStore &store, StringKey key, const std::string &value);

// The wall-strength check's target safety factor, which WallSafety holds in
// tenths; a target is stored rounded to the nearest tenth. Only the targets
// the Wall Strength dialog offers are read: one outside them (edited by
// hand, or a 0 that would pass every wall) reads as the default.
inline constexpr double LowestWallSafety = 1.0, HighestWallSafety = 10.0;
double readWallSafety(const ProfileStore &store);
void writeWallSafety(ProfileStore &store, double target);

} // namespace Settings
