#pragma once
// The ProfileStore double: an in-memory store. Values keep their kind: an
// integer read of a string value (or the other way round) gives the
// default, as a mistyped registry value would.

#include <map>
#include <string>
#include <utility>

#include "storage/ProfileStore.h"

class MemoryProfileStore : public ProfileStore {
public:
    int readInt(const std::string &section, const std::string &name, int defaultValue) const override;
    std::string readString(const std::string &section, const std::string &name,
                           const std::string &defaultValue) const override;
    void writeInt(const std::string &section, const std::string &name, int value) override;
    void writeString(const std::string &section, const std::string &name, const std::string &value) override;

    bool Has(const std::string &section, const std::string &name) const;
    void Remove(const std::string &section, const std::string &name);
    void Clear()
    {
        m_ints.clear();
        m_strings.clear();
    }
    // When set, every write is dropped: a store that cannot be written.
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    int WriteCount() const { return m_writes; }

private:
    using Key = std::pair<std::string, std::string>;
    std::map<Key, int> m_ints;
    std::map<Key, std::string> m_strings;
    bool m_readOnly = false;
    int m_writes = 0;
};
