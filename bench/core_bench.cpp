#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <string>

#include "core/Report.h"
#include "core/Seawater.h"
#include "core/TankCalc.h"
#include "core/WaterText.h"
#include "storage/TankFile.h"
#include "tests/support/SampleTanks.h"

namespace {

void CalculateTank(benchmark::State &state)
{
    Tank tank = Samples::Rectangular();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tank);
        TankResults results = calculateTank(tank);
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(CalculateTank);

void BuildReport(benchmark::State &state)
{
    const Tank tank = Samples::Rectangular();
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
    const std::string contents = TankFile::format(Samples::Rectangular());
    Tank tank;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TankFile::parse(contents, tank));
        benchmark::DoNotOptimize(tank);
    }
}
BENCHMARK(ParseTankFile);

// Entries across the covered range, below and above the join of the
// salinity scales at 2, so that the inversions take the Newton steps a real
// entry takes rather than one value's. The functions live in another
// translation unit, so the calls cannot be hoisted; and the inputs are not
// passed through DoNotOptimize, whose "+m,r" form hands GCC 12 a double it
// then reads as 0.
constexpr std::array<double, 6> Salinities{0.3, 1.5, 8.0, 20.0, 35.0, 41.0};

template <class Function> void OverSalinities(benchmark::State &state, Function function)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(function(Salinities[i++ % Salinities.size()]));
}

// The same entries as the inversions' inputs.
template <class Forward, class Inverse>
void OverImages(benchmark::State &state, Forward forward, Inverse inverse)
{
    std::array<double, Salinities.size()> images{};
    for (std::size_t i = 0; i < Salinities.size(); ++i)
        images[i] = forward(Salinities[i]);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(inverse(images[i++ % images.size()]));
}

constexpr double TankCelsius = 25.6;
constexpr double TankVolume = 0.2; // m^3

void SeawaterDensity(benchmark::State &state)
{
    OverSalinities(state, [](double s) { return Seawater::density(s, TankCelsius); });
}
BENCHMARK(SeawaterDensity);

// Fresh water at the temperatures a tank may hold.
void SeawaterFreshWaterDensity(benchmark::State &state)
{
    OverSalinities(state, [](double s) { return Seawater::freshWaterDensity(s - 2.0); });
}
BENCHMARK(SeawaterFreshWaterDensity);

void SeawaterSpecificGravity(benchmark::State &state)
{
    OverSalinities(state, [](double s) { return Seawater::specificGravity(s); });
}
BENCHMARK(SeawaterSpecificGravity);

void SeawaterSalinityFromSpecificGravity(benchmark::State &state)
{
    OverImages(
        state, [](double s) { return Seawater::specificGravity(s); },
        [](double g) { return Seawater::salinityFromSpecificGravity(g); });
}
BENCHMARK(SeawaterSalinityFromSpecificGravity);

void SeawaterConductivity(benchmark::State &state)
{
    OverSalinities(state, [](double s) { return Seawater::conductivity(s); });
}
BENCHMARK(SeawaterConductivity);

void SeawaterSalinityFromConductivity(benchmark::State &state)
{
    OverImages(
        state, [](double s) { return Seawater::conductivity(s); },
        [](double c) { return Seawater::salinityFromConductivity(c); });
}
BENCHMARK(SeawaterSalinityFromConductivity);

void SeawaterConductivityRatio(benchmark::State &state)
{
    OverSalinities(state, [](double s) { return Seawater::conductivityRatio(s, TankCelsius); });
}
BENCHMARK(SeawaterConductivityRatio);

void SeawaterPracticalSalinity(benchmark::State &state)
{
    OverImages(
        state, [](double s) { return Seawater::conductivityRatio(s, TankCelsius); },
        [](double r) { return Seawater::practicalSalinity(r, TankCelsius); });
}
BENCHMARK(SeawaterPracticalSalinity);

// With the reference salinity it is worked from.
void SeawaterDrySaltMass(benchmark::State &state)
{
    OverSalinities(state, [](double s) { return Seawater::drySaltMass(s, TankCelsius, TankVolume); });
}
BENCHMARK(SeawaterDrySaltMass);

void SeawaterDilute(benchmark::State &state)
{
    OverSalinities(
        state, [](double s) { return Seawater::dilute(s + 1.0, s, TankCelsius, TankVolume).replaceVolume; });
}
BENCHMARK(SeawaterDilute);

// Every water line of the sample tank, as a dialog's full update would
// build them.
void WaterLines(benchmark::State &state)
{
    const Tank tank = Samples::Rectangular();
    const TankResults results = calculateTank(tank);
    WaterText::Request request;
    request.salinity = 35.0;
    request.measuredSalinity = 36.0;
    request.doses = WaterText::Doses{1.5, 20.0, 50.0};
    request.changePercent = 10.0;
    const UnitChoice units;
    for (auto _ : state) {
        std::string lines = WaterText::waterLines(tank, results, request, units);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(WaterLines);

} // namespace
