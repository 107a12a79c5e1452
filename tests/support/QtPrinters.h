#pragma once
// Test failures show Qt strings as text, not as a dump of UTF-16 units.

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
