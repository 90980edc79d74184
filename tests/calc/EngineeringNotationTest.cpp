#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Calculations.h"
#include "ProgramState.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct NotationCase
{
    double x;
    double powVal, powIndex, numVal;
};

// Exact comparison, with NaN equal to NaN and -0 told apart from +0.
void ExpectSameDouble(double expected, double actual, const char* what, double x)
{
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << " of " << x << " is " << actual;
    } else {
        EXPECT_EQ(expected, actual) << what << " of " << x;
        EXPECT_EQ(std::signbit(expected), std::signbit(actual)) << what << " of " << x;
    }
}

TEST(CalcPowIndex, SplitsIntoMantissaAndPowerOfThousand)
{
    const NotationCase cases[] = {
        {1500, 3, 1, 1.5},
        {999.9, 2, 0, 999.9},
        {1.0, 0, 0, 1.0},
        {1000.0, 3, 1, 1.0},
        {1e6, 6, 2, 1.0},
        {1e-12, -12, -4, 1.0},
        {1e-15, -15, -5, 1.0},
        // Just below a power of 1000 the logarithm rounds up: next index, mantissa below 1.
        {999.9999999999999, 3, 1, 0.9999999999999999},
        {999.999, 2, 0, 999.999},
        // Below 1 the floor gives a negative index and a mantissa of at least 1.
        {0.5, -1, -1, 500},
        {0.0005, -4, -2, 500.00000000000006},
        {0.001, -3, -1, 1.0},
        {5e-300, -300, -100, 5.0},
        {2.5e300, 300, 100, 2.5},
        // Below 1e-306 the power of ten is subnormal or zero, so x and the divisor are
        // both lifted by 1e300; each row's mantissa was worked in exact rationals, rounding
        // to the nearest double after every step. 5e-324 is 2^-1074: x·1e300 rounds to
        // 4.94065645841246570e-24, the double 1e-24 is 0.999999999999999924e-24.
        {5e-324, -324, -108, 4.940656458412466},
        // 13·2^-1074, lifted 64.2285339593620571e-24, over the same 1e-24.
        {6.4e-323, -323, -108, 64.22853395936207},
        // 636·2^-1074, lifted 3.14225750755032827e-21 over 0.999999999999999908e-21; the
        // subnormal 1e-321 alone gave 3.1485148514851486.
        {3.14e-321, -321, -107, 3.1422575075503287},
        // The double 1e-307 is 9.99999999999999909e-308, but its logarithm rounds to -307:
        // lifted 99.9999999999999955e-9 over 1.00000000000000006e-9 (1e-309
        // alone: 99.9999999999998).
        {1e-307, -307, -103, 99.99999999999999},
        // The smallest normal double: lifted 22.2507385850720150e-9 over the same 1e-9
        // (alone: 22.25073858507197).
        {2.2250738585072014e-308, -308, -103, 22.250738585072014},
        // Just above the lift 1e-306 is divided by the normal double 1e-306 as before.
        {1e-306, -306, -102, 1.0},
        // Not finite: IEEE arithmetic carries through.
        {0.0, -inf, -inf, nan},
        {-0.0, -inf, -inf, nan},
        {-5.0, nan, nan, nan},
        {nan, nan, nan, nan},
        {inf, inf, inf, nan},
    };
    for (const auto& c : cases) {
        CalcPowIndex(c.x);
        ExpectSameDouble(c.powVal, PowVal, "PowVal", c.x);
        ExpectSameDouble(c.powIndex, PowIndex, "PowIndex", c.x);
        ExpectSameDouble(c.numVal, NumVal, "NumVal", c.x);
    }
}

TEST(CalcPowIndex, EachCallOverwritesAllThreeOutputs)
{
    CalcPowIndex(0.0);
    CalcPowIndex(2000.0);
    EXPECT_EQ(PowVal, 3);
    EXPECT_EQ(PowIndex, 1);
    EXPECT_EQ(NumVal, 2.0);
}

} // namespace
