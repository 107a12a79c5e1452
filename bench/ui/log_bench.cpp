// The tank's log at the size of years of daily tests: opening a log of
// 10,000 entries in the Log window and drawing its chart (the integrity
// check, every row read, the table's model and the chart's paint), and
// adding one entry to it (one transaction on disk, as the window makes it).
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "app/LogChart.h"
#include "app/LogWindow.h"
#include "bench/ui/NoDialogs.h"
#include "bench/ui/SaltSampleTank.h"
#include "core/Tank.h"
#include "log/LogStore.h"
#include "platform/Preferences.h"
#include "tests/support/MemoryProfileStore.h"

namespace {

constexpr std::int64_t Start = 1764576000; // 2025-12-01T08:00:00Z
constexpr int Entries = 10000;

// A log of 10,000 entries: alkalinity every two hours, with a dose a day.
struct BigLog {
    BigLog()
    {
        path = QDir(dir.path()).filePath(QStringLiteral("Reef.rwlog"));
        LogStore store(path);
        store.open();
        std::vector<TankLog::Entry> entries;
        for (int i = 0; i < Entries; ++i) {
            TankLog::Entry e;
            e.time = Start + i * 7200;
            if (i % 12 == 11) {
                e.kind = TankLog::Kind::Dose;
                e.chemical = TankLog::Chemical::SodiumBicarbonate;
                e.grams = 5.0;
            } else {
                e.quantity = TankLog::Quantity::Alkalinity;
                e.value = 8.0 + 0.5 * ((i % 24) - 12) / 12.0;
            }
            entries.push_back(e);
        }
        store.addAll(entries);
    }
    QTemporaryDir dir;
    QString path;
};

void OpenLogAndDrawItsChart(benchmark::State &state)
{
    const BigLog log;
    MemoryProfileStore profile;
    Preferences preferences(profile);
    NoDialogs desktop;
    for (auto _ : state) {
        LogWindow window(log.path, preferences, desktop);
        window.setTank(saltSampleTank(), preferences.units());
        if (!window.open())
            state.SkipWithError("the log did not open");
        window.resize(900, 700);
        const QPixmap chart = window.chart()->grab();
        benchmark::DoNotOptimize(chart);
    }
}
BENCHMARK(OpenLogAndDrawItsChart)->Unit(benchmark::kMillisecond);

void AddAnEntry(benchmark::State &state)
{
    const BigLog log;
    LogStore store(log.path);
    store.open();
    std::int64_t time = Start + Entries * 7200;
    for (auto _ : state) {
        TankLog::Entry e;
        e.time = ++time;
        e.quantity = TankLog::Quantity::Calcium;
        e.value = 420.0;
        if (!store.add(e))
            state.SkipWithError("the entry was refused");
    }
}
BENCHMARK(AddAnEntry)->Unit(benchmark::kMillisecond);

} // namespace

namespace {
void OpenLogStoreAlone(benchmark::State &state)
{
    const BigLog log;
    for (auto _ : state) {
        LogStore store(log.path);
        store.open();
        benchmark::DoNotOptimize(store.entries().size());
    }
}
BENCHMARK(OpenLogStoreAlone)->Unit(benchmark::kMillisecond);
} // namespace
