#include "platform/FileText.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstdio>

#include "storage/OsFile.h"

namespace FileText {

namespace {
// 0x80 to 0x9F; the rest of Windows-1252 agrees with Latin-1. Written out
// here because Qt's own decoder for it exists only in builds with ICU.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = (code >= 0x80 && code < 0xA0) ? QChar(HighControls[code - 0x80]) : QChar(code);
    }
    return text;
}

QString decode(QByteArrayView bytes)
{
    // Stateless: an incomplete sequence at the end is an error here, not
    // something to be finished by a later call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}

bool openRegularFile(QFile &file, const QString &path)
{
    std::FILE *handle = OsFile::openRegularForReading(QFileInfo(path).filesystemFilePath());
    if (!handle)
        return false;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        std::fclose(handle);
        return false;
    }
    return true;
}

std::string localPath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace FileText
