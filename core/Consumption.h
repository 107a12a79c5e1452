#pragma once
// What a tank uses of alkalinity, calcium or magnesium per day, from the
// readings of its log, and the daily dose that holds the level.
//
// Over the readings of the last N days, the use is the fall from the first
// reading to the last, plus what the doses in between raised (their grams
// turned round through the Water dialog's dosing, in the tank's net water
// volume), plus what each water change brought: its fraction times the new
// water's value less the tank's value at that moment, read on the straight
// line between the nearest readings before and after it. Divided by the
// days between the first and the last reading, that is the use per day.
// A water change whose new water was not measured for the quantity is
// left out of the sum. Top-offs replace evaporated water and change no
// concentration.
//
// A use smaller than the test kit's uncertainty is not a measurement: the
// readings could show it with the kit alone.

#include <cstdint>
#include <string>
#include <vector>

#include "core/TankLog.h"

namespace Consumption {

inline constexpr int DefaultDays = 14;
inline constexpr int MinDays = 1;
inline constexpr int MaxDays = 365;
// Readings closer together than this say nothing of a daily use.
inline constexpr double MinSpanDays = 2.0;
inline constexpr std::int64_t SecondsPerDay = 86400;

// The quantities a use is worked out for.
inline constexpr TankLog::Quantity Quantities[] = {TankLog::Quantity::Alkalinity, TankLog::Quantity::Calcium,
                                                   TankLog::Quantity::Magnesium};

// The default uncertainty of a test, in the canonical unit: the Hanna
// HI772 alkalinity checker's published accuracy (0.3 dKH plus 5 % of the
// reading) at a reef's usual 8 dKH; the resolution a drop-count titration
// such as the Tropic Marin calcium/magnesium test publishes (4 mg/L of
// calcium, 20 mg/L of magnesium), as one drop is the least it can tell.
double defaultKitUncertainty(TankLog::Quantity quantity);

// The most a correction should raise the level in one day: 1 dKH of
// alkalinity, the rate reef-keeping guides give (for example Swell UK's
// "KH" guide: not more than 1 dKH in a day); 20 mg/L of calcium and
// 100 mg/L of magnesium.
double maxDailyRise(TankLog::Quantity quantity);

enum class Status {
    Measured,      // a use (or a gain) larger than the kit's uncertainty
    NotMeasurable, // a use within the kit's uncertainty
    TooFewReadings,
};

struct Result {
    TankLog::Quantity quantity = TankLog::Quantity::Alkalinity;
    Status status = Status::TooFewReadings;
    int windowDays = DefaultDays;
    int readings = 0;
    double spanDays = 0.0;      // first to last reading
    double used = 0.0;          // over the span, canonical unit; negative when the tank gained
    double perDay = 0.0;        // used / spanDays
    double uncertainty = 0.0;   // the kit's, as assumed
    double volume = 0.0;        // m^3
    double holdGramsPerDay = 0; // of holdChemical(quantity); 0 when the tank gained
};

// `entries` in any order; the window is [now - days, now].
Result consumption(const std::vector<TankLog::Entry> &entries, TankLog::Quantity quantity, std::int64_t now,
                   int days, double volume, double kitUncertainty);

// The line the window and the report show, for example
// "Alkalinity: the tank uses 0.21 dKH a day (14 days, 4 readings); to hold
// it, 1.27 g sodium bicarbonate a day in 201.44 L". `volumeText` is the
// volume in the program's unit ("201.44 L").
std::string line(const Result &result, const std::string &volumeText);

// The days shown: whole days as such, else to a tenth ("13.5").
std::string daysText(double days);
// The decimals a use per day is shown with.
int perDayDecimals(TankLog::Quantity quantity);

// A correction from `current` up to `target`, spread over whole days so
// that no day raises the level more than maxDailyRise.
struct Correction {
    double rise = 0.0;
    int days = 0;
    double gramsPerDay = 0.0; // of holdChemical(quantity)
};
Correction correction(TankLog::Quantity quantity, double current, double target, double volume);

} // namespace Consumption
