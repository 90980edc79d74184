#include <string>

#include <QLineSeries>

#include "GraphTestFixture.h"
#include "RowNames.h"

namespace {

using row_names::PrintTo;

// The side axis a graph takes from its layout.
struct SideCase
{
    const char* name;
    double lo, hi, step;
    std::vector<const char*> labels; // from the bottom up
};

const SideCase kSideCases[] = {
    {"PhaseEvery45", -90, 90, 45, {"−90°", "−45°", "0°", "45°", "90°"}},
    {"PhaseEvery30", -90, 90, 30, {"−90°", "−60°", "−30°", "0°", "30°", "60°", "90°"}},
    {"AStepThatLeavesTheTopUnlabelled", 0, 100, 40, {"0°", "40°", "80°"}},
};

class GraphSideAxis : public GraphControlTest, public ::testing::WithParamInterface<SideCase>
{
  protected:
    GraphSideAxis() : GraphControlTest(withSide(GetParam())) {}

    static GraphKind withSide(const SideCase& c)
    {
        GraphKind kind = axes();
        kind.sideTitle = QStringLiteral("Phase");
        kind.sideUnit = QStringLiteral("°");
        kind.sideLow = c.lo;
        kind.sideHigh = c.hi;
        kind.sideStep = c.step;
        return kind;
    }

    // A phase across the whole side axis, negative at first, with one point
    // that is not a number.
    static std::vector<double> phase(const SideCase& c)
    {
        std::vector<double> y(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            y[static_cast<std::size_t>(i)] = c.lo + (c.hi - c.lo) * i / (kPoints - 1);
        }
        y[kPoints / 4] = kNaN;
        return y;
    }

    // The chart y at which the side axis puts value v, linear over the plot's height.
    double expectedY(double v) const
    {
        const QRectF area = graph_.chart()->plotArea();
        const SideCase& c = GetParam();
        return area.bottom() - (v - c.lo) / (c.hi - c.lo) * area.height();
    }
};

// The side trace is hidden at first and the axis with it; P shows both, the
// labels in degrees at linear steps, the trace's points where the axis puts
// their values, negative ones among them, and the value axis as it was.
TEST_P(GraphSideAxis, ShowsItsTracesLinearlyWhileOneIsShownAndLeavesTheValueAxisAlone)
{
    const SideCase& c = GetParam();
    const Sweep s = exampleSweep();
    plotSweep(s);
    const std::vector<double> y = phase(c);
    const int handle = graph_.plot(s.f.data(), y.data(), kPoints, 0xC06000);
    graph_.setPlotLabel(handle, QStringLiteral("Phase"));
    ASSERT_TRUE(graph_.setPlotKey(handle, QStringLiteral("P")));
    ASSERT_TRUE(graph_.setPlotSide(handle, true));
    settle();
    const QRectF areaBefore = graph_.chart()->plotArea();
    const LogSpan viewYBefore = inspect().viewY();
    EXPECT_TRUE(inspect().sideLabels().empty());
    EXPECT_TRUE(inspect().sideTitle().isEmpty());

    QTest::keyClick(&graph_, Qt::Key_P);
    settle();
    ASSERT_TRUE(inspect().traceShown(handle));
    EXPECT_EQ(inspect().viewY(), viewYBefore) << "the phase takes no part in the value axis";
    EXPECT_EQ(inspect().sideTitle(), QStringLiteral("Phase"));
    const auto labels = inspect().sideLabels();
    ASSERT_EQ(labels.size(), c.labels.size());
    for (std::size_t k = 0; k < labels.size(); ++k) {
        EXPECT_EQ(labels[k].first, QString::fromUtf8(c.labels[k])) << k;
        EXPECT_NEAR(labels[k].second, expectedY(c.lo + static_cast<double>(k) * c.step), 0.5)
            << c.labels[k];
    }
    EXPECT_LT(graph_.chart()->plotArea().right(), areaBefore.right()) << "room for the labels";

    // The side series: every point but the one that is not a number, in two
    // runs, each where the axis puts its value.
    std::size_t drawn = 0, runs = 0;
    for (QAbstractSeries* series : graph_.chart()->series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        if (!line || line->count() == 0 ||
            line->pen().color() != inspect().drawnTraceColours()[2]) {
            continue;
        }
        ++runs;
        for (const QPointF& point : line->points()) {
            const std::size_t i = drawn + (drawn >= kPoints / 4 ? 1 : 0);
            ASSERT_LT(i, y.size());
            EXPECT_EQ(point.y(), y[i]) << i;
            EXPECT_NEAR(graph_.chart()->mapToPosition(point, line).y(), expectedY(y[i]), 0.01) << i;
            ++drawn;
        }
    }
    EXPECT_EQ(runs, 2u);
    EXPECT_EQ(drawn, static_cast<std::size_t>(kPoints - 1));

    // The cursor's dot on the side trace stands at its value on the side axis.
    QTest::keyClick(&graph_, Qt::Key_Home);
    const auto dots = inspect().cursorDots();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_NEAR(dots[2].second.y(), expectedY(y[0]), 0.01);

    QTest::keyClick(&graph_, Qt::Key_P);
    settle();
    EXPECT_TRUE(inspect().sideLabels().empty());
    EXPECT_TRUE(inspect().sideTitle().isEmpty());
    EXPECT_EQ(graph_.chart()->plotArea(), areaBefore) << "the plot takes its width back";
}

INSTANTIATE_TEST_SUITE_P(Steps, GraphSideAxis, ::testing::ValuesIn(kSideCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The value axis's kind of graph has no side axis: a trace cannot be put on one.
TEST_F(GraphControlTest, ATraceGoesOnASideAxisOnlyWhereTheGraphHasOne)
{
    const Sweep s = exampleSweep();
    const int xl = plotSweep(s).first;
    EXPECT_FALSE(graph_.setPlotSide(xl, true));
    EXPECT_TRUE(inspect().sideLabels().empty());
}

// Each key's read-outs follow the traces under that key alone.
TEST_F(GraphControlTest, TraceReadoutsUnderTwoKeysEachFollowTheirOwnTraces)
{
    QWidget panel;
    auto* cursor = new QWidget(&panel);
    auto* impedance = new QWidget(&panel);
    auto* phase = new QWidget(&panel);
    for (QWidget* w : {cursor, impedance, phase}) {
        w->hide();
    }
    panel.show();
    graph_.setCursorReadouts({cursor});
    graph_.setTraceReadouts(QStringLiteral("Z"), {impedance});
    graph_.setTraceReadouts(QStringLiteral("P"), {phase});
    const Sweep s = exampleSweep();
    plotSweep(s);
    for (const char* key : {"Z", "P"}) {
        const int handle = graph_.plot(s.f.data(), s.xl.data(), kPoints, 0xB000B0);
        ASSERT_TRUE(graph_.setPlotKey(handle, QString::fromLatin1(key))) << key;
    }
    settle();
    graph_.setEventSink([cursor](int event) {
        if (event == kEventCommit) {
            cursor->show();
        }
    });
    QTest::keyClick(&graph_, Qt::Key_Right);
    ASSERT_FALSE(cursor->isHidden());

    struct Step
    {
        Qt::Key key;
        bool impedanceShown, phaseShown;
    };
    for (const Step& step : {Step{Qt::Key_P, false, true}, Step{Qt::Key_Z, true, true},
                             Step{Qt::Key_P, true, false}, Step{Qt::Key_Z, false, false}}) {
        QTest::keyClick(&graph_, step.key);
        EXPECT_EQ(!impedance->isHidden(), step.impedanceShown) << step.key;
        EXPECT_EQ(!phase->isHidden(), step.phaseShown) << step.key;
    }
    // A second call for a key replaces its controls rather than adding to them.
    auto* other = new QWidget(&panel);
    other->hide();
    graph_.setTraceReadouts(QStringLiteral("P"), {other});
    QTest::keyClick(&graph_, Qt::Key_P);
    EXPECT_FALSE(other->isHidden());
    EXPECT_TRUE(phase->isHidden()) << "no longer the key's";
}

} // namespace
