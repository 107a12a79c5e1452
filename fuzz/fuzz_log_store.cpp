// The log reader takes any file. It refuses what is not a whole log of
// ours, never changing it; what it opens takes one more entry and reads
// back with it.
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "log/LogStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.rwlog"));
    QFile::remove(path);
    for (const char *side : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(side));
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
    std::size_t before = 0;
    {
        LogStore store(path);
        if (!store.open()) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes || store.message().isEmpty())
                std::abort(); // a refused file is left as it was
            return 0;
        }
        before = store.entries().size();
        TankLog::Entry entry;
        entry.time = 1796112000;
        entry.quantity = TankLog::Quantity::Ph;
        entry.value = 8.1;
        if (!store.add(entry))
            return 0; // a damaged page only the write reaches; it said why
    }
    LogStore again(path);
    if (again.open() && again.entries().size() != before + 1)
        std::abort();
    return 0;
}
