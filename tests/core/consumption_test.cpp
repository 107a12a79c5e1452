// What a tank uses per day from its log, worked by hand from the rule: the
// fall from the first reading to the last, plus what doses and water
// changes in between brought, over the days between the readings.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "core/Consumption.h"
#include "core/TankLog.h"

namespace {

using CaseTable::PrintTo;
using namespace TankLog;

constexpr std::int64_t Day = 86400;
constexpr std::int64_t Start = 1796112000; // a Tuesday morning in 2026, UTC
constexpr double Volume = 0.20144;         // m^3, 201.44 L

Entry reading(Quantity quantity, double days, double value)
{
    Entry e;
    e.kind = Kind::Reading;
    e.time = Start + static_cast<std::int64_t>(days * Day);
    e.quantity = quantity;
    e.value = value;
    return e;
}

Entry dose(Chemical chemical, double days, double grams)
{
    Entry e;
    e.kind = Kind::Dose;
    e.time = Start + static_cast<std::int64_t>(days * Day);
    e.chemical = chemical;
    e.grams = grams;
    return e;
}

Entry waterChange(double days, double fraction, double newAlkalinity)
{
    Entry e;
    e.kind = Kind::WaterChange;
    e.time = Start + static_cast<std::int64_t>(days * Day);
    e.fraction = fraction;
    e.newAlkalinity = newAlkalinity;
    return e;
}

// Four alkalinity readings over 14 days, 10 g of sodium bicarbonate on day
// 5 and a 10 % water change with 7.00 dKH water on day 10, in 201.44 L.
//
// Molar masses (IUPAC 2021): CaO 40.078 + 15.9994 = 56.0774 g/mol;
// NaHCO3 22.98976928 + 1.007975 + 12.0106 + 3 x 15.9994 = 84.00654428.
// 1 dKH = 10 mg/L CaO x 2 / 56.0774 = 0.356650 meq/L, so one dKH in
// 201.44 L takes 0.356650 x 201.44 x 84.00654 / 1000 = 6.035329 g.
//   fall, day 0 to day 14:         8.60 - 7.50            = 1.100000 dKH
//   the dose:                      10 / 6.035329          = 1.656910 dKH
//   the tank on day 10, between 8.10 (day 7) and 7.50 (day 14):
//                                  8.10 - 3/7 x 0.60      = 7.842857 dKH
//   the water change:              0.10 x (7.00 - 7.842857) = -0.084286 dKH
//   used                                                  = 2.672625 dKH
//   per day                        2.672625 / 14          = 0.190902 dKH
//   to hold it                     0.190902 x 6.035329    = 1.152155 g
// A reading from before the window, a dose before the first reading and a
// calcium reading must not count.
std::vector<Entry> handWorkedLog()
{
    return {reading(Quantity::Alkalinity, 7, 8.10),      reading(Quantity::Alkalinity, -3, 11.00),
            dose(Chemical::SodiumBicarbonate, -1, 50.0), reading(Quantity::Alkalinity, 0, 8.60),
            reading(Quantity::Alkalinity, 4, 7.90),      dose(Chemical::SodiumBicarbonate, 5, 10.0),
            reading(Quantity::Calcium, 6, 430.0),        waterChange(10, 0.10, 7.00),
            reading(Quantity::Alkalinity, 14, 7.50)};
}

TEST(Consumption, HandWorkedAlkalinityWithADoseAndAWaterChange)
{
    const auto result =
        Consumption::consumption(handWorkedLog(), Quantity::Alkalinity, Start + 14 * Day, 14, Volume, 0.4);
    EXPECT_EQ(result.status, Consumption::Status::Measured);
    EXPECT_NEAR(result.used, 2.672625, 1e-6);
    EXPECT_NEAR(result.holdGramsPerDay, 1.152155, 1e-6);
    EXPECT_EQ(Consumption::line(result, "201.44 L"),
              "Alkalinity: the tank uses 0.19 dKH a day (14 days, 4 readings); to hold it, 1.15 g sodium "
              "bicarbonate a day in 201.44 L");
}

TEST(Consumption, WaterChangeGivenAsAVolumeIsItsShareOfTheTank)
{
    // 20.144 L out of 201.44 L is the same 10 % as above.
    auto log = handWorkedLog();
    log[7].fraction = Unknown;
    log[7].volume = 0.020144;
    const auto result =
        Consumption::consumption(log, Quantity::Alkalinity, Start + 14 * Day, 14, Volume, 0.4);
    EXPECT_NEAR(result.used, 2.672625, 1e-6);
}

TEST(Consumption, CalciumIsHeldWithCalciumChlorideDihydrate)
{
    // 420 to 400 mg/L in 10 days is 2.0 mg/L a day. CaCl2.2H2O carries
    // 147.0117 / 40.078 = 3.668139 g per g of calcium: 2.0 x 201.44 x
    // 3.668139 / 1000 = 1.477820 g a day.
    const std::vector<Entry> log = {reading(Quantity::Calcium, 0, 420.0),
                                    reading(Quantity::Calcium, 10, 400.0)};
    const auto result = Consumption::consumption(log, Quantity::Calcium, Start + 10 * Day, 14, Volume, 4.0);
    EXPECT_EQ(
        Consumption::line(result, "201.44 L"),
        "Calcium: the tank uses 2.0 mg/L a day (10 days, 2 readings); to hold it, 1.48 g calcium chloride "
        "dihydrate a day in 201.44 L");
}

struct LineCase {
    const char *name;
    std::vector<Entry> log;
    double uncertainty;
    const char *line;
};

const LineCase LineCases[] = {
    {"OneReadingIsTooFew",
     {reading(Quantity::Alkalinity, 10, 8.0)},
     0.4,
     "Alkalinity: too few readings in the last 14 days (at least two, at least two days apart)"},
    {"ReadingsADayApartAreTooFew",
     {reading(Quantity::Alkalinity, 12.5, 8.5), reading(Quantity::Alkalinity, 14, 8.0)},
     0.4,
     "Alkalinity: too few readings in the last 14 days (at least two, at least two days apart)"},
    {"ReadingsBeforeTheWindowDoNotCount",
     {reading(Quantity::Alkalinity, -5, 9.0), reading(Quantity::Alkalinity, 14, 8.0)},
     0.4,
     "Alkalinity: too few readings in the last 14 days (at least two, at least two days apart)"},
    {"AUseWithinTheKitIsNotMeasurable",
     {reading(Quantity::Alkalinity, 0, 8.3), reading(Quantity::Alkalinity, 13.5, 8.0)},
     0.4,
     "Alkalinity: not measurable yet (13.5 days, 2 readings; a use within the test kit's uncertainty of 0.40 "
     "dKH)"},
    {"AGainNeedsNoDose",
     {reading(Quantity::Alkalinity, 0, 7.0), reading(Quantity::Alkalinity, 10, 8.0)},
     0.4,
     "Alkalinity: the tank gains 0.10 dKH a day (10 days, 2 readings); nothing to dose to hold it"},
};

class ConsumptionLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ConsumptionLines, SayWhatTheReadingsAllow)
{
    const auto result = Consumption::consumption(GetParam().log, Quantity::Alkalinity, Start + 14 * Day, 14,
                                                 Volume, GetParam().uncertainty);
    EXPECT_EQ(Consumption::line(result, "201.44 L"), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsumptionLines, ::testing::ValuesIn(LineCases), CaseTable::Name());

TEST(Consumption, CorrectionIsSpreadSoNoDayRisesMoreThanTheLimit)
{
    // 7.20 to 8.50 dKH is 1.30 dKH: two days of 0.65 dKH, each
    // 0.65 x 6.035329 = 3.922964 g of sodium bicarbonate.
    const auto two = Consumption::correction(Quantity::Alkalinity, 7.20, 8.50, Volume);
    EXPECT_EQ(two.days, 2);
    EXPECT_NEAR(two.gramsPerDay, 3.922964, 1e-6);
    // Exactly the limit is one day; a level at or above the target none.
    EXPECT_EQ(Consumption::correction(Quantity::Alkalinity, 7.0, 8.0, Volume).days, 1);
    EXPECT_EQ(Consumption::correction(Quantity::Alkalinity, 8.5, 8.0, Volume).days, 0);
}

struct UnitCase {
    const char *name;
    ReadingUnit unit;
    double typed;
    double canonical;
    double tolerance;
};

// 1 dKH = 0.356650 meq/L (above); ppm as CaCO3 is meq/L x 100.0869 / 2 =
// 17.848 per dKH; 77 F is 25 C.
const UnitCase UnitCases[] = {
    {"MeqPerLitre", ReadingUnit::MeqPerLitre, 2.85320, 8.0, 1e-4},
    {"PpmCaCO3", ReadingUnit::PpmCaCO3, 142.784, 8.0, 1e-3},
    {"Fahrenheit", ReadingUnit::Fahrenheit, 77.0, 25.0, 1e-12},
    {"Dkh", ReadingUnit::Dkh, 8.0, 8.0, 0.0},
};

class ReadingUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(ReadingUnits, ConvertBothWays)
{
    const auto &row = GetParam();
    EXPECT_NEAR(toCanonical(row.unit, row.typed), row.canonical, row.tolerance);
    EXPECT_NEAR(fromCanonical(row.unit, row.canonical), row.typed, row.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadingUnits, ::testing::ValuesIn(UnitCases), CaseTable::Name());

TEST(ReadingUnits, SalinityAsGravityOrConductivityComesBack)
{
    for (ReadingUnit unit : {ReadingUnit::SpecificGravity, ReadingUnit::MilliSiemensPerCm}) {
        EXPECT_NEAR(toCanonical(unit, fromCanonical(unit, 35.0)), 35.0, 1e-6) << unitLabel(unit);
    }
}

TEST(Entries, AreRefusedInTheFutureOutOfRangeOrHalfDescribed)
{
    const std::int64_t now = Start + 14 * Day;
    EXPECT_TRUE(isValid(reading(Quantity::Alkalinity, 14, 8.0), now));
    EXPECT_FALSE(isValid(reading(Quantity::Alkalinity, 15, 8.0), now)) << "tomorrow";
    EXPECT_FALSE(isValid(reading(Quantity::Alkalinity, 14, 80.0), now)) << "a slipped digit";
    EXPECT_FALSE(isValid(reading(Quantity::Ph, 14, Unknown), now));
    EXPECT_FALSE(isValid(dose(Chemical::SodiumCarbonate, 1, 0.0), now));
    auto both = waterChange(1, 0.1, Unknown);
    both.volume = 0.02;
    EXPECT_FALSE(isValid(both, now)) << "a volume and a fraction at once";
    EXPECT_FALSE(isValid(waterChange(1, 1.5, Unknown), now));
    Entry note = reading(Quantity::Note, 1, Unknown);
    EXPECT_FALSE(isValid(note, now)) << "a note says something";
    note.note = "new skimmer";
    EXPECT_TRUE(isValid(note, now));
}

} // namespace
