#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QStringList>

#include "RoundSteps.h"
#include "RowNames.h"
#include "SweepTable.h"
#include "TracePoints.h"
#include "TraceStore.h"
#include "ViewSpan.h"
#include "VisibleSpan.h"

namespace {

using row_names::PrintTo;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

PositiveExtent Extent(std::vector<double> values)
{
    return ExtentOf(values.data(), values.size());
}

struct DecadesCase
{
    const char* name;
    std::vector<double> data;
    double lo, hi;
};

class WholeDecadesOf : public ::testing::TestWithParam<DecadesCase>
{
};

TEST_P(WholeDecadesOf, EnclosesTheDataInPowersOfTen)
{
    const DecadesCase& c = GetParam();
    const auto span = WholeDecades(Extent(c.data));
    ASSERT_TRUE(span);
    EXPECT_EQ(span->lo, c.lo);
    EXPECT_EQ(span->hi, c.hi);
}

// The program's sweep runs from fMin, a power of ten, to 0.9954 of fMax.
INSTANTIATE_TEST_SUITE_P(
    Data, WholeDecadesOf,
    ::testing::Values(DecadesCase{"ProgramSweep", {100, 9954}, 2, 4},
                      DecadesCase{"EndsOnDecades", {1e-3, 1e-1}, -3, -1},
                      DecadesCase{"InsideOneDecade", {2, 3}, 0, 1},
                      DecadesCase{"OnePowerOfTen", {1000}, 3, 4},
                      DecadesCase{"NearTheSmallestNormal", {1e-307, 9.954e-306}, -307, -305},
                      DecadesCase{"Subnormal", {1e-320, 9e-319}, -320, -318},
                      DecadesCase{"NearTheLargest", {1e306, 1.7e308}, 306, 309},
                      DecadesCase{"UndrawablePointsIgnored", {kNaN, 50, -3, 0, kInf, 700}, 1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WholeDecades, NothingForNothingDrawable)
{
    EXPECT_FALSE(WholeDecades(Extent({kNaN, 0, -1})));
}

struct ZoomCase
{
    const char* name;
    LogSpan view;
    double at, factor;
    LogSpan expected;
};

class ZoomAboutPoint : public ::testing::TestWithParam<ZoomCase>
{
};

const LogSpan kWhole{2, 4};
constexpr double kNarrowest = 0.01;

TEST_P(ZoomAboutPoint, KeepsThePointAndStaysInsideTheWhole)
{
    const ZoomCase& c = GetParam();
    const LogSpan v = ZoomAbout(c.view, c.at, c.factor, kWhole, kNarrowest);
    EXPECT_NEAR(v.lo, c.expected.lo, 1e-12);
    EXPECT_NEAR(v.hi, c.expected.hi, 1e-12);
    EXPECT_GE(v.lo, kWhole.lo);
    EXPECT_LE(v.hi, kWhole.hi);
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, ZoomAboutPoint,
    ::testing::Values(ZoomCase{"InAboutTheMiddle", {2, 4}, 3, 0.5, {2.5, 3.5}},
                      ZoomCase{"InAboutAQuarter", {2, 4}, 2.5, 0.5, {2.25, 3.25}},
                      ZoomCase{"InAboutTheLeftEnd", {2, 4}, 2, 0.5, {2, 3}},
                      ZoomCase{"OutStopsAtTheWhole", {2.5, 3.5}, 3, 4, {2, 4}},
                      ZoomCase{"OutNearAnEndShifts", {3.5, 4}, 4, 2, {3, 4}},
                      ZoomCase{"InStopsAtTheNarrowest", {3, 3.02}, 3.01, 0.1, {3.005, 3.015}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZoomAbout, OutToTheWholeIsTheWholeExactly)
{
    const LogSpan whole{-13.999999999999998, -12};
    EXPECT_EQ(ZoomAbout({-13.5, -12.5}, -13.1, 10, whole, kNarrowest), whole);
}

TEST(PanBy, MovesTheViewAndStopsAtTheEnds)
{
    EXPECT_EQ(PanBy({2.5, 3}, 0.25, kWhole), (LogSpan{2.75, 3.25}));
    EXPECT_EQ(PanBy({2.5, 3}, -5, kWhole), (LogSpan{2, 2.5}));
    EXPECT_EQ(PanBy({2.5, 3}, 5, kWhole), (LogSpan{3.5, 4}));
    EXPECT_EQ(PanBy(kWhole, 1, kWhole), kWhole);
}

TEST(TraceStore, HandlesAreNeverReusedAndRunsSkipUndrawablePoints)
{
    TraceStore store;
    const std::vector<double> x = {1, 2, kNaN, 4, 5, 6, -7, 8};
    const std::vector<double> y = {1, 1, 1, 0, 1, 1, 1, kInf};
    const int a = store.add(x.data(), y.data(), 8, 0x12345678);
    const int b = store.add(x.data(), y.data(), 8, 0);
    EXPECT_NE(a, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(store.find(a)->colour, 0x345678) << "only 0xRRGGBB is kept";
    EXPECT_EQ(store.find(a)->drawablePoints, 4);
    EXPECT_EQ(DrawableRuns(*store.find(a)), (std::vector<::Run>{{0, 2}, {4, 6}}));
    EXPECT_EQ(store.xExtent().lo, 1);
    EXPECT_EQ(store.xExtent().hi, 6);

    EXPECT_TRUE(store.remove(a));
    EXPECT_FALSE(store.remove(a));
    EXPECT_EQ(store.add(x.data(), y.data(), 8, 0), b + 1);
    EXPECT_EQ(store.add(nullptr, y.data(), 8, 0), 0);
    EXPECT_EQ(store.add(x.data(), y.data(), 0, 0), 0);
    EXPECT_EQ(store.traces().size(), 2u);
}

TEST(TraceStore, AHiddenTraceKeepsItsPlaceButCountsForNothingDrawn)
{
    TraceStore store;
    const std::vector<double> x = {1, 10, 100};
    const std::vector<double> low = {-1, -2, -3};
    const std::vector<double> dip = {1e-3, 1e-6, 1e3};
    const int a = store.add(x.data(), low.data(), 3, 0);
    const int b = store.add(x.data(), dip.data(), 3, 0);
    EXPECT_TRUE(store.anyDrawable());
    EXPECT_EQ(store.yExtent().lo, 1e-6);
    EXPECT_EQ(store.yExtent().hi, 1e3);

    ASSERT_TRUE(store.setShown(b, false));
    EXPECT_FALSE(store.setShown(b + 1, false));
    EXPECT_FALSE(store.anyDrawable()) << "only the hidden trace has drawable points";
    EXPECT_TRUE(store.anyDrawableX()) << "the shown trace's x can be drawn, its y cannot";
    EXPECT_TRUE(store.xExtent().empty());
    EXPECT_TRUE(store.yExtent().empty());
    EXPECT_EQ(store.traces().back().handle, b) << "still in its place";
    EXPECT_EQ(store.pointCount(), 3);
    EXPECT_EQ(VisibleYSpan(store, {-1, 3}, {-7, 4}, 0.1), std::nullopt);

    ASSERT_TRUE(store.setShown(b, true));
    ASSERT_TRUE(store.setShown(a, false));
    EXPECT_EQ(store.yExtent().lo, 1e-6);
}

TEST(TraceStore, ReplacedPointsKeepTheTraceAndMoveItsExtentsAsAFreshTraceWould)
{
    struct Points
    {
        std::vector<double> x, y;
    };
    // Each replacement after the first trace's own points, from a wider sweep to
    // one of no drawable point and back.
    const std::vector<Points> steps = {
        {{1, 2, 3}, {5, 6, 7}},     {{0.5, kNaN, 40, 1e3}, {1e-9, 2, -1, 7e5}},
        {{-1, 0, kInf}, {1, 2, 3}}, {{3, 4}, {0, kNaN}},
        {{1e-300, 1e300}, {4, 4}},
    };
    const std::vector<double> other = {10, 20};
    TraceStore store;
    const int first = store.add(steps[0].x.data(), steps[0].y.data(), 3, 0xFF0000);
    const int second = store.add(other.data(), other.data(), 2, 0);
    ASSERT_TRUE(store.setLabel(first, QStringLiteral("first")));
    for (const Points& p : steps) {
        const int n = static_cast<int>(p.x.size());
        ASSERT_TRUE(store.replacePoints(first, p.x.data(), p.y.data(), n));
        TraceStore fresh;
        fresh.add(p.x.data(), p.y.data(), n, 0);
        fresh.add(other.data(), other.data(), 2, 0);
        const Trace& kept = *store.find(first);
        EXPECT_EQ(kept.label, QStringLiteral("first"));
        EXPECT_EQ(store.traces().front().handle, first) << "in its place";
        EXPECT_TRUE(SameBits(kept.x, p.x));
        EXPECT_TRUE(SameBits(kept.y, p.y));
        EXPECT_EQ(kept.drawablePoints, fresh.traces().front().drawablePoints);
        EXPECT_EQ(DrawableRuns(kept), DrawableRuns(fresh.traces().front()));
        for (const bool firstShown : {true, false}) {
            ASSERT_TRUE(store.setShown(first, firstShown));
            ASSERT_TRUE(fresh.setShown(fresh.traces().front().handle, firstShown));
            EXPECT_EQ(store.xExtent().lo, fresh.xExtent().lo);
            EXPECT_EQ(store.xExtent().hi, fresh.xExtent().hi);
            EXPECT_EQ(store.yExtent().lo, fresh.yExtent().lo);
            EXPECT_EQ(store.yExtent().hi, fresh.yExtent().hi);
            EXPECT_EQ(store.anyDrawable(), fresh.anyDrawable());
            EXPECT_EQ(store.anyDrawableX(), fresh.anyDrawableX());
        }
        ASSERT_TRUE(store.setShown(first, true));
    }
    EXPECT_FALSE(store.replacePoints(second + 1, other.data(), other.data(), 2));
    EXPECT_FALSE(store.replacePoints(second, nullptr, other.data(), 2));
    EXPECT_FALSE(store.replacePoints(second, other.data(), other.data(), 0));
    EXPECT_EQ(store.find(second)->x, other) << "a refused replacement changes nothing";
}

TEST(SweepTable, AHiddenTraceLeavesOutItsColumnAndItsTitle)
{
    const std::vector<double> x = {1, 2};
    const std::vector<double> a = {10, 20}, b = {30, 40}, c = {50, 60};
    TraceStore store;
    const int first = store.add(x.data(), a.data(), 2, 0);
    const int hidden = store.add(x.data(), b.data(), 2, 0);
    const int last = store.add(x.data(), c.data(), 2, 0);
    ASSERT_TRUE(store.setColumn(first, QStringLiteral("A")));
    ASSERT_TRUE(store.setColumn(hidden, QStringLiteral("B")));
    ASSERT_TRUE(store.setColumn(last, QStringLiteral("C")));
    store.setShown(hidden, false);
    EXPECT_EQ(SweepTable(store, QStringLiteral("x")),
              QStringLiteral("x\tA\tC\n1\t10\t50\n2\t20\t60\n"));
}

double Parse(const std::string& text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

TEST(SweepTable, HeaderThenOneRowPerPointThatReadsBackBitForBit)
{
    std::vector<double> x, y1, y2;
    for (int i = 0; i < 1000; ++i) {
        x.push_back(100 * std::exp(i / (1000 / std::log(100.0))));
        y1.push_back(6.28318 * x.back() * 1e-3);
        y2.push_back(i == 7 ? kNaN : 1 / (6.28318 * x.back() * 1e-6));
    }
    TraceStore store;
    const int xl = store.add(x.data(), y1.data(), 1000, 0xFF0000);
    store.add(x.data(), y2.data(), 1000, 0x0000FF);
    store.setColumn(xl, QStringLiteral("XL (Ω)"));
    store.setLabel(2, QStringLiteral("Capacitive"));

    const QStringList lines =
        SweepTable(store, QStringLiteral("f (Hz)")).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1001);
    EXPECT_EQ(lines[0], QStringLiteral("f (Hz)\tXL (Ω)\tCapacitive"))
        << "a trace without a column title is headed by its label";
    for (int i = 0; i < 1000; ++i) {
        const QStringList cells = lines[i + 1].split(u'\t');
        ASSERT_EQ(cells.size(), 3) << "row " << i;
        EXPECT_EQ(Parse(cells[0].toStdString()), x[i]) << "row " << i;
        EXPECT_EQ(Parse(cells[1].toStdString()), y1[i]) << "row " << i;
        if (i != 7) {
            EXPECT_EQ(Parse(cells[2].toStdString()), y2[i]) << "row " << i;
        }
    }
    EXPECT_EQ(lines[8].split(u'\t')[2], QStringLiteral("nan"));
    EXPECT_TRUE(SweepTable(TraceStore(), {}).isEmpty());

    // With the locale's comma, the same digits with the comma in place of the point.
    const QStringList comma = SweepTable(store, {}, u',').split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(comma.size(), 1001);
    for (int i = 0; i < 1000; ++i) {
        QString expected = lines[i + 1];
        expected.replace(u'.', u',');
        EXPECT_EQ(comma[i + 1], expected) << "row " << i;
    }
}

// Views and steps as mantissas of one power of ten, which subnormal doubles cannot hold exactly.
struct RoundCase
{
    const char* name;
    int decade;
    double from, to;
    std::vector<double> values;
    int digits;
};

class RoundStepsOf : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundStepsOf, AreRoundValuesStrictlyInsideTheView)
{
    const RoundCase& c = GetParam();
    const LogSpan view{c.decade + std::log10(c.from), c.decade + std::log10(c.to)};
    const RoundSteps steps = RoundStepsInside(view, 6);
    ASSERT_EQ(steps.at.size(), c.values.size());
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        EXPECT_NEAR(steps.at[i], c.decade + std::log10(c.values[i]), 1e-12) << i;
        EXPECT_TRUE(view.lo < steps.at[i] && steps.at[i] < view.hi) << i;
    }
    EXPECT_EQ(steps.digits, c.digits);
}

INSTANTIATE_TEST_SUITE_P(
    Views, RoundStepsOf,
    ::testing::Values(RoundCase{"KiloHertz", 3, 3.162, 3.236, {3.18, 3.2, 3.22}, 3},
                      RoundCase{"AcrossADecade", 0, 9.7, 10.5, {9.8, 10, 10.2, 10.4}, 3},
                      RoundCase{"Subnormal", -320, 2.51, 2.59, {2.52, 2.54, 2.56, 2.58}, 3},
                      RoundCase{"Huge", 307, 1.001, 1.002, {1.0012, 1.0014, 1.0016, 1.0018}, 5},
                      RoundCase{"WideEnoughForItsOwnSteps", 2, 1, 3, {}, 1},
                      RoundCase{"NotASpan", 3, 2, 2, {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

struct BitsCase
{
    const char* name;
    std::vector<double> a, b;
    bool same;
};

class SameBitsOf : public ::testing::TestWithParam<BitsCase>
{
};

// A chart drawn again from the same sweep is the same chart, NaNs and all; a
// sign, a length or one last bit makes another.
TEST_P(SameBitsOf, ComparesTheValuesBitForBit)
{
    const BitsCase& c = GetParam();
    EXPECT_EQ(SameBits(c.a, c.b), c.same);
    EXPECT_EQ(SameBits(c.b, c.a), c.same);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SameBitsOf,
    ::testing::Values(BitsCase{"Equal", {1, 2, 3}, {1, 2, 3}, true},
                      BitsCase{"BothEmpty", {}, {}, true},
                      BitsCase{"NaNEqualsItself", {1, kNaN, kInf}, {1, kNaN, kInf}, true},
                      BitsCase{"SignedZeros", {0.0}, {-0.0}, false},
                      BitsCase{"OneLastBit", {0.1}, {std::nextafter(0.1, 1.0)}, false},
                      BitsCase{"Longer", {1, 2}, {1, 2, 3}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TracePoints, TellTheSameTracesFromAnyOther)
{
    const std::vector<double> x = {1, 10, 100}, y = {5, kNaN, 7}, other = {5, kNaN, 8};
    TraceStore drawn;
    drawn.add(x.data(), y.data(), 3, 0xFF0000);
    drawn.add(x.data(), x.data(), 3, 0x0000FF);
    const TracePoints kept(drawn);
    EXPECT_TRUE(kept.sameAs(drawn));

    // Drawn anew under new handles and labels, in the same order: the same.
    TraceStore again;
    again.add(x.data(), y.data(), 3, 0x00FF00);
    again.add(x.data(), x.data(), 3, 0x0000FF);
    again.setLabel(1, QStringLiteral("renamed"));
    EXPECT_TRUE(kept.sameAs(again));

    TraceStore changed;
    changed.add(x.data(), other.data(), 3, 0xFF0000);
    changed.add(x.data(), x.data(), 3, 0x0000FF);
    EXPECT_FALSE(kept.sameAs(changed));

    TraceStore swapped;
    swapped.add(x.data(), x.data(), 3, 0x0000FF);
    swapped.add(x.data(), y.data(), 3, 0xFF0000);
    EXPECT_FALSE(kept.sameAs(swapped)) << "the traces in another order";

    TraceStore fewer;
    fewer.add(x.data(), y.data(), 3, 0xFF0000);
    EXPECT_FALSE(kept.sameAs(fewer));
    EXPECT_FALSE(TracePoints().sameAs(drawn)) << "nothing kept is no chart";
    EXPECT_TRUE(TracePoints().sameAs(TraceStore()));
}

} // namespace
