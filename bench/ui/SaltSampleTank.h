#pragma once
// The first sample tank holding salt water: the tank the UI benchmarks work
// their water figures for.

#include "tests/support/SampleTanks.h"

inline Tank saltSampleTank()
{
    Tank tank = Samples::Rectangular();
    tank.waterType = WaterType::Salt;
    return tank;
}
