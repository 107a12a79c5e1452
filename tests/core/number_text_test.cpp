#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "CaseTable.h"
#include "core/NumberText.h"

namespace {

using CaseTable::PrintTo;

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::nan("");

// printf in the C locale, whatever the test's process locale is.
std::string CPrintf(const char *format, double value)
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const locale_t previous = uselocale(c);
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    uselocale(previous);
    freelocale(c);
    return buffer;
}

struct FormatCase {
    const char *name;
    double value;
    int decimals;
    const char *expected;
};

const FormatCase FixedCases[] = {
    {"SixDecimalsPadWithZeros", 0.00635, 6, "0.006350"},
    {"WholeNumberGetsDecimals", 21.0, 6, "21.000000"},
    {"NegativeKeepsItsSign", -1.0, 6, "-1.000000"},
    {"BelowHalfAMillionthIsZero", 0.0000004, 6, "0.000000"},
    {"ExactHalfRoundsToEven", 0.125, 2, "0.12"},
    {"BinaryValueBelowTheHalfRoundsDown", 2.675, 2, "2.67"},
    {"TinyNegativeShowsMinusZero", -0.001, 2, "-0.00"},
    {"LargeValueHasNoExponent", 1e21, 2, "1000000000000000000000.00"},
    {"Infinity", Inf, 2, "inf"},
    {"NegativeInfinity", -Inf, 6, "-inf"},
    {"NaN", NaN, 2, "nan"},
    {"NegativeNaNDropsItsSign", -NaN, 2, "nan"},
};

class FixedFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FixedFormat, PrintsAsPrintfWithAPoint)
{
    EXPECT_EQ(NumberText::fixed(GetParam().value, GetParam().decimals), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(NumberText, FixedFormat, ::testing::ValuesIn(FixedCases), CaseTable::Name());

// A value that rounds to zero loses its minus only when asked to, whichever
// of the two ways it is formatted (a large precision goes the long way).
TEST(NumberText, AnUnsignedZeroDropsTheMinusOfWhatRoundsToZero)
{
    const FormatCase cases[] = {
        {"NegativeZero", -0.0, 2, "0.00"},
        {"RoundsToZero", -0.004, 2, "0.00"},
        {"NoDecimals", -0.4, 0, "0"},
        {"LongWay", -1e-30, 20, "0.00000000000000000000"},
        {"RoundsAwayFromZero", -0.005001, 2, "-0.01"},
        {"LargeNegative", -1e12, 2, "-1000000000000.00"},
        {"NegativeInfinity", -Inf, 2, "-inf"},
    };
    for (const FormatCase &c : cases) {
        EXPECT_EQ(NumberText::fixed(c.value, c.decimals, NumberText::Zero::Unsigned), c.expected) << c.name;
        std::string out = "+";
        NumberText::appendFixed(out, c.value, c.decimals, NumberText::Zero::Unsigned);
        EXPECT_EQ(out, std::string("+") + c.expected) << c.name;
    }
    EXPECT_EQ(NumberText::fixed(-0.0, 2), "-0.00") << "printf's text stays the default";
}

// The report and the tank file rely on every finite value formatting as
// the C library would; random values over the whole range check the
// rounding of halves and the long integer parts together.
TEST(NumberText, FixedAndGeneralAgreeWithTheCLibraryOnRandomValues)
{
    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> exponent(-12.0, 22.0);
    for (int i = 0; i < 20000; ++i) {
        double value = std::pow(10.0, exponent(random)) * ((random() & 1) ? -1 : 1);
        if (i % 4 == 0) // decimal halves, which binary holds a little above or below
            value = std::round(value * 1000.0) / 1000.0;
        else if (i % 4 == 1) // odd multiples of 1/8 and 1/128 are exact halves at two and six decimals
            value = std::round(value * 1024.0) / 1024.0;
        ASSERT_EQ(NumberText::fixed(value, 2), CPrintf("%.2f", value)) << value;
        ASSERT_EQ(NumberText::fixed(value, 6), CPrintf("%.6f", value)) << value;
        ASSERT_EQ(NumberText::general(value, 15), CPrintf("%.15g", value)) << value;
    }
    for (const double edge :
         {DBL_MAX, 999999999.9999995, 1e9, -0.0, 0.0078125, 0.0234375, 4503599627370495.5})
        EXPECT_EQ(NumberText::fixed(edge, 6), CPrintf("%.6f", edge)) << edge;
    EXPECT_EQ(NumberText::fixed(DBL_TRUE_MIN, 2), "0.00");
}

TEST(NumberText, IntegerPrintsAsPercentI)
{
    EXPECT_EQ(NumberText::integer(0), "0");
    EXPECT_EQ(NumberText::integer(-7), "-7");
    EXPECT_EQ(NumberText::integer(INT_MIN), "-2147483648");
}

struct DoubleCase {
    const char *name;
    std::string text;
    double expected;
    std::size_t used;
};

const DoubleCase DoubleCases[] = {
    {"Exponent", "1e-3", 0.001, 4},
    {"PlusSign", "+1.5", 1.5, 4},
    {"NoIntegerPart", ".5", 0.5, 2},
    {"NoFraction", "5.", 5.0, 2},
    {"StopsAtLetters", "-.5e+2x", -50.0, 6},
    {"ExponentWithoutDigitsIsNotTaken", "1e", 1.0, 1},
    {"SignedExponentWithoutDigitsIsNotTaken", "1e+", 1.0, 1},
    {"CommaEndsTheNumber", "1,5", 1.0, 1},
    {"NoLeadingBlanksSkipped", " 1", 0.0, 0},
    {"LoneSign", "-", 0.0, 0},
    {"LonePoint", ".", 0.0, 0},
    {"Letters", "abc", 0.0, 0},
    {"InfinityIsNoNumber", "inf", 0.0, 0},
    {"NegativeInfinityIsNoNumber", "-infinity", 0.0, 0},
    {"NaNIsNoNumber", "nan", 0.0, 0},
    {"HexadecimalStopsAfterTheZero", "0x1p3", 0.0, 1},
    {"OverflowIsInfinity", "1e400", Inf, 5},
    {"NegativeOverflowIsMinusInfinity", "-999e306", -Inf, 8},
    {"LongIntegerOverflows", "1" + std::string(400, '0'), Inf, 401},
    {"HugeExponentOverflows", "1e99999999999999999999", Inf, 22},
    {"UnderflowIsZero", "1e-400", 0.0, 6},
    {"ManyLeadingZerosUnderflow", "0." + std::string(400, '0') + "1e-10", 0.0, 407},
    {"ManyDigitsScaledBackIntoRange", "0." + std::string(399, '0') + "1e400", 1.0, 406},
    {"ZeroWithAHugeExponent", "0e999999", 0.0, 8},
};

class LeadingDouble : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(LeadingDouble, TakesThePlainDecimalPrefix)
{
    const DoubleCase &c = GetParam();
    std::size_t used = 99;
    EXPECT_EQ(NumberText::parseLeadingDouble(c.text, &used), c.expected);
    EXPECT_EQ(used, c.used);
    EXPECT_EQ(NumberText::scanDecimal(c.text), c.used);
}

INSTANTIATE_TEST_SUITE_P(NumberText, LeadingDouble, ::testing::ValuesIn(DoubleCases), CaseTable::Name());

struct IntCase {
    const char *name;
    const char *text;
    int expected;
    std::size_t used;
};

const IntCase IntCases[] = {
    {"Plain", "7", 7, 1},
    {"FractionIsDropped", "2.9", 2, 1},
    {"TrailingLettersIgnored", "12abc", 12, 2},
    {"Negative", "-5", -5, 2},
    {"PlusSign", "+5", 5, 2},
    {"LargestInt", "2147483647", INT_MAX, 10},
    {"AboveRangeSaturates", "2147483648", INT_MAX, 10},
    {"SmallestInt", "-2147483648", INT_MIN, 11},
    {"BelowRangeSaturates", "-2147483649", INT_MIN, 11},
    {"FarAboveRangeSaturates", "99999999999999999999999", INT_MAX, 23},
    {"Letters", "abc", 0, 0},
    {"LoneSign", "-", 0, 0},
    {"NoLeadingBlanksSkipped", " 7", 0, 0},
};

class LeadingInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(LeadingInt, TakesSignAndDigits)
{
    const IntCase &c = GetParam();
    std::size_t used = 99;
    EXPECT_EQ(NumberText::parseLeadingInt(c.text, &used), c.expected);
    EXPECT_EQ(used, c.used);
}

INSTANTIATE_TEST_SUITE_P(NumberText, LeadingInt, ::testing::ValuesIn(IntCases), CaseTable::Name());

} // namespace
