#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Calculations.h"
#include "ProgramState.h"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The choices go back to the calculator's after each test.
class StandardPairs : public ::testing::Test
{
  protected:
    void TearDown() override
    {
        SolveFrom = 0;
        Series = 12;
    }
};

// Every value of the series from a thousandth of the target to a thousand times it,
// each read from its decimal text.
std::vector<double> SeriesValuesAround(double series, double target)
{
    const int* mantissas = series == 6    ? E6
                           : series == 12 ? E12
                           : series == 24 ? E24
                           : series == 48 ? E48
                                          : E96;
    const int count = static_cast<int>(series);
    const int digits = series < 48 ? 2 : 3;
    std::vector<double> values;
    const int decade = static_cast<int>(std::floor(std::log10(target)));
    for (int exponent = decade - 5; exponent <= decade + 5; ++exponent) {
        for (int k = 0; k < count; ++k) {
            char text[32];
            std::snprintf(text, sizeof text, "%de%d", mantissas[k], exponent - (digits - 1));
            const double v = std::strtod(text, nullptr);
            if (v > 0.0 && v <= std::numeric_limits<double>::max() && v >= target / 1000.0 &&
                v <= target * 1000.0) {
                values.push_back(v);
            }
        }
    }
    return values;
}

// The least distance from the target of any pair of those values, a pair that adds or
// one whose reciprocals add, tried one by one.
double BruteForceOff(double series, double target, bool reciprocal)
{
    const std::vector<double> values = SeriesValuesAround(series, target);
    double best = std::numeric_limits<double>::infinity();
    for (double a : values) {
        for (double b : values) {
            const double v = reciprocal ? 1.0 / (1.0 / a + 1.0 / b) : a + b;
            best = std::min(best, std::abs(v - target));
        }
    }
    return best;
}

bool IsSeriesValue(double series, double target, double v)
{
    const std::vector<double> values = SeriesValuesAround(series, target);
    return std::find(values.begin(), values.end(), v) != values.end();
}

// The pair found is a pair of series values that makes the value it says, and no pair of
// the series within three decades comes nearer the target than it, but by the rounding
// of the two ways of working a pair in parallel.
void ExpectBestPair(double series, double target, double a, double b, double value, bool reciprocal,
                    const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_TRUE(IsSeriesValue(series, target, a)) << a;
    ASSERT_TRUE(IsSeriesValue(series, target, b)) << b;
    EXPECT_LE(a, b);
    EXPECT_NEAR(value, reciprocal ? 1.0 / (1.0 / a + 1.0 / b) : a + b, 4e-16 * value);
    EXPECT_LE(std::abs(value - target), BruteForceOff(series, target, reciprocal) + 8e-16 * target);
}

TEST_F(StandardPairs, EachPairIsTheBestOfEveryPairWithinThreeDecades)
{
    // Targets one after another in the same decade, and in decades far apart.
    const double targets[] = {23.5e-6, 7.5e-3,          1e-9,        4.7e-9, 9.9e-9,
                              3.3e-12, 0.0253303387018, 1.2345e-300, 6.7e300};
    for (double series : {6.0, 12.0, 24.0, 48.0, 96.0}) {
        for (double target : targets) {
            SCOPED_TRACE(::testing::Message() << "E" << series << ", " << target);
            Series = series;
            SolveFrom = 0;
            CRes = target;
            LRes = target * 0.7;
            FindStandardPairs();
            ExpectBestPair(series, CRes, CParA, CParB, CPar, false, "C in parallel");
            ExpectBestPair(series, CRes, CSerA, CSerB, CSer, true, "C in series");
            ExpectBestPair(series, LRes, LParA, LParB, LPar, true, "L in parallel");
            ExpectBestPair(series, LRes, LSerA, LSerB, LSer, false, "L in series");
        }
    }
}

// 23.5 µF is no E12 value (22 µF is 7 % off it, 27 µF 15 %), but 22 µF with 1.5 µF in
// parallel makes it, and 47 µF with 47 µF in series.
TEST_F(StandardPairs, TwoPartsMakeWhatNoOneValueDoes)
{
    Series = 12;
    RVal = 1;
    // This L resonates with 23.5 µF at 1 kHz.
    LVal = 1.0 / (std::pow(kTwoPi * 1000.0, 2) * 23.5e-6);
    CVal = 23.5e-6;
    FVal = 1000;
    RMult = LMult = CMult = FMult = 1.0;
    CalculateCircuit();
    CalculateDesign();
    ASSERT_NEAR(CRes, 23.5e-6, 1e-20);
    EXPECT_EQ(CParB, 22e-6);
    EXPECT_EQ(CParA, 1.5e-6);
    EXPECT_EQ(CSerA, 47e-6);
    EXPECT_EQ(CSerB, 47e-6);
    EXPECT_NEAR(FResCPar, 1000, 1e-9);
    EXPECT_NEAR(FResCSer, 1000, 1e-9);
    EXPECT_NEAR(ErrCPar, 0.0, 1e-10);
    EXPECT_NEAR(ErrCSer, 0.0, 1e-10);
    // Each pair's frequency is with the calculator's other part.
    EXPECT_NEAR(FResLPar, 1.0 / (kTwoPi * std::sqrt(LPar * C)), 1e-12 * FResLPar);
    EXPECT_NEAR(ErrLSer, (FResLSer - F) / F * 100.0, 1e-12);
}

// Solving, the parts found are the ones hit, and each resonates with the other one.
TEST_F(StandardPairs, SolvedPartsAreTheOnesHit)
{
    Series = 24;
    RVal = 1;
    LVal = 1e-3;
    CVal = 1e-6;
    FVal = 455e3;
    RMult = LMult = CMult = FMult = 1.0;
    CalculateCircuit();
    SolveFrom = 1;
    Z0Want = 1e3;
    CalculateDesign();
    ASSERT_TRUE(std::isfinite(CSolve));
    EXPECT_LE(CStdLo, CSolve);
    EXPECT_GE(CStdHi, CSolve);
    EXPECT_LE(LStdLo, LSolve);
    EXPECT_GE(LStdHi, LSolve);
    ExpectBestPair(24, CSolve, CParA, CParB, CPar, false, "C in parallel");
    ExpectBestPair(24, LSolve, LSerA, LSerB, LSer, false, "L in series");
    EXPECT_NEAR(FResCPar, 1.0 / (kTwoPi * std::sqrt(LSolve * CPar)), 1e-12 * FResCPar);
    EXPECT_LT(std::abs(ErrCPar), 1.0);
    EXPECT_LT(std::abs(ErrLSer), 1.0);
}

TEST_F(StandardPairs, NoTargetOrNoSeriesGivesNoPair)
{
    struct Case
    {
        const char* what;
        double series, target;
    };
    const Case cases[] = {
        {"zero", 12, 0.0},      {"negative", 12, -1e-6}, {"infinite", 12, HUGE_VAL},
        {"undefined", 12, nan}, {"no series", 7, 1e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Series = c.series;
        CRes = LRes = c.target;
        FindStandardPairs();
        for (double v :
             {CParA, CParB, CPar, CSerA, CSerB, CSer, LParA, LParB, LPar, LSerA, LSerB, LSer}) {
            EXPECT_TRUE(std::isnan(v)) << v;
        }
    }
}

} // namespace
