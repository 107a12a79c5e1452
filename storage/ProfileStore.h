#pragma once
// Per-user settings by section and name. Reads take a default and never
// fail; writes that fail are dropped without a word, as a settings store
// that cannot be written must never stop the program. The Qt implementation
// (QSettings) lives in platform/; tests use an in-memory store
// (tests/support/MemoryProfileStore.h).
//
// A store may hold its writes back until sync(), so that the values one user
// action changes reach the settings file together, in one replacement of
// the file. A read sees every earlier write, synced or not.

#include <string>

class ProfileStore {
public:
    enum class SyncResult {
        Done,    // the writes are stored, or there were none to store
        GivenUp, // the settings could not be written in time and are given up for the run
    };

    virtual ~ProfileStore() = default;
    virtual int readInt(const std::string &section, const std::string &name, int defaultValue) const = 0;
    virtual std::string readString(const std::string &section, const std::string &name,
                                   const std::string &defaultValue) const = 0;
    virtual void writeInt(const std::string &section, const std::string &name, int value) = 0;
    virtual void writeString(const std::string &section, const std::string &name,
                             const std::string &value) = 0;
    // Stores the writes held back since the last sync. GivenUp comes once, at
    // the sync that gave the settings up; later writes go nowhere.
    virtual SyncResult sync() { return SyncResult::Done; }
};
