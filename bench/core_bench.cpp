#include <benchmark/benchmark.h>
#include <string>

#include "core/Report.h"
#include "core/TankCalc.h"
#include "storage/TankFile.h"

namespace {

CTankInfo SampleTank()
{
    constexpr double inch = 0.02539999999997257;
    CTankInfo tank;
    tank.SetAll(TankCode::Fresh, TankCode::Glass, TankCode::Rectangular, 48 * inch, 13 * inch, 21 * inch,
                0.01, TankCode::MediumRock, 2 * inch, 20.0, 25.0);
    return tank;
}

void CalculateTank(benchmark::State &state)
{
    CTankInfo tank = SampleTank();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tank);
        CTankResults results = CalculateTank(tank);
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(CalculateTank);

void BuildReport(benchmark::State &state)
{
    const CTankInfo tank = SampleTank();
    const CTankResults results = CalculateTank(tank);
    const UnitChoice units;
    for (auto _ : state) {
        std::string report = BuildReport(tank, results, units);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BuildReport);

void ParseTankFile(benchmark::State &state)
{
    const std::string contents = TankFile::Format(SampleTank());
    CTankInfo tank;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TankFile::Parse(contents, tank));
        benchmark::DoNotOptimize(tank);
    }
}
BENCHMARK(ParseTankFile);

} // namespace
