/*
 * Integers and strings sit in two maps under the same section and name pair. A write erases the
 * pair from the other map, so a value has one kind at a time, and a read searches only the map of
 * its own kind.
 */
#include "MemoryProfileStore.h"

int MemoryProfileStore::readInt(const std::string &section, const std::string &name, int defaultValue) const
{
    const auto it = m_ints.find({section, name});
    return it == m_ints.end() ? defaultValue : it->second;
}

std::string MemoryProfileStore::readString(const std::string &section, const std::string &name,
                                           const std::string &defaultValue) const
{
    const auto it = m_strings.find({section, name});
    return it == m_strings.end() ? defaultValue : it->second;
}

void MemoryProfileStore::writeInt(const std::string &section, const std::string &name, int value)
{
    // A dropped write is not counted and leaves the earlier value readable.
    if (m_readOnly)
        return;
    ++m_writes;
    m_strings.erase({section, name});
    m_ints[{section, name}] = value;
}

void MemoryProfileStore::writeString(const std::string &section, const std::string &name,
                                     const std::string &value)
{
    if (m_readOnly)
        return;
    ++m_writes;
    // After writing 7 and then "x" to one name, readInt gives its default.
    m_ints.erase({section, name});
    m_strings[{section, name}] = value;
}

bool MemoryProfileStore::Has(const std::string &section, const std::string &name) const
{
    return m_ints.count({section, name}) != 0 || m_strings.count({section, name}) != 0;
}

void MemoryProfileStore::Remove(const std::string &section, const std::string &name)
{
    // Removal ignores the read-only flag and the write count.
    m_ints.erase({section, name});
    m_strings.erase({section, name});
}
