#pragma once
// Per-user settings by section and name. Reads take a default and never
// fail; writes that fail are dropped without a word, as a settings store
// that cannot be written must never stop the program. The Qt implementation
// (QSettings) lives in platform/; tests use an in-memory store
// (tests/support/MemoryProfileStore.h).

#include <string>

class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    virtual int readInt(const std::string &section, const std::string &name, int defaultValue) const = 0;
    virtual std::string readString(const std::string &section, const std::string &name,
                                   const std::string &defaultValue) const = 0;
    virtual void writeInt(const std::string &section, const std::string &name, int value) = 0;
    virtual void writeString(const std::string &section, const std::string &name,
                             const std::string &value) = 0;
};
