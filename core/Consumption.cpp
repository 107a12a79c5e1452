#include "core/Consumption.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"

namespace {

using namespace TankLog;

struct Point {
    std::int64_t time;
    double value;
};

// The tank's value at `time`, on the straight line between the nearest
// readings before and after it; `points` sorted by time, `time` within
// them.
double valueAt(const std::vector<Point> &points, std::int64_t time)
{
    const auto after = std::lower_bound(points.begin(), points.end(), time,
                                        [](const Point &p, std::int64_t t) { return p.time < t; });
    if (after == points.end()) {
        return points.back().value;
    }
    if (after->time == time || after == points.begin()) {
        return after->value;
    }
    const auto before = after - 1;
    const double share =
        static_cast<double>(time - before->time) / static_cast<double>(after->time - before->time);
    return before->value + share * (after->value - before->value);
}

double newWaterValue(const Entry &change, Quantity quantity)
{
    switch (quantity) {
    case Quantity::Alkalinity:
        return change.newAlkalinity;
    case Quantity::Calcium:
        return change.newCalcium;
    case Quantity::Magnesium:
        return change.newMagnesium;
    case Quantity::Salinity:
        return change.newSalinity;
    default:
        return Unknown;
    }
}

std::string unitText(Quantity quantity)
{
    return unitLabel(canonicalUnit(quantity));
}

} // namespace

namespace Consumption {

double defaultKitUncertainty(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Alkalinity:
        return 0.3 + 0.05 * 8.0;
    case Quantity::Calcium:
        return 4.0;
    case Quantity::Magnesium:
        return 20.0;
    default:
        return 0.0;
    }
}

double maxDailyRise(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Alkalinity:
        return 1.0;
    case Quantity::Calcium:
        return 20.0;
    case Quantity::Magnesium:
        return 100.0;
    default:
        return 0.0;
    }
}

int perDayDecimals(Quantity quantity)
{
    return quantity == Quantity::Alkalinity ? 2 : 1;
}

Result consumption(const std::vector<Entry> &entries, Quantity quantity, std::int64_t now, int days,
                   double volume, double kitUncertainty)
{
    Result result;
    result.quantity = quantity;
    result.windowDays = days;
    result.uncertainty = kitUncertainty;
    result.volume = volume;
    const std::int64_t from = now - static_cast<std::int64_t>(days) * SecondsPerDay;

    std::vector<Point> points;
    for (const Entry &entry : entries) {
        if (entry.kind == Kind::Reading && entry.quantity == quantity && isKnown(entry.value) &&
            entry.time >= from && entry.time <= now) {
            points.push_back({entry.time, entry.value});
        }
    }
    std::stable_sort(points.begin(), points.end(),
                     [](const Point &a, const Point &b) { return a.time < b.time; });
    result.readings = static_cast<int>(points.size());
    if (points.size() < 2) {
        return result;
    }
    const std::int64_t first = points.front().time;
    const std::int64_t last = points.back().time;
    result.spanDays = static_cast<double>(last - first) / static_cast<double>(SecondsPerDay);
    if (result.spanDays < MinSpanDays || !(volume > 0.0)) {
        result.status = Status::TooFewReadings;
        return result;
    }

    // What a dose or a water change at the moment of the first reading
    // did is already in it; one at the last is not yet in any reading
    // before it, but is in the last one.
    double used = points.front().value - points.back().value;
    for (const Entry &entry : entries) {
        if (entry.time <= first || entry.time > last) {
            continue;
        }
        if (entry.kind == Kind::Dose && raises(entry.chemical) == quantity && isKnown(entry.grams)) {
            used += entry.grams / gramsPerUnitRise(entry.chemical, volume);
        } else if (entry.kind == Kind::WaterChange) {
            const double fresh = newWaterValue(entry, quantity);
            const double fraction = isKnown(entry.fraction) ? entry.fraction : entry.volume / volume;
            if (isKnown(fresh) && isKnown(fraction)) {
                used += std::min(fraction, 1.0) * (fresh - valueAt(points, entry.time));
            }
        }
    }
    result.used = used;
    result.perDay = used / result.spanDays;
    result.status = std::fabs(used) < kitUncertainty ? Status::NotMeasurable : Status::Measured;
    result.holdGramsPerDay =
        result.perDay > 0.0 ? result.perDay * gramsPerUnitRise(holdChemical(quantity), volume) : 0.0;
    return result;
}

std::string daysText(double days)
{
    const double tenths = std::round(days * 10.0);
    if (std::fmod(tenths, 10.0) == 0.0) {
        return NumberText::fixed(tenths / 10.0, 0);
    }
    return NumberText::fixed(tenths / 10.0, 1);
}

std::string line(const Result &result, const std::string &volumeText)
{
    const std::string unit = unitText(result.quantity);
    std::string out = std::string(quantityName(result.quantity)) + ": ";
    const std::string readings =
        daysText(result.spanDays) + " days, " + NumberText::integer(result.readings) + " readings";
    switch (result.status) {
    case Status::TooFewReadings:
        return out + "too few readings in the last " + NumberText::integer(result.windowDays) +
               " days (at least two, at least two days apart)";
    case Status::NotMeasurable:
        return out + "not measurable yet (" + readings + "; a use within the test kit's uncertainty of " +
               NumberText::fixed(result.uncertainty, perDayDecimals(result.quantity)) + " " + unit + ")";
    case Status::Measured:
        break;
    }
    const int decimals = perDayDecimals(result.quantity);
    if (result.perDay <= 0.0) {
        return out + "the tank gains " + NumberText::fixed(-result.perDay, decimals) + " " + unit +
               " a day (" + readings + "); nothing to dose to hold it";
    }
    return out + "the tank uses " + NumberText::fixed(result.perDay, decimals) + " " + unit + " a day (" +
           readings + "); to hold it, " + NumberText::fixed(result.holdGramsPerDay, 2) + " g " +
           chemicalName(holdChemical(result.quantity)) + " a day in " + volumeText;
}

Correction correction(Quantity quantity, double current, double target, double volume)
{
    Correction out;
    const double rise = target - current;
    const double most = maxDailyRise(quantity);
    if (!(rise > 0.0) || !(most > 0.0) || !(volume > 0.0)) {
        return out;
    }
    out.rise = rise;
    // A hair over a whole number of days is rounding, not another day.
    out.days = std::max(1, static_cast<int>(std::ceil(rise / most - 1e-9)));
    out.gramsPerDay = rise / out.days * gramsPerUnitRise(holdChemical(quantity), volume);
    return out;
}

} // namespace Consumption
