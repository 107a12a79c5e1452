// Doses of the generic chemicals. Molar masses are summed by hand from the
// IUPAC 2021 atomic weights; the doses follow from them as a keeper's
// worksheet would work them out.

#include <cmath>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "core/Dosing.h"

namespace {

using CaseTable::PrintTo;

struct MolarMassCase {
    const char *name;
    double molarMass;
    double handSum; // g/mol
};

class MolarMasses : public ::testing::TestWithParam<MolarMassCase> {};

TEST_P(MolarMasses, AreTheSumsOfTheirAtoms)
{
    EXPECT_NEAR(GetParam().molarMass, GetParam().handSum, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Chemicals, MolarMasses,
    ::testing::Values(MolarMassCase{"Water", Dosing::MolarMass::Water, 18.01535},
                      MolarMassCase{"CalciumOxide", Dosing::MolarMass::CalciumOxide, 56.0774},
                      MolarMassCase{"SodiumBicarbonate", Dosing::MolarMass::SodiumBicarbonate, 84.00654428},
                      MolarMassCase{"SodiumCarbonate", Dosing::MolarMass::SodiumCarbonate, 105.98833856},
                      MolarMassCase{"CalciumChloride", Dosing::MolarMass::CalciumChloride, 110.981},
                      MolarMassCase{"CalciumChlorideDihydrate", Dosing::MolarMass::CalciumChlorideDihydrate,
                                    147.0117},
                      MolarMassCase{"MagnesiumChlorideHexahydrate",
                                    Dosing::MolarMass::MagnesiumChlorideHexahydrate, 203.3006},
                      MolarMassCase{"MagnesiumSulfateHeptahydrate",
                                    Dosing::MolarMass::MagnesiumSulfateHeptahydrate, 246.47805}),
    CaseTable::Name());

// 10 mg/L of CaO is 10 / 56.0774 mmol/L, two equivalents each.
TEST(Dosing, DkhAndMilliequivalents)
{
    EXPECT_NEAR(Dosing::meqPerLitreFromDkh(1.0), 0.356649916008945, 1e-14);
    EXPECT_NEAR(Dosing::meqPerLitreFromDkh(2.8), 2.8 * 0.356649916008945, 1e-14);
    EXPECT_NEAR(Dosing::dkhFromMeqPerLitre(1.0), 2.80387, 1e-12);
    EXPECT_NEAR(Dosing::dkhFromMeqPerLitre(0.5), 1.401935, 1e-12);
}

TEST(Dosing, OneDkhInOneHundredLitres)
{
    const Dosing::AlkalinityDose dose = Dosing::alkalinityDose(1.0, 0.1);
    EXPECT_NEAR(dose.sodiumBicarbonate, 2.996, 5e-4); // what keepers know
    EXPECT_NEAR(dose.sodiumBicarbonate, 2.99609269616637, 1e-12);
    // Carbonate brings two equivalents per mole: half the moles.
    EXPECT_NEAR(dose.sodiumCarbonate, 1.89003660226758, 1e-12);
}

TEST(Dosing, ThreeDkhInAQuarterCubicMetre)
{
    const Dosing::AlkalinityDose dose = Dosing::alkalinityDose(3.0, 0.25);
    EXPECT_NEAR(dose.sodiumBicarbonate, 22.4706952212478, 1e-11);
    EXPECT_NEAR(dose.sodiumCarbonate, 14.1752745170069, 1e-11);
}

// 20 mg/L in 100 L is 2 g of calcium; 50 mg/L is 5 g of magnesium.
TEST(Dosing, CalciumAndMagnesiumInOneHundredLitres)
{
    const Dosing::CalciumDose calcium = Dosing::calciumDose(20.0, 0.1);
    EXPECT_NEAR(calcium.chlorideDihydrate, 2.0 * 147.0117 / 40.078, 1e-12);
    EXPECT_NEAR(calcium.chlorideAnhydrous, 2.0 * 110.981 / 40.078, 1e-12);
    const Dosing::MagnesiumDose magnesium = Dosing::magnesiumDose(50.0, 0.1);
    EXPECT_NEAR(magnesium.chlorideHexahydrate, 5.0 * 203.3006 / 24.3055, 1e-12);
    EXPECT_NEAR(magnesium.sulfateHeptahydrate, 5.0 * 246.47805 / 24.3055, 1e-12);
}

TEST(Dosing, GenericSalts)
{
    // 2 meq/L in 50 L is 100 mmol of charge: 50 mmol of a two-equivalent
    // salt of 100 g/mol.
    EXPECT_NEAR(Dosing::alkalinitySalt(2.0, 0.05, 100.0, 2), 5.0, 1e-12);
    // 10 mg/L in 1 m^3 is 10 g of the element; the salt weighs 3 times more.
    EXPECT_NEAR(Dosing::elementSalt(10.0, 1.0, 120.0, 40.0), 30.0, 1e-12);
}

TEST(Dosing, NoRiseNoDose)
{
    EXPECT_EQ(Dosing::alkalinityDose(0.0, 0.2).sodiumCarbonate, 0.0);
    EXPECT_EQ(Dosing::calciumDose(0.0, 0.2).chlorideAnhydrous, 0.0);
    EXPECT_EQ(Dosing::magnesiumDose(0.0, 0.2).sulfateHeptahydrate, 0.0);
}

TEST(Dosing, CoveredRises)
{
    EXPECT_TRUE(Dosing::coversRise(0.0));
    EXPECT_TRUE(Dosing::coversRise(400.0));
    EXPECT_FALSE(Dosing::coversRise(-0.01));
    EXPECT_FALSE(Dosing::coversRise(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(Dosing::coversRise(std::numeric_limits<double>::quiet_NaN()));
}

} // namespace
