#include <cmath>
#include <string>
#include <vector>

#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include "AxisFrame.h"
#include "ChartLegend.h"
#include "ChartScene.h"
#include "GraphCursor.h"
#include "GraphTestFixture.h"
#include "RowNames.h"
#include "SeriesPool.h"

namespace {

using row_names::PrintTo;

// A bare chart view holding one part, without the graph control around it.
class ChartParts : public ::testing::Test
{
  protected:
    ChartParts()
        : axes_(*view_.chart(), {QStringLiteral("x"), QStringLiteral("Hz")},
                {QStringLiteral("y"), QStringLiteral("V")}, changes_)
    {
        view_.resize(800, 600);
        view_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view_));
    }

    QChartView view_;
    ChangeCount changes_;
    AxisFrame axes_;
};

struct SpanCase
{
    const char* name;
    LogSpan x, y;
};

class AxisSpans : public ChartParts, public ::testing::WithParamInterface<SpanCase>
{
};

// Qt Charts and our labels, cursor and markers must place a value alike.
TEST_P(AxisSpans, OurMappingAgreesWithQtChartsAndLabelsBothEnds)
{
    const SpanCase& c = GetParam();
    // Qt Charts maps through a series' domain, which its axes set.
    auto* series = new QLineSeries(view_.chart());
    view_.chart()->addSeries(series);
    series->attachAxis(axes_.xAxis());
    series->attachAxis(axes_.yAxis());
    axes_.setWhole(c.x, c.y);
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
    }
    axes_.arrange();
    QChart& chart = *view_.chart();
    for (double share : {0.0, 0.25, 1.0}) {
        const double x = c.x.lo + share * c.x.decades();
        const double y = c.y.lo + share * c.y.decades();
        const QPointF qt = chart.mapToPosition(QPointF(x, y), series);
        EXPECT_NEAR(qt.x(), axes_.chartX(x), 1e-6) << share;
        EXPECT_NEAR(qt.y(), axes_.chartY(y), 1e-6) << share;
        EXPECT_NEAR(axes_.decadeAtX(axes_.chartX(x)), x, 1e-9 * c.x.decades());
        EXPECT_NEAR(axes_.decadeAtY(axes_.chartY(y)), y, 1e-9 * c.y.decades());
    }
    EXPECT_GE(AxisLabels(chart, Qt::Horizontal).size(), 2);
    EXPECT_GE(AxisLabels(chart, Qt::Vertical).size(), 2);
    EXPECT_GT(GridLineCount(chart, false) + GridLineCount(chart, true), 0) << "even zoomed in deep";
}

INSTANTIATE_TEST_SUITE_P(Spans, AxisSpans,
                         ::testing::Values(SpanCase{"Bench", {2, 4}, {-0.3, 3.3}},
                                           SpanCase{"Subnormal", {-323, -321}, {-160, -158}},
                                           SpanCase{"Huge", {306, 308}, {150, 153}},
                                           SpanCase{"FewPointsAcross", {3.5, 3.51}, {1.2, 1.2001}},
                                           SpanCase{"AllOfADouble", {-324, 309}, {-324, 309}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartParts, SeriesAreReusedAcrossShowsAndTheLegendHasOneEntryPerLabelledTrace)
{
    SeriesPool pool(*view_.chart(), *axes_.xAxis(), *axes_.yAxis(), changes_);
    const std::vector<double> x = {1, 10, 100, 1000, 1e4};
    const std::vector<double> gap = {1, kNaN, 3, 4, 5};
    TraceStore store;
    const int a = store.add(x.data(), gap.data(), 5, 0xFF0000);
    store.add(x.data(), x.data(), 5, 0x0000FF);
    store.setLabel(a, QStringLiteral("A"));

    pool.show(store);
    QCoreApplication::processEvents(); // the legend catches up
    const QList<QAbstractSeries*> first = view_.chart()->series();
    ASSERT_EQ(first.size(), 3) << "two runs of A, one of the other";
    const auto* run = qobject_cast<QLineSeries*>(first[1]);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->points(),
              (QList<QPointF>{{2, std::log10(3.0)}, {3, std::log10(4.0)}, {4, std::log10(5.0)}}));
    ChartLegend legend(*view_.chart());
    legend.show(store, {});
    QStringList names;
    for (const LegendShown& entry : LegendEntries(*view_.chart())) {
        names << entry.name;
    }
    EXPECT_EQ(names, QStringList{QStringLiteral("A")});

    store.remove(a);
    pool.show(store);
    EXPECT_EQ(view_.chart()->series(), first) << "emptied series stay for the next chart";
    const auto* kept = qobject_cast<QLineSeries*>(first[0]);
    EXPECT_EQ(kept->count(), 5);
    EXPECT_EQ(kept->color(), QColor(0x0000FF));
}

struct StepCase
{
    const char* name;
    Qt::Key key;
    int from, to;
};

class CursorSteps : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(CursorSteps, StayOnTheSweep)
{
    const StepCase& c = GetParam();
    EXPECT_EQ(CursorStep(c.key, c.from, 1000), c.to);
}

INSTANTIATE_TEST_SUITE_P(Keys, CursorSteps,
                         ::testing::Values(StepCase{"Right", Qt::Key_Right, 5, 6},
                                           StepCase{"PageUpAtTheTop", Qt::Key_PageUp, 990, 999},
                                           StepCase{"PageDownAtTheBottom", Qt::Key_PageDown, 3, 0},
                                           StepCase{"End", Qt::Key_End, 3, 999},
                                           StepCase{"OtherKeysDoNotMove", Qt::Key_A, 3, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NearestIndex, NearestInLogarithmAmongDrawablePointsInsideTheView)
{
    const std::vector<double> x = {1, 2, kNaN, 8, 10, -5, 100};
    const LogSpan all{0, 2};
    EXPECT_EQ(NearestIndex(x, std::log10(1.5), all), 1) << "1.5 is nearer 2 than 1 in log";
    EXPECT_EQ(NearestIndex(x, std::log10(4.5), all), 3) << "the NaN point is skipped";
    EXPECT_EQ(NearestIndex(x, 5, all), 6);
    EXPECT_EQ(NearestIndex(x, 0, LogSpan{0.5, 1.5}), 3) << "only points inside the view";
    EXPECT_EQ(NearestIndex(x, 0, LogSpan{1.1, 1.9}), -1);
}

} // namespace
