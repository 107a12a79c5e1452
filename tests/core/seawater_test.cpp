// Sea-water properties against the published check values of the equation
// of state and of the practical salinity scale, the figures keepers know,
// and values worked out from the published formulas by hand (a separate
// evaluation of the same coefficients, not this code).

#include <cmath>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "core/Seawater.h"
#include "core/Tank.h"

namespace {

using CaseTable::PrintTo;

// The published tables give temperatures on IPTS-68; the functions take
// ITS-90.
double FromIpts68(double t68)
{
    return t68 / 1.00024;
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct DensityCase {
    const char *name;
    double salinity;
    double t68;
    double density; // kg/m^3, as tabled
};

class SeawaterDensity : public ::testing::TestWithParam<DensityCase> {};

TEST_P(SeawaterDensity, MatchesTheTableToItsFiveDecimals)
{
    const DensityCase &c = GetParam();
    EXPECT_NEAR(Seawater::density(c.salinity, FromIpts68(c.t68)), c.density, 5e-6);
}

INSTANTIATE_TEST_SUITE_P(CheckValues, SeawaterDensity,
                         ::testing::Values(DensityCase{"PureWaterCold", 0, 5, 999.96675},
                                           DensityCase{"PureWaterWarm", 0, 25, 997.04796},
                                           DensityCase{"SeaWaterCold", 35, 5, 1027.67547},
                                           DensityCase{"SeaWaterWarm", 35, 25, 1023.34306}),
                         CaseTable::Name());

TEST(Seawater, FreshWaterDensityIsTheDensityAtZeroSalinity)
{
    EXPECT_NEAR(Seawater::freshWaterDensity(FromIpts68(25)), 997.04796, 5e-6);
    EXPECT_NEAR(Seawater::freshWaterDensity(FromIpts68(5)), 999.96675, 5e-6);
}

// The reference temperature is ITS-90, as every temperature of the tank.
TEST(Seawater, DensityAtTheTanksTemperatureIsOnIts90)
{
    EXPECT_NEAR(Seawater::density(35, 25), 1023.34123484274, 1e-9);
}

TEST(Seawater, PracticalSalinityCheckValues)
{
    EXPECT_NEAR(Seawater::practicalSalinity(1.0, FromIpts68(15)), 35.000000, 5e-7);
    EXPECT_NEAR(Seawater::practicalSalinity(1.1651209, FromIpts68(20)), 36.7173, 5e-5);
}

// The inversion is checked against the same published values, so that a
// ratio that merely agrees with practicalSalinity() cannot pass.
TEST(Seawater, ConductivityRatioReproducesTheCheckValues)
{
    EXPECT_NEAR(Seawater::conductivityRatio(35.0, FromIpts68(15)), 1.0, 1e-8);
    // 36.7173 is tabled to four decimals; near it S rises by about 42 per
    // unit of ratio.
    EXPECT_NEAR(Seawater::conductivityRatio(36.7173, FromIpts68(20)), 1.1651209, 2e-6);
}

TEST(Seawater, WhatKeepersKnowAt35Ppt)
{
    EXPECT_NEAR(Seawater::specificGravity(35.0), 1.0264, 5e-5);
    EXPECT_NEAR(Seawater::conductivity(35.0), 53.07, 5e-3);
    EXPECT_NEAR(Seawater::salinityFromConductivity(53.07), 35.0, 5e-3);
    // 1.0264 is rounded to four decimals, which is 0.07 ppt.
    EXPECT_NEAR(Seawater::salinityFromSpecificGravity(1.0264), 35.0, 0.07);
}

struct LowSalinityCase {
    const char *name;
    double ratio;
    double celsius;
    double salinity; // the published extension, scaled to meet PSS-78 at 2
};

class LowSalinity : public ::testing::TestWithParam<LowSalinityCase> {};

TEST_P(LowSalinity, FollowsTheExtension)
{
    const LowSalinityCase &c = GetParam();
    EXPECT_NEAR(Seawater::practicalSalinity(c.ratio, c.celsius), c.salinity, 1e-12);
}

// PSS-78 alone gives 0.420986 for the first row.
INSTANTIATE_TEST_SUITE_P(
    BelowTwo, LowSalinity,
    ::testing::Values(LowSalinityCase{"BrackishAtReference", 0.02, 25.0, 0.420141888103304},
                      LowSalinityCase{"ColderThan15", 0.01, 5.0, 0.337931981606412},
                      LowSalinityCase{"At15WhereTheTemperatureTermVanishes", 0.05, FromIpts68(15),
                                      1.38093411583093},
                      LowSalinityCase{"PureWater", 0.0, 25.0, 0.0},
                      LowSalinityCase{"PurerThanDistilledReadsZeroNotBelow", 1e-5, 25.0, 0.0}),
    CaseTable::Name());

// Unscaled, the extension would leave a step of 1.5e-4 at 25 degrees
// Celsius.
TEST(Seawater, TheExtensionMeetsPss78AtTwo)
{
    for (double celsius : {-2.0, 5.0, 25.0, 40.0}) {
        SCOPED_TRACE(celsius);
        const double ratioAtTwo = Seawater::conductivityRatio(2.0, celsius);
        const double justBelow = ratioAtTwo * (1.0 - 1e-12);
        EXPECT_NEAR(Seawater::practicalSalinity(justBelow, celsius), 2.0, 1e-10);
        EXPECT_NEAR(Seawater::conductivityRatio(std::nextafter(2.0, 0.0), celsius), ratioAtTwo, 1e-15);
    }
}

struct RoundTripCase {
    const char *name;
    double salinity;
};

class SalinityRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Specific gravity moves by 7.6e-4 per ppt, so the ulp of a gravity near 1
// is 3e-13 ppt: that is full precision for the salinity it gives back.
TEST_P(SalinityRoundTrip, ThroughSpecificGravity)
{
    const double salinity = GetParam().salinity;
    const double gravity = Seawater::specificGravity(salinity);
    const double back = Seawater::salinityFromSpecificGravity(gravity);
    EXPECT_NEAR(back, salinity, 1e-12);
    EXPECT_NEAR(Seawater::specificGravity(back), gravity, 2.3e-16);
}

TEST_P(SalinityRoundTrip, ThroughConductivity)
{
    const double salinity = GetParam().salinity;
    const double conductivity = Seawater::conductivity(salinity);
    const double back = Seawater::salinityFromConductivity(conductivity);
    EXPECT_NEAR(back, salinity, 4e-15 * (salinity + 1.0));
    EXPECT_NEAR(Seawater::conductivity(back), conductivity, 4e-15 * conductivity);
}

TEST_P(SalinityRoundTrip, ThroughTheRatioAtOtherTemperatures)
{
    const double salinity = GetParam().salinity;
    for (double celsius : {-2.0, 10.0, 40.0}) {
        SCOPED_TRACE(celsius);
        const double ratio = Seawater::conductivityRatio(salinity, celsius);
        EXPECT_NEAR(Seawater::practicalSalinity(ratio, celsius), salinity, 4e-15 * (salinity + 1.0));
    }
}

INSTANTIATE_TEST_SUITE_P(Salinities, SalinityRoundTrip,
                         ::testing::Values(RoundTripCase{"Fresh", 0.0}, RoundTripCase{"Trace", 1e-6},
                                           RoundTripCase{"LowBrackish", 0.5},
                                           RoundTripCase{"JustBelowTheJoin", 1.999999},
                                           RoundTripCase{"AtTheJoin", 2.0}, RoundTripCase{"Brackish", 10.0},
                                           RoundTripCase{"Reef", 35.0}, RoundTripCase{"Highest", 42.0}),
                         CaseTable::Name());

TEST(Seawater, CoveredSalinitiesAndTemperatures)
{
    EXPECT_TRUE(Seawater::coversSalinity(0.0));
    EXPECT_TRUE(Seawater::coversSalinity(42.0));
    EXPECT_FALSE(Seawater::coversSalinity(-1e-12));
    EXPECT_FALSE(Seawater::coversSalinity(42.000001));
    EXPECT_FALSE(Seawater::coversSalinity(NaN));

    EXPECT_TRUE(Seawater::coversTemperature(-2.0));
    EXPECT_TRUE(Seawater::coversTemperature(40.0));
    EXPECT_FALSE(Seawater::coversTemperature(-2.000001));
    EXPECT_FALSE(Seawater::coversTemperature(40.000001));
    EXPECT_FALSE(Seawater::coversTemperature(45.0));
    EXPECT_FALSE(Seawater::coversTemperature(NaN));
}

// The ends are the gravity and the conductivity of salinities 0 and 42,
// worked out from the equations.
TEST(Seawater, RangesOfGravityAndConductivity)
{
    const Seawater::Range gravity = Seawater::specificGravityRange();
    EXPECT_EQ(gravity.low, 1.0);
    EXPECT_NEAR(gravity.high, 1.0316897677539305, 1e-15);
    const Seawater::Range conductivity = Seawater::conductivityRange();
    EXPECT_EQ(conductivity.low, 0.0);
    EXPECT_NEAR(conductivity.high, 62.3581343980123, 1e-11);

    EXPECT_EQ(Seawater::salinityFromSpecificGravity(gravity.low), 0.0);
    EXPECT_EQ(Seawater::salinityFromConductivity(conductivity.low), 0.0);
    const double topByGravity = Seawater::salinityFromSpecificGravity(gravity.high);
    const double topByConductivity = Seawater::salinityFromConductivity(conductivity.high);
    EXPECT_NEAR(topByGravity, 42.0, 1e-12);
    EXPECT_NEAR(topByConductivity, 42.0, 1e-12);
    EXPECT_TRUE(Seawater::coversSalinity(topByGravity));
    EXPECT_TRUE(Seawater::coversSalinity(topByConductivity));
}

TEST(Seawater, InversionsRefuseWhatLiesOutsideTheirRanges)
{
    const Seawater::Range gravity = Seawater::specificGravityRange();
    EXPECT_TRUE(std::isnan(Seawater::salinityFromSpecificGravity(std::nextafter(gravity.low, 0.0))));
    EXPECT_TRUE(std::isnan(Seawater::salinityFromSpecificGravity(gravity.high + 1e-9)));
    EXPECT_TRUE(std::isnan(Seawater::salinityFromSpecificGravity(NaN)));
    const Seawater::Range conductivity = Seawater::conductivityRange();
    EXPECT_TRUE(std::isnan(Seawater::salinityFromConductivity(-1e-9)));
    EXPECT_TRUE(std::isnan(Seawater::salinityFromConductivity(conductivity.high + 1e-9)));
    EXPECT_TRUE(std::isnan(Seawater::conductivityRatio(42.5, 25.0)));
    EXPECT_TRUE(std::isnan(Seawater::conductivityRatio(-0.1, 25.0)));
    EXPECT_TRUE(std::isnan(Seawater::conductivity(43.0)));
}

TEST(Seawater, ReferenceSalinityAndDrySalt)
{
    EXPECT_NEAR(Seawater::referenceSalinity(35.0), 35.16504, 1e-12);
    EXPECT_NEAR(Seawater::referenceSalinity(10.0), 10.0 * 35.16504 / 35.0, 1e-12);
    // 35.16504 g/kg of water at 1023.34123 kg/m^3.
    EXPECT_NEAR(Seawater::drySaltMass(35.0, 25.0, 1.0), 35.9858354568944, 1e-10);
    EXPECT_NEAR(Seawater::drySaltMass(35.0, 25.0, 0.2), 0.2 * 35.9858354568944, 1e-10);
    EXPECT_EQ(Seawater::drySaltMass(0.0, 25.0, 1.0), 0.0);
}

// From 36 to 35 ppt in 1 m^3 at 25 degrees Celsius, with the densities
// 1024.09721, 1023.34123 and 997.04642 kg/m^3 of the equation.
TEST(Seawater, DilutionFromAHighSalinity)
{
    const Seawater::Dilution dilution = Seawater::dilute(36.0, 35.0, 25.0, 1.0);
    EXPECT_TRUE(dilution.needed);
    EXPECT_NEAR(dilution.replaceVolume, 0.0284954630842161, 1e-13);
    ASSERT_TRUE(dilution.addVolume);
    EXPECT_NEAR(*dilution.addVolume, 0.0293465979228591, 1e-13);
}

// Whichever way, the salt that stays is the salt the target holds.
TEST(Seawater, DilutionConservesTheSalt)
{
    const double volume = 0.4;
    const double celsius = 18.0;
    const Seawater::Dilution dilution = Seawater::dilute(40.0, 30.0, celsius, volume);
    const double saltNow = 40.0 * Seawater::density(40.0, celsius);
    const double saltWanted = 30.0 * Seawater::density(30.0, celsius) * volume;
    EXPECT_NEAR(saltNow * (volume - dilution.replaceVolume), saltWanted, 1e-9);
    ASSERT_TRUE(dilution.addVolume);
    const double massAfter = Seawater::density(40.0, celsius) * volume +
                             *dilution.addVolume * Seawater::freshWaterDensity(celsius);
    EXPECT_NEAR(saltNow * volume / massAfter, 30.0, 1e-12);
}

TEST(Seawater, NoDilutionWhenNotAboveTheTarget)
{
    for (double measured : {34.0, 35.0}) {
        SCOPED_TRACE(measured);
        const Seawater::Dilution dilution = Seawater::dilute(measured, 35.0, 25.0, 1.0);
        EXPECT_FALSE(dilution.needed);
        EXPECT_EQ(dilution.replaceVolume, 0.0);
        EXPECT_FALSE(dilution.addVolume);
    }
}

// Fresh water added never reaches 0 ppt; replacing all of it does.
TEST(Seawater, DilutionToFreshWaterReplacesAll)
{
    const Seawater::Dilution dilution = Seawater::dilute(5.0, 0.0, 25.0, 0.3);
    EXPECT_TRUE(dilution.needed);
    EXPECT_DOUBLE_EQ(dilution.replaceVolume, 0.3);
    EXPECT_FALSE(dilution.addVolume);
}

TEST(Seawater, UsualSalinityOfEachWaterType)
{
    EXPECT_EQ(Seawater::usualSalinity(WaterType::Fresh), 0.0);
    EXPECT_EQ(Seawater::usualSalinity(WaterType::Brackish), 10.0);
    EXPECT_EQ(Seawater::usualSalinity(WaterType::Salt), 35.0);
    EXPECT_EQ(Seawater::usualSalinity(WaterType{7}), 0.0);
}

} // namespace
