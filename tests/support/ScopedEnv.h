#pragma once
// An environment variable set for as long as the object lives. It is put
// back as it was when the object goes, unset again if it was unset, so the
// tests after this one start from the same environment however this one
// ends, a failed ASSERT's early return included.

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <string>

class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_previous = qgetenv(name);
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_previous)
            qputenv(m_name.c_str(), *m_previous);
        else
            qunsetenv(m_name.c_str());
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    std::string m_name;
    std::optional<QByteArray> m_previous;
};
