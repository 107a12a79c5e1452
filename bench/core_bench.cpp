#include <benchmark/benchmark.h>
#include <string>

#include "core/Report.h"
#include "core/TankCalc.h"
#include "storage/TankFile.h"

namespace {

Tank SampleTank()
{
    constexpr double inch = 0.02539999999997257;
    Tank tank;
    tank.setAll(TankCode::Fresh, TankCode::Glass, TankCode::Rectangular, 48 * inch, 13 * inch, 21 * inch,
                0.01, TankCode::MediumRock, 2 * inch, 20.0, 25.0);
    return tank;
}

void CalculateTank(benchmark::State &state)
{
    Tank tank = SampleTank();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tank);
        TankResults results = calculateTank(tank);
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(CalculateTank);

void BuildReport(benchmark::State &state)
{
    const Tank tank = SampleTank();
    const TankResults results = calculateTank(tank);
    const UnitChoice units;
    for (auto _ : state) {
        std::string report = buildReport(tank, results, units);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BuildReport);

void ParseTankFile(benchmark::State &state)
{
    const std::string contents = TankFile::format(SampleTank());
    Tank tank;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TankFile::parse(contents, tank));
        benchmark::DoNotOptimize(tank);
    }
}
BENCHMARK(ParseTankFile);

} // namespace
