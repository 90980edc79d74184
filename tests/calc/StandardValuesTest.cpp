#include <cfloat>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Calculations.h"
#include "ProgramState.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

TEST(StandardSeries, EachSeriesIsEverySecondValueOfTheNext)
{
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(E6[i], E12[2 * i]) << i;
    }
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(E12[i], E24[2 * i]) << i;
    }
    for (int i = 0; i < 48; ++i) {
        EXPECT_EQ(E48[i], E96[2 * i]) << i;
    }
}

TEST(StandardSeries, ThreeDigitSeriesAreTheRoundedGeometricSteps)
{
    // E48 and E96 are 100 × 10^(i/n) rounded to three digits, with no exception.
    for (int i = 0; i < 96; ++i) {
        EXPECT_EQ(E96[i], std::lround(100.0 * std::pow(10.0, i / 96.0))) << i;
    }
    for (int i = 1; i < 24; ++i) {
        EXPECT_LT(E24[i - 1], E24[i]) << i;
    }
}

struct Bracket
{
    const char* what;
    double series, target, below, above;
};

void ExpectBrackets(const Bracket* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Bracket& c = cases[i];
        SCOPED_TRACE(c.what);
        Series = c.series;
        StdTarget = c.target;
        FindStandardValues();
        EXPECT_EQ(StdBelow, c.below);
        EXPECT_EQ(StdAbove, c.above);
    }
}

TEST(FindStandardValues, BracketsAtDecadeBoundariesAndStandardValues)
{
    const Bracket cases[] = {
        {"E12 inside a decade", 12, 25.3303e-6, 22e-6, 27e-6},
        {"E6 across its widest step", 6, 7.9, 6.8, 10},
        {"E24 just above 91", 24, 9.2e3, 9.1e3, 10e3},
        {"E48 between 953 and 1000", 48, 0.0099, 0.00953, 0.01},
        {"E12 just below a power of ten at six digits", 12, 9.99999e-7, 8.2e-7, 1e-6},
        {"E12 a power of ten", 12, 1e-6, 1e-6, 1e-6},
        {"E12 just above a power of ten at six digits", 12, 1.00001e-6, 1e-6, 1.2e-6},
        {"E96 just below 1000 at six digits", 96, 999.999, 976, 1000},
        {"E24 exactly standard", 24, 4.3e-9, 4.3e-9, 4.3e-9},
        {"E96 exactly standard", 96, 5.49e12, 5.49e12, 5.49e12},
    };
    ExpectBrackets(cases, std::size(cases));
}

// A target whose read-out shows a series value, rounded to six significant digits as
// the read-out rounds its mantissa, has that value below and above; one that reads a
// unit of the sixth digit away is bracketed as it is.
TEST(FindStandardValues, ATargetThatReadsAsASeriesValueIsThatValue)
{
    const Bracket cases[] = {
        {"E12 a step below a power of ten", 12, std::nextafter(1e-6, 0.0), 1e-6, 1e-6},
        {"E12 a step above a power of ten", 12, std::nextafter(1e-6, 1.0), 1e-6, 1e-6},
        // 999.9996 nF reads 1 µF once its mantissa carries into the next prefix.
        {"E12 999.9996 nF, read as 1 µF", 12, 9.999996e-7, 1e-6, 1e-6},
        {"E12 999.9994 nF, read as 999.999 nF", 12, 9.999994e-7, 8.2e-7, 1e-6},
        {"E12 1.000004 µF, read as 1 µF", 12, 1.000004e-6, 1e-6, 1e-6},
        {"E12 1.000006 µF, read as 1.00001 µF", 12, 1.000006e-6, 1e-6, 1.2e-6},
        {"E6 68.00004 nH, read as 68 nH", 6, 68.00004e-9, 68e-9, 68e-9},
        {"E96 a step below 1000", 96, std::nextafter(1000.0, 0.0), 1000, 1000},
        {"E96 976.0004, read as 976", 96, 976.0004, 976, 976},
        // 22e-9 is not 22 × 1e-9 in doubles, but both read 22 nF.
        {"E12 the product one step off", 12, 22.0 * 1e-9, 22e-9, 22e-9},
        {"E96 a step below 1e-300", 96, std::nextafter(1e-300, 0.0), 1e-300, 1e-300},
        {"E96 a step above 1e300", 96, std::nextafter(1e300, inf), 1e300, 1e300},
    };
    ASSERT_NE(22.0 * 1e-9, 22e-9);
    ExpectBrackets(cases, std::size(cases));
}

TEST(FindStandardValues, BracketsAtTheEndsOfTheDoubles)
{
    const double tiny = std::numeric_limits<double>::denorm_min();
    const Bracket cases[] = {
        {"E96 1e-300", 96, 1e-300, 1e-300, 1e-300},
        {"E96 below 1e-300", 96, 9.99999e-301, 9.76e-301, 1e-300},
        {"E96 above 1e-300", 96, 1.00001e-300, 1e-300, 1.02e-300},
        {"E96 1e300", 96, 1e300, 1e300, 1e300},
        {"E96 below 1e300", 96, 9.99999e299, 9.76e299, 1e300},
        {"E96 above 1e300", 96, 1.00001e300, 1e300, 1.02e300},
        // Subnormal values are read as the nearest subnormal double.
        {"E12 above a subnormal power of ten", 12, std::nextafter(1e-320, 1.0), 1e-320, 1.2e-320},
        {"E12 the smallest double, which 4.7e-324 rounds to", 12, tiny, tiny, tiny},
        {"E6 the largest double", 6, DBL_MAX, 1.5e308, inf},
        {"E96 the largest double", 96, DBL_MAX, 1.78e308, inf},
    };
    ASSERT_EQ(4.7e-324, tiny);
    ExpectBrackets(cases, std::size(cases));
}

TEST(FindStandardValues, NoBracketForTargetsThatAreNotPositiveAndFinite)
{
    for (double target : {0.0, -0.0, -22e-6, inf, -inf, std::nan("")}) {
        Series = 12;
        StdTarget = target;
        StdBelow = StdAbove = 1.0;
        FindStandardValues();
        EXPECT_TRUE(std::isnan(StdBelow)) << target;
        EXPECT_TRUE(std::isnan(StdAbove)) << target;
    }
}

} // namespace
