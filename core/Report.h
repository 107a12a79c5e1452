#pragma once
// The results report: a fixed-layout text, Windows-1252, every line ended
// by CR LF. Labels are padded with dots to 31 characters; numbers are
// written with two decimals and a point, whatever the process locale.

#include <string>

#include "core/TankCalc.h"
#include "core/TankInfo.h"
#include "core/Units.h"

std::string BuildReport(const CTankInfo &tank, const CTankResults &results, const UnitChoice &units);
