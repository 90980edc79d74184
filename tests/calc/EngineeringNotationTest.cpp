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
