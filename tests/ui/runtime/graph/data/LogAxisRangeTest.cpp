/*
 * Checks that a chart's axis ranges follow the data of the current sweep, from ordinary circuits
 * to values near the limits of a double. CoreSweep builds frequency and reactance arrays from L
 * and C, ExtentOf and ReactanceExtent reduce them to their extremes, and WholeDecades or
 * ReactanceSpan turns those into a span in log10 units. ComputeLogAxisTicks then labels the span,
 * and the labels are compared with the data. The spans are optionals, so a test must check them
 * before dereferencing.
 */
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogAxisRange.h"
#include "LogAxisTicks.h"
#include "RowNames.h"

namespace {

// The y axis the program asks for: its data with a factor of 1.25 on either side.
std::optional<LogSpan> ReactanceSpan(const PositiveExtent& data)
{
    return PaddedSpan(data, 1.25);
}

using row_names::PrintTo;

// The last index is 999, so a sweep stops one step short of fMax: from 100 Hz to 10 kHz its last
// point is about 9954 Hz, which WholeDecades has to round up to the full decade.
constexpr int kPoints = 1000;

// The program's sweep of L and C, computed as the core computes it.
struct Sweep
{
    double fMin = 0, fMax = 0;
    std::vector<double> f, xl, xc;
};

Sweep CoreSweep(double L, double C)
{
    Sweep s;
    const double FRes = 1.0 / (6.28318 * std::sqrt(L * C));
    // Rounding down puts the resonance in the upper of the two decades swept. 1 mH and 1 µF
    // resonate near 5033 Hz, whose log10 rounds down to 3, so the sweep runs from 10^2 to 10^4 Hz.
    const double freqmult = std::floor(std::log10(FRes));
    s.fMin = std::pow(10.0, freqmult - 1.0);
    s.fMax = std::pow(10.0, freqmult + 1.0);
    // Makes exp(i / k3) grow in equal ratios from exactly 1 towards fMax / fMin, so the first
    // point is fMin itself.
    const double k3 = kPoints / std::log(s.fMax / s.fMin);
    for (int i = 0; i < kPoints; ++i) {
        const double f = std::exp(i / k3) * s.fMin;
        s.f.push_back(f);
        s.xl.push_back(6.28318 * f * L);
        s.xc.push_back(1.0 / (6.28318 * f * C));
    }
    return s;
}

// Both traces share one axis, so the extremes of xc are merged into those of xl. For
// SubnormalAndOverflow the divisor of xc overflows to infinity at every point and xc is 0
// throughout, so add is handed the bounds of an empty extent, which must not shift the result.
PositiveExtent ReactanceExtent(const Sweep& s)
{
    PositiveExtent e = ExtentOf(s.xl.data(), s.xl.size());
    const PositiveExtent c = ExtentOf(s.xc.data(), s.xc.size());
    e.add(c.lo);
    e.add(c.hi);
    return e;
}

LogAxisLayout XLayout()
{
    return {800, [](const QString& t) { return 7.0 * t.size() + 10; }, QStringLiteral("Hz"),
            QLocale::c(), true};
}

LogAxisLayout YLayout()
{
    return {400, [](const QString&) { return 22.0; }, QStringLiteral("Ω"), QLocale::c(), false};
}

struct ChartCase
{
    const char* name;
    double L, C;
};

// From 1e-300 to 1e300 in frequency and in reactance, and the charts of the
// stale-axis reports: 1e30 H and 1e40 H after 1 mH, 1e-300 H.
const ChartCase kCharts[] = {
    {"mH_uF", 1e-3, 1e-6},
    {"uH_pF", 10e-6, 100e-12},
    {"L1e30", 1e30, 1e-6},
    {"L1e40", 1e40, 1e-6},
    {"Lm300", 1e-300, 1e-6},
    {"Fres1e150", 1e-150, 1e-150},
    {"Fres1em150", 1e150, 1e150},
    {"X1e300", 1e300, 1e-300},
    {"Xm300", 1e-300, 1e300},
    {"FresHighest", 1e-161, 1e-161},
    {"FresLowest", 1e154, 1e154},
    {"SubnormalXL", 1e-315, 1e300},
    {"SubnormalAndOverflow", 1e-320, 1e300},
    {"Fres50mHz", 1, 10},
};

class ChartAxes : public ::testing::TestWithParam<ChartCase>
{
};

TEST_P(ChartAxes, FollowTheDrawnData)
{
    const Sweep s = CoreSweep(GetParam().L, GetParam().C);
    const PositiveExtent fx = ExtentOf(s.f.data(), s.f.size());
    const PositiveExtent ry = ReactanceExtent(s);
    ASSERT_FALSE(fx.empty());
    ASSERT_FALSE(ry.empty());

    const auto x = WholeDecades(fx);
    const auto y = ReactanceSpan(ry);
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->lo, std::log10(s.fMin));
    EXPECT_EQ(x->hi, std::log10(s.fMax));
    EXPECT_TRUE(x->contains(std::log10(fx.lo)) && x->contains(std::log10(fx.hi)));
    EXPECT_TRUE(y->contains(std::log10(ry.lo)) && y->contains(std::log10(ry.hi)));
    // The traces fill the reactance axis apart from its margin, whatever decade they lie in.
    EXPECT_LT(std::log10(ry.lo) - y->lo, 1.0);
    // The margin is log10(1.25), about 0.097 of a decade, so a gap of a full decade means an axis
    // not fitted to these traces.
    EXPECT_LT(y->hi - std::log10(ry.hi), 1.0);

    for (const auto& [axis, span, layout] :
         {std::tuple{"x", *x, XLayout()}, std::tuple{"y", *y, YLayout()}}) {
        SCOPED_TRACE(axis);
        const LogAxisTicks ticks = ComputeLogAxisTicks(span, layout);
        // Must be fatal: labels.front() and labels.back() after the loop rely on the x axis having
        // labels.
        ASSERT_GE(ticks.labels.size(), 2u);
        std::set<QString> texts;
        for (std::size_t i = 0; i < ticks.labels.size(); ++i) {
            const AxisLabel& l = ticks.labels[i];
            EXPECT_TRUE(span.contains(l.at)) << l.text.toStdString();
            EXPECT_TRUE(texts.insert(l.text).second) << "twice: " << l.text.toStdString();
            if (i > 0) {
                EXPECT_GT(l.at, ticks.labels[i - 1].at) << l.text.toStdString();
            }
        }
        for (double line : ticks.majorLines) {
            EXPECT_TRUE(span.contains(line));
        }
    }
    const LogAxisTicks xt = ComputeLogAxisTicks(*x, XLayout());
    EXPECT_EQ(xt.labels.front().at, x->lo);
    EXPECT_EQ(xt.labels.back().at, x->hi);
}

INSTANTIATE_TEST_SUITE_P(Decades, ChartAxes, ::testing::ValuesIn(kCharts),
                         [](const auto& info) { return std::string(info.param.name); });

struct EndsCase
{
    const char* name;
    double L, C;
    const char* first;
    const char* last;
};

// The sweep's bounds name the frequency axis's ends, in the decade of the new chart.
const EndsCase kEnds[] = {
    {"mH_uF", 1e-3, 1e-6, "100 Hz", "10 kHz"},
    {"L1e30", 1e30, 1e-6, "10 fHz", "1 pHz"},
    {"L1e40", 1e40, 1e-6, "100 zHz", "10 aHz"},
    {"Lm300", 1e-300, 1e-6, "10×10¹⁵⁰ Hz", "1×10¹⁵³ Hz"},
    {"uH_pF", 10e-6, 100e-12, "100 kHz", "10 MHz"},
};

class FrequencyEnds : public ::testing::TestWithParam<EndsCase>
{
};

// 1e30 H and 1 µF resonate near 1.6e-13 Hz, so their sweep runs from 1e-14 to 1e-12 Hz, labelled
// 10 fHz and 1 pHz.
TEST_P(FrequencyEnds, NameTheSweepBounds)
{
    const Sweep s = CoreSweep(GetParam().L, GetParam().C);
    const auto x = WholeDecades(ExtentOf(s.f.data(), s.f.size()));
    ASSERT_TRUE(x);
    const LogAxisTicks ticks = ComputeLogAxisTicks(*x, XLayout());
    ASSERT_FALSE(ticks.labels.empty());
    EXPECT_EQ(ticks.labels.front().text.toStdString(), GetParam().first);
    EXPECT_EQ(ticks.labels.back().text.toStdString(), GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(Charts, FrequencyEnds, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// A sweep at 1e-300 H has reactances near 1e-147 Ω: its labels must be there,
// not at an earlier chart's or a clamped decade.
TEST(ReactanceAxis, LabelsLieInTheDataDecades)
{
    const Sweep s = CoreSweep(1e-300, 1e-6);
    const PositiveExtent ry = ReactanceExtent(s);
    const auto y = ReactanceSpan(ry);
    ASSERT_TRUE(y);
    const LogAxisTicks ticks = ComputeLogAxisTicks(*y, YLayout());
    ASSERT_FALSE(ticks.labels.empty());
    for (const AxisLabel& l : ticks.labels) {
        // The data run from about 6.3e-149 to 1.6e-146 Ω, so labels may lie from 10^-149 to
        // 10^-145; rounding outward leaves room for the margin.
        EXPECT_GE(l.at, std::floor(std::log10(ry.lo))) << l.text.toStdString();
        EXPECT_LE(l.at, std::ceil(std::log10(ry.hi))) << l.text.toStdString();
    }
}

struct MarginCase
{
    const char* name;
    double lo, hi;
};

// Data over two decades or more, so that the span is the data and its margin alone.
const MarginCase kMargins[] = {
    {"ExampleCircuit", 0.6283, 1591.55},
    {"Tiny", 3e-200, 5e-190},
    {"Huge", 2e290, 7e299},
};

class ReactanceMargin : public ::testing::TestWithParam<MarginCase>
{
};

// A factor of 1.25 between the traces' extremes and the axis's ends keeps the
// traces off the plot's edges.
TEST_P(ReactanceMargin, IsAQuarterBeyondTheDataAtBothEnds)
{
    PositiveExtent data;
    data.add(GetParam().lo);
    data.add(GetParam().hi);
    const auto y = ReactanceSpan(data);
    ASSERT_TRUE(y);
    // The difference of two logs is the log of their ratio, so pow gives the padding factor back.
    // Near 1e300 neighbouring doubles for the log are about 6e-14 apart, which shifts the ratio by
    // some 2e-13, inside the tolerance.
    EXPECT_NEAR(std::pow(10.0, std::log10(GetParam().lo) - y->lo), 1.25, 1e-12);
    EXPECT_NEAR(std::pow(10.0, y->hi - std::log10(GetParam().hi)), 1.25, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Data, ReactanceMargin, ::testing::ValuesIn(kMargins),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AxisSpans, NothingDrawableGivesNoAxis)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double nothing[] = {0.0, -1.0, kInf, kNaN, -kInf};
    const PositiveExtent e = ExtentOf(nothing, std::size(nothing));
    EXPECT_TRUE(e.empty());
    EXPECT_FALSE(WholeDecades(e));
    EXPECT_FALSE(ReactanceSpan(e));
}

// NaN comes first, so a search seeded with the first element would carry it along. The subnormal
// 2e-310 still counts as a positive value.
TEST(AxisSpans, SkipUndrawablePointsAndKeepTheRest)
{
    const double values[] = {
        std::numeric_limits<double>::quiet_NaN(), 5.0, 0.0, 2e-310, 7e300, -3.0};
    const PositiveExtent e = ExtentOf(values, std::size(values));
    EXPECT_EQ(e.lo, 2e-310);
    EXPECT_EQ(e.hi, 7e300);
}

struct NarrowCase
{
    const char* name;
    double lo, hi;
};

// Flat or narrow data still gets two decade labels.
const NarrowCase kNarrow[] = {
    {"OneValue", 3.0, 3.0},   {"WithinADecade", 2.0, 7.0},   {"AcrossOneDecade", 8.0, 12.0},
    {"Tiny", 3e-200, 3e-200}, {"Subnormal", 5e-320, 5e-320}, {"NearestMax", 1.7e308, 1.7e308},
};

class ReactanceNarrow : public ::testing::TestWithParam<NarrowCase>
{
};

// A factor of 1.25 alone is not enough here: 3 becomes 2.4 to 3.75, which holds no power of ten,
// and 8 to 12 becomes 6.4 to 15, which holds one. 1.7e308 times 1.25 exceeds the largest double,
// so the padded end can be held only as a log.
TEST_P(ReactanceNarrow, SpansTwoDecades)
{
    PositiveExtent data;
    data.add(GetParam().lo);
    data.add(GetParam().hi);
    const auto y = ReactanceSpan(data);
    ASSERT_TRUE(y);
    EXPECT_TRUE(y->contains(std::log10(GetParam().lo)));
    EXPECT_TRUE(y->contains(std::log10(GetParam().hi)));
    // The distance from the lowest to the highest whole decade inside the span; 1 means that two
    // powers of ten lie inside.
    EXPECT_GE(std::floor(y->hi) - std::ceil(y->lo), 1.0);
    const LogAxisTicks ticks = ComputeLogAxisTicks(*y, YLayout());
    EXPECT_GE(ticks.labels.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Data, ReactanceNarrow, ::testing::ValuesIn(kNarrow),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
