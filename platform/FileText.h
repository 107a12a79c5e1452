#pragma once
// Reading the data files that users bring from other systems: "tips.txt"
// and "quickpick.csv" may have been saved as UTF-8 on Linux or in the
// Windows code page on Windows, and either may be something other than a
// file (a named pipe, a device) that would stall a plain open().

#include <QByteArrayView>
#include <QString>
#include <string>

class QFile;

namespace FileText {

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is
// dropped), otherwise Windows-1252.
QString decode(QByteArrayView bytes);
inline QString decode(const std::string &bytes)
{
    return decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// Every byte through the Windows-1252 table. The five bytes that code page
// leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control
// characters of the same value, as Windows itself converts them.
QString fromWindows1252(QByteArrayView bytes);

// Opens `path` read-only into `file` only when it is a regular file (or a
// link to one). A named pipe or a device is refused without waiting for a
// writer, so a hostile name can never stall the caller. The file is opened
// by its handle, so `file` knows no name afterwards.
bool openRegularFile(QFile &file, const QString &path);

// The name the file system knows `path` by, for the standard-C++ readers
// and writers in storage/.
std::string localPath(const QString &path);

} // namespace FileText
