#pragma once
// The results report: a fixed-layout text, Windows-1252, every line ended
// by CR LF. Labels are padded with dots to 31 characters; numbers are
// written with two decimals and a point, whatever the process locale.

#include <string>

#include "core/Tank.h"
#include "core/TankCalc.h"
#include "core/Units.h"

std::string buildReport(const Tank &tank, const TankResults &results, const UnitChoice &units);
