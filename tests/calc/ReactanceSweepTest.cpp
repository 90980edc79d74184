#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Calculations.h"
#include "ExampleCircuit.h"
#include "PaintPlotRecorder.h"
#include "ProgramState.h"

namespace {

class ReactanceSweep : public ::testing::Test
{
  protected:
    void SetUp() override { PaintPlotCalls().clear(); }

    static void CalculateExample()
    {
        EnterExampleCircuit();
        CalculateCircuit();
    }

    static int NearestIndex(double frequency)
    {
        return static_cast<int>(std::min_element(std::begin(f), std::end(f),
                                                 [&](double a, double b) {
                                                     return std::abs(a - frequency) <
                                                            std::abs(b - frequency);
                                                 }) -
                                std::begin(f));
    }
};

TEST_F(ReactanceSweep, ExampleSpansTheDecadeOfResonanceAndTheOneBelow)
{
    CalculateExample();
    CalculateChart();

    EXPECT_EQ(freqmult, 3);
    EXPECT_EQ(fMin, 100);
    EXPECT_EQ(fMax, 10000);
    EXPECT_NEAR(k3, 217.1472409516, 1e-10);
    EXPECT_EQ(k3, 1000 / std::log(100.0));
    EXPECT_EQ(f[0], 100);
    EXPECT_NEAR(f[1], 100.4615790, 1e-7);
    EXPECT_NEAR(f[500], 1000, 1e-9);
    EXPECT_NEAR(f[999], 9954.0541735, 1e-7);
    EXPECT_LT(f[999], fMax);
    EXPECT_NEAR(XCc[0], 1591.55077524, 1e-8);
    EXPECT_NEAR(XLc[999], 62.5431141, 1e-7);
    EXPECT_EQ(NearestIndex(FRes), 851);
    EXPECT_NEAR(f[851], 5035.006, 1e-3);
    for (int i = 1; i < kSweepPoints; ++i) {
        ASSERT_GT(f[i], f[i - 1]) << i;
    }
}

TEST_F(ReactanceSweep, ResonanceAtAPowerOfTenStartsItsOwnDecade)
{
    FRes = 1000;
    L = 0.001;
    C = 1e-6;
    CalculateChart();
    EXPECT_EQ(fMin, 100);
    EXPECT_EQ(fMax, 10000);
    EXPECT_EQ(NearestIndex(1000), 500);
    EXPECT_NEAR(f[500], 1000, 1e-9);
}

TEST_F(ReactanceSweep, RepeatedSweepGivesIdenticalArrays)
{
    CalculateExample();
    CalculateChart();
    CalculateChart();
    ASSERT_EQ(PaintPlotCalls().size(), 2u);
    const auto& a = PaintPlotCalls()[0];
    const auto& b = PaintPlotCalls()[1];
    EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a));
}

TEST_F(ReactanceSweep, PaintPlotIsCalledOnceWithAllFourArraysFilled)
{
    CalculateExample();
    std::fill(std::begin(f), std::end(f), -1.0);
    std::fill(std::begin(Omc), std::end(Omc), -1.0);
    std::fill(std::begin(XLc), std::end(XLc), -1.0);
    std::fill(std::begin(XCc), std::end(XCc), -1.0);
    CalculateChart();

    ASSERT_EQ(PaintPlotCalls().size(), 1u);
    const auto& seen = PaintPlotCalls()[0];
    for (int i = 0; i < kSweepPoints; ++i) {
        ASSERT_EQ(seen.f[i], f[i]) << i;
        ASSERT_EQ(seen.Omc[i], Omc[i]) << i;
        ASSERT_EQ(seen.XLc[i], XLc[i]) << i;
        ASSERT_EQ(seen.XCc[i], XCc[i]) << i;
        ASSERT_GT(seen.XCc[i], 0.0) << i;
    }
}

TEST_F(ReactanceSweep, NonFiniteResonanceCompletesAndStillPaints)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double fres, l, c;
    };
    const Case cases[] = {
        {inf, 0.0, 1e-6},             // zero inductance
        {inf, 0.001, 0.0},            // zero capacitance
        {std::nan(""), 0.001, -1e-6}, // negative capacitance
    };
    for (const auto& c : cases) {
        PaintPlotCalls().clear();
        FRes = c.fres;
        L = c.l;
        C = c.c;
        CalculateChart();
        EXPECT_EQ(PaintPlotCalls().size(), 1u);
        EXPECT_FALSE(std::isfinite(k3));
        EXPECT_FALSE(std::isfinite(f[0]));
        EXPECT_FALSE(std::isfinite(f[999]));
    }
}

// |Z| of the series circuit, worked in 40-digit decimal arithmetic from the
// same 2π constant, at the first and last points of a 100 Hz to 10 kHz sweep
// (FRes 1000), and at 60 digits for a sweep whose reactances squared are past the
// doubles.
struct ImpedanceCase
{
    const char* name;
    double r, l, c, fRes;
    int index;
    double z;
};

// The resonance of 1e300 H with 250 pF; the sweep takes only its decade.
constexpr double kHugeCircuitFRes = 1.0066e-146;

const ImpedanceCase kImpedanceCases[] = {
    {"OneOhmFirstPoint", 1.0, 1e-3, 1e-6, 1000, 0, 1590.9227715274253533},
    {"NoResistanceIsTheReactanceDifference", 0.0, 1e-3, 1e-6, 1000, 0, 1590.9224572443826215},
    {"NegativeResistanceCountsAsItsSize", -3.0, 1e-3, 1e-6, 1000, 0, 1590.9252857895321196},
    {"PositiveResistanceOfThatSize", 3.0, 1e-3, 1e-6, 1000, 0, 1590.9252857895321196},
    {"NegativeInductanceAddsToTheCapacitive", 1.0, -1e-3, 1e-6, 1000, 0, 1592.1794072793758032},
    {"NegativeCapacitanceAddsToTheInductive", 0.5, 1e-3, -1e-6, 1000, 0, 1592.1791717531367237},
    {"ResistanceDominates", 1e6, 1e-3, 1e-6, 1000, 0, 1000001.2655163317165},
    {"OneOhmLastPoint", 1.0, 1e-3, 1e-6, 1000, 999, 46.564882647444329600},
    {"NoResistanceLastPoint", 0.0, 1e-3, 1e-6, 1000, 999, 46.554143703544392848},
    {"HugeReactancesFirstPoint", 1.0, 1e300, 250e-12, kHugeCircuitFRes, 0,
     6.3033713009775300864e+155},
    {"HugeReactancesQuarterWay", 1.0, 1e300, 250e-12, kHugeCircuitFRes, 250,
     1.8144785871434228721e+155},
    {"HugeReactancesLastPoint", 1.0, 1e300, 250e-12, kHugeCircuitFRes, 999,
     6.1903555286011543965e+155},
};

class SweepImpedance : public ::testing::TestWithParam<ImpedanceCase>
{
};

TEST_P(SweepImpedance, IsTheSeriesCircuitsMagnitude)
{
    const ImpedanceCase& c = GetParam();
    FRes = c.fRes;
    R = c.r;
    L = c.l;
    C = c.c;
    CalculateChart();
    EXPECT_NEAR(ZSc[c.index], c.z, c.z * 1e-13);
}

INSTANTIATE_TEST_SUITE_P(Circuits, SweepImpedance, ::testing::ValuesIn(kImpedanceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With 1e300 H and 250 pF both reactances are near 1e155 Ω across the sweep, so their
// difference squared is past the doubles while |Z| itself is not.
TEST_F(ReactanceSweep, ImpedanceIsFiniteWhereTheReactanceSquaredIsNot)
{
    FRes = kHugeCircuitFRes;
    R = 1;
    L = 1e300;
    C = 250e-12;
    CalculateChart();
    for (int i = 0; i < kSweepPoints; ++i) {
        ASSERT_TRUE(std::isfinite(ZSc[i])) << "point " << i;
        ASSERT_GE(ZSc[i], std::abs(XLc[i] - XCc[i])) << "point " << i;
    }
}

TEST_F(ReactanceSweep, ImpedanceIsInfiniteWithoutCapacitanceAndUndefinedWithoutASweep)
{
    FRes = 1000;
    R = 1;
    L = 1e-3;
    C = 0;
    CalculateChart();
    EXPECT_EQ(ZSc[0], std::numeric_limits<double>::infinity());
    EXPECT_EQ(ZSc[999], std::numeric_limits<double>::infinity());

    FRes = std::numeric_limits<double>::infinity();
    C = 1e-6;
    CalculateChart();
    EXPECT_TRUE(std::isnan(ZSc[0]));
    EXPECT_TRUE(std::isnan(ZSc[999]));
}

TEST_F(ReactanceSweep, ImpedanceAtEveryPointIsHandedToThePlot)
{
    CalculateExample();
    std::fill(std::begin(ZSc), std::end(ZSc), -1.0);
    CalculateChart();
    ASSERT_EQ(PaintPlotCalls().size(), 1u);
    const auto& seen = PaintPlotCalls()[0];
    for (int i = 0; i < kSweepPoints; ++i) {
        ASSERT_EQ(seen.ZSc[i], ZSc[i]) << i;
        // Never below the resistance, which is all that is left at resonance.
        ASSERT_GE(seen.ZSc[i], R) << i;
    }
    // The dip sits at the point nearest resonance: only 1 Ω and what is left
    // of the reactances there.
    const auto lowest = std::min_element(seen.ZSc.begin(), seen.ZSc.end()) - seen.ZSc.begin();
    EXPECT_EQ(lowest, NearestIndex(FRes));
    EXPECT_LT(seen.ZSc[static_cast<std::size_t>(lowest)], 1.001);
}

} // namespace
