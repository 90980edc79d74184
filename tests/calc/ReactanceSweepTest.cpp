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

// A sweep of a span the chart has in view, for a circuit entered as the
// calculator enters it, with the design that gives its half-power frequencies.
struct SpanCase
{
    const char* name;
    double r, l, c; // ohms, henries, farads
    double lo, hi;  // the span, hertz
    // Which of resonance and the half-power frequencies lie inside the span.
    bool res, low, high;
};

void PrintTo(const SpanCase& c, std::ostream* out)
{
    *out << c.name;
}

const SpanCase kSpanCases[] = {
    // 9.98628 kHz, on the right edge of its first sweep, seen beyond it.
    {"BeyondTheFirstSweepsEnd", 10, 1e-3, 254e-9, 3000, 30000, true, true, true},
    // Q ≈ 1.9 million: the half-power band is narrower than a step, so the
    // three frequencies take three neighbouring points.
    {"ABandNarrowerThanAStep", 1e-3, 680e-6, 180e-12, 100e3, 1e6, true, true, true},
    {"ZoomedIntoThatBand", 1e-3, 680e-6, 180e-12, 454914.3, 454914.7, true, true, true},
    {"ThatBandsUpperHalf", 1e-3, 680e-6, 180e-12, 454914.52, 454914.7, false, false, true},
    {"FarFromResonance", 1, 1e-3, 1e-6, 1e-3, 1e-2, false, false, false},
    {"ABroadBand", 100, 1e-3, 1e-6, 1e3, 3e4, true, true, true},
    {"TwentyDecades", 1, 1e-3, 1e-6, 1e-6, 1e14, true, true, true},
};

class SpanSweep : public ::testing::TestWithParam<SpanCase>
{
  protected:
    void SetUp() override
    {
        const SpanCase& c = GetParam();
        RVal = c.r;
        LVal = c.l;
        CVal = c.c;
        FVal = 1000;
        RMult = LMult = CMult = FMult = 1.0;
        CalculateCircuit();
        CalculateDesign();
        spanMin = c.lo;
        spanMax = c.hi;
        PaintPlotCalls().clear();
        CalculateSpan();
    }

    // The point holding exactly this frequency, or -1.
    static int PointAt(double frequency)
    {
        const auto it = std::find(std::begin(f), std::end(f), frequency);
        return it == std::end(f) ? -1 : static_cast<int>(it - std::begin(f));
    }
};

// Each array, at each point, is what the formulas give at that point's
// frequency, worked here in plain double arithmetic; the frequencies are the
// logarithmic steps from the span's start but where an exact frequency took
// the place of one.
TEST_P(SpanSweep, EveryPointIsTheFormulasAtItsFrequency)
{
    const SpanCase& c = GetParam();
    ASSERT_EQ(PaintPlotCalls().size(), 1u);
    const PlotSnapshot& seen = PaintPlotCalls()[0];
    const double steps = 999 / std::log(c.hi / c.lo);
    int replaced = 0;
    for (int i = 0; i < kSweepPoints; ++i) {
        const double step = std::exp(i / steps) * c.lo;
        const bool exact = f[i] == FRes || f[i] == FLow || f[i] == FHigh;
        if (f[i] != step) {
            ASSERT_TRUE(exact) << "point " << i << " is " << f[i] << ", not the step " << step;
            ++replaced;
        }
        const double om = 6.28318 * f[i];
        const double xl = om * L;
        const double xc = 1.0 / (om * C);
        const double z = std::hypot(R, xl - xc);
        ASSERT_EQ(seen.f[i], f[i]) << i;
        ASSERT_EQ(seen.Omc[i], om) << i;
        ASSERT_EQ(seen.XLc[i], xl) << i;
        ASSERT_EQ(seen.XCc[i], xc) << i;
        ASSERT_EQ(seen.ZSc[i], z) << i;
        if (i > 0) {
            ASSERT_GT(f[i], f[i - 1]) << "the frequencies rise at point " << i;
        }
    }
    EXPECT_EQ(replaced, c.res + c.low + c.high);
    EXPECT_TRUE(f[0] == c.lo || f[0] == FRes || f[0] == FLow);
    EXPECT_NEAR(f[999], c.hi, c.hi * 1e-12) << "the last point is the span's end";
}

// At resonance only the resistance is left, and at the half-power
// frequencies the reactances differ by the resistance: √2 times it.
TEST_P(SpanSweep, TheImpedancePassesThroughResonanceAndTheHalfPowerPoints)
{
    const SpanCase& c = GetParam();
    const int res = PointAt(FRes), low = PointAt(FLow), high = PointAt(FHigh);
    EXPECT_EQ(res >= 0, c.res);
    EXPECT_EQ(low >= 0, c.low);
    EXPECT_EQ(high >= 0, c.high);
    EXPECT_EQ(resIndex, res);
    if (res >= 0) {
        EXPECT_EQ(ZSc[res], R) << "|Z| at f₀";
        EXPECT_EQ(*std::min_element(std::begin(ZSc), std::end(ZSc)), R) << "the dip's bottom";
        // The nearest step, a half step either way at most.
        EXPECT_LE(std::abs(std::log(FRes / c.lo) * 999 / std::log(c.hi / c.lo) - res), 0.5);
    }
    for (const double at : {FLow, FHigh}) {
        if (const int point = PointAt(at); point >= 0) {
            EXPECT_NEAR(ZSc[point], std::sqrt(2.0) * R, 1e-8 * R) << "point " << point;
            // The nearest step, or the one beside it where resonance took that.
            EXPECT_LE(std::abs(std::log(at / c.lo) * 999 / std::log(c.hi / c.lo) - point), 1.5);
        }
    }
    if (res >= 0 && low >= 0 && high >= 0) {
        EXPECT_LT(low, res);
        EXPECT_GT(high, res);
    }
}

INSTANTIATE_TEST_SUITE_P(Spans, SpanSweep, ::testing::ValuesIn(kSpanCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With the band narrower than a step the three exact frequencies stand side
// by side where resonance falls: 454.915 kHz lies 999 · log10 4.54915 = 657.27
// steps into the decade from 100 kHz to 1 MHz, so at point 657, flanked by
// 656 and 658.
TEST_F(ReactanceSweep, AHighQBandTakesThePointsAroundResonance)
{
    RVal = 1;
    RMult = 1e-3;
    LVal = 680;
    LMult = 1e-6;
    CVal = 180;
    CMult = 1e-12;
    FVal = 455;
    FMult = 1e3;
    CalculateCircuit();
    CalculateDesign();
    spanMin = 1e5;
    spanMax = 1e6;
    CalculateSpan();
    EXPECT_EQ(resIndex, 657);
    EXPECT_EQ(f[657], FRes);
    EXPECT_EQ(f[656], FLow);
    EXPECT_EQ(f[658], FHigh);
    EXPECT_EQ(ZSc[657], 1e-3);
}

// The first sweep and a span's sweep from the same start share their first
// point, where the two must agree in every array; with 1e300 H and 250 pF the
// reactances' difference squared is past the doubles while |Z| is not.
TEST_F(ReactanceSweep, ASpanFromTheFirstSweepsStartAgreesWithItThere)
{
    struct Circuit
    {
        double r, l, c;
    };
    for (const Circuit c : {Circuit{1, 1e-3, 1e-6}, Circuit{1, 1e300, 250e-12}}) {
        RVal = c.r;
        LVal = c.l;
        CVal = c.c;
        FVal = 1000;
        RMult = LMult = CMult = FMult = 1.0;
        CalculateCircuit();
        CalculateDesign();
        CalculateChart();
        const double first[] = {f[0], Omc[0], XLc[0], XCc[0], ZSc[0]};
        spanMin = fMin;
        spanMax = fMax;
        CalculateSpan();
        ASSERT_NE(resIndex, 0);
        EXPECT_EQ(f[0], first[0]);
        EXPECT_EQ(Omc[0], first[1]);
        EXPECT_EQ(XLc[0], first[2]);
        EXPECT_EQ(XCc[0], first[3]);
        EXPECT_EQ(ZSc[0], first[4]);
        EXPECT_TRUE(std::isfinite(ZSc[0])) << c.l;
    }
}

TEST_F(ReactanceSweep, AFrequencyOutsideTheSpanOrOutOfOrderIsNotPlaced)
{
    spanMin = 100;
    spanMax = 10000;
    spanK = 999 / std::log(100.0);
    for (int i = 0; i < kSweepPoints; ++i) {
        f[i] = std::exp(i / spanK) * spanMin;
    }
    // A step is a factor of 100^(1/999), about 1.0046: a thousandth above or
    // below a point is nearest it.
    const double at250 = f[250];
    resIndex = -1;
    struct Case
    {
        double at;
        int index;
    };
    for (const Case c : {Case{99.999, -1}, Case{10000.001, -1}, Case{std::nan(""), -1},
                         Case{100, 0}, Case{10000, 999}, Case{at250 * 1.001, 250}}) {
        spanAt = c.at;
        PlaceSpanPoint();
        EXPECT_EQ(spanIndex, c.index) << c.at;
    }
    EXPECT_EQ(f[0], 100);
    EXPECT_EQ(f[999], 10000);
    EXPECT_EQ(f[250], at250 * 1.001);

    // With point 250 taken, a frequency just above it goes to 251, one just
    // below to 249, and its own value has no place left.
    f[250] = at250;
    resIndex = 250;
    for (const Case c : {Case{at250 * 1.001, 251}, Case{at250 / 1.001, 249}, Case{at250, -1}}) {
        spanAt = c.at;
        PlaceSpanPoint();
        EXPECT_EQ(spanIndex, c.index) << c.at;
    }
    EXPECT_EQ(f[249], at250 / 1.001);
    EXPECT_EQ(f[250], at250);
    EXPECT_EQ(f[251], at250 * 1.001);
}

constexpr double inf = std::numeric_limits<double>::infinity();

struct ImpedancePoint
{
    const char* what;
    double topology, r, esr, rExt, rLoad, l, c, f;
    double z, phase;
};

// Worked to 50 digits from each circuit's impedance by tests/calc/tables/make_tables.py.
const ImpedancePoint kImpedancePoints[] = {
#define ONDEL_POINT_ROWS
#include "tables/DesignTables.inc"
#undef ONDEL_POINT_ROWS
};

// The topology and losses go back to the calculator's series circuit after each test.
class ChosenCircuitSweep : public ReactanceSweep
{
  protected:
    void TearDown() override
    {
        Topology = 0;
        ESR = RExt = 0;
        RLoad = inf;
    }
};

// A span's first point is its lower end exactly, so the sweep's |Z| and phase there can
// be held to the circuit's own impedance at that frequency, for either topology.
TEST_F(ChosenCircuitSweep, ImpedanceAndPhaseAreTheChosenCircuits)
{
    for (const ImpedancePoint& p : kImpedancePoints) {
        SCOPED_TRACE(p.what);
        Topology = p.topology;
        R = p.r;
        ESR = p.esr;
        RExt = p.rExt;
        RLoad = p.rLoad;
        L = p.l;
        C = p.c;
        FRes = 1.0 / (kTwoPi * std::sqrt(L) * std::sqrt(C));
        FLow = FHigh = std::numeric_limits<double>::quiet_NaN();
        spanMin = p.f;
        spanMax = 10.0 * p.f;
        CalculateSpan();
        ASSERT_EQ(f[0], p.f);
        EXPECT_NEAR(ZSc[0], p.z, 1e-14 * p.z);
        EXPECT_NEAR(PhiSc[0], p.phase, 1e-12);
    }
}

// The series circuit with ESR and an external resistance is the same circuit as one
// resistance of their sum; the tank's phase runs from the coil's +90° to the
// capacitor's −90° through 0 where it resonates.
TEST_F(ChosenCircuitSweep, PhaseCrossesZeroWhereEachCircuitResonates)
{
    CalculateExample();
    ESR = 0.25;
    RExt = 0.75;
    Topology = 0;
    CalculateChart();
    const int res = NearestIndex(FRes);
    for (int i = 0; i < kSweepPoints; ++i) {
        ASSERT_EQ(ZSc[i], std::hypot(2.0, XLc[i] - XCc[i])) << i;
        ASSERT_EQ(PhiSc[i] < 0.0, f[i] < FRes) << i;
    }

    ESR = RExt = 0.0;
    R = 0.0;
    Topology = 1;
    CalculateChart();
    EXPECT_EQ(PhiSc[0], 90.0);
    EXPECT_EQ(PhiSc[999], -90.0);
    for (int i = 0; i < kSweepPoints; ++i) {
        ASSERT_EQ(PhiSc[i] > 0.0, f[i] < FRes) << i;
    }
    // Lossless, the tank's |Z| is largest at the point nearest resonance.
    EXPECT_EQ(std::max_element(std::begin(ZSc), std::end(ZSc)) - std::begin(ZSc), res);
}

} // namespace
