#pragma once
// Test failures show Qt strings, addresses and rectangles as text, not as a dump of
// their bytes.

#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRect &rect, std::ostream *os)
{
    *os << "QRect(" << rect.x() << ", " << rect.y() << " " << rect.width() << "x" << rect.height() << ")";
}

inline void PrintTo(const QUrl &url, std::ostream *os)
{
    *os << "QUrl(" << url.toString().toStdString() << ")";
}
