/*
 * Drives a shown graph with synthetic wheel, key and mouse input and checks the frequency and
 * reactance views that result. The fixture's constructor plots the sweep, so a test starts from
 * the whole view; input goes to the graph or its viewport, and the outcome is read back through a
 * GraphInspector. Views are spans of base-ten logarithms, which is why widths are compared in
 * decades and zoom steps as plain factors. Several tests also count commit events, because zooming
 * and panning must leave the cursor alone.
 */
#include <algorithm>
#include <cmath>

#include <QWheelEvent>

#include "GraphTestFixture.h"
#include "RowNames.h"

namespace {

using row_names::PrintTo;

class GraphView : public GraphControlTest
{
  protected:
    // By the time this body runs, the base class has shown the graph and sweep_ has been
    // initialised, so plotting is possible here.
    GraphView() { plotSweep(sweep_); }

    // Sends the event straight to the viewport and returns once it is handled. Qt counts wheel
    // rotation in eighths of a degree, with 120 for a usual notch; positive notches zoom in.
    void wheel(QPoint at, int notches, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* viewport = graph_.viewport();
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }

    // The sweep points inside the frequency view.
    int pointsInView() const
    {
        int n = 0;
        for (double f : sweep_.f) {
            n += inspect().viewX().contains(std::log10(f));
        }
        return n;
    }

    // Every drawable point whose frequency is in view has its reactance in view.
    bool yViewHoldsThePointsInView() const
    {
        for (std::size_t i = 0; i < sweep_.f.size(); ++i) {
            if (!inspect().viewX().contains(std::log10(sweep_.f[i]))) {
                continue;
            }
            for (double y : {sweep_.xl[i], sweep_.xc[i]}) {
                if (!inspect().viewY().contains(std::log10(y))) {
                    return false;
                }
            }
        }
        return true;
    }

    // The decade drawn at a viewport column, found by undoing the chart's mapping: the pixel
    // becomes a fraction of the plot area, and the fraction a position in the view. In a view from
    // 2 to 4, a column a quarter of the way across gives 2.5.
    double decadeAtViewportX(int x) const
    {
        const LogSpan v = inspect().viewX();
        const QPointF inChart = graph_.chart()->mapFromScene(graph_.mapToScene(QPoint(x, 0)));
        const QRectF area = graph_.chart()->plotArea();
        return v.lo + (inChart.x() - area.left()) / area.width() * v.decades();
    }

    const Sweep sweep_ = exampleSweep();
};

TEST_F(GraphView, WheelZoomsFrequencyAboutThePointerAndCtrlWheelZoomsReactance)
{
    const LogSpan wholeX = inspect().viewX(), wholeY = inspect().viewY();
    // The pointer position is fixed in pixels and reused for the later wheel steps. Rounding to a
    // whole pixel moves it slightly off point 300, so the value beneath it is measured rather than
    // taken from the sweep.
    const QPoint at = viewportPointAtX(sweep_.f[300]);
    const double under = decadeAtViewportX(at.x());

    wheel(at, 1);
    EXPECT_NEAR(inspect().viewX().decades(), 0.8 * wholeX.decades(), 1e-12);
    EXPECT_NEAR(decadeAtViewportX(at.x()), under, 1e-9) << "the value under the pointer stays";
    const LogSpan fitted = inspect().viewY();
    EXPECT_LT(fitted.decades(), wholeY.decades()) << "y fits what is left in view";
    EXPECT_TRUE(fitted.lo >= wholeY.lo && fitted.hi <= wholeY.hi);
    EXPECT_TRUE(yViewHoldsThePointsInView());

    wheel(at, 2, Qt::ControlModifier);
    // Two notches multiply the span by 0.8 twice, hence 0.64 of the span that the x zoom had
    // fitted.
    EXPECT_NEAR(inspect().viewY().decades(), 0.64 * fitted.decades(), 1e-12);
    const LogSpan zoomedX = inspect().viewX();

    // Ten notches out would widen the span by 0.8^-10, about 9.3 times, which runs into the limit;
    // the equality below is exact, so the limit may not leave a rounding error.
    wheel(at, -10, Qt::ControlModifier);
    EXPECT_EQ(inspect().viewY(), wholeY) << "zooming out stops at the whole sweep";
    EXPECT_EQ(inspect().viewX(), zoomedX);
    EXPECT_EQ(commits(), 0) << "zooming does not move the cursor";

    // Zoomed on its own, y stays as it is while x zooms on.
    wheel(at, 1);
    EXPECT_EQ(inspect().viewY(), wholeY);
    // Ctrl+0 resets both, and an x zoom fits y again.
    QTest::keyClick(&graph_, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(inspect().viewX(), wholeX);
    EXPECT_EQ(inspect().viewY(), wholeY);
    wheel(at, 1);
    // The same notch at the same pixel from the same whole view must give the identical fit, which
    // shows that nothing of the separate y zoom outlived the reset.
    EXPECT_EQ(inspect().viewY(), fitted);

    const QStringList labels = inspect().xLabels();
    EXPECT_GE(labels.size(), 2);
    EXPECT_NE(labels.front(), QStringLiteral("100 Hz")) << "the ends are labelled with the view's";
}

TEST_F(GraphView, KeysZoomAboutTheCursorNeverBelowAFewPointsAndCtrl0Resets)
{
    const LogSpan whole = inspect().viewX();
    graph_.setCursorPosition(700);
    const double cursor = std::log10(sweep_.f[700]);
    // The cursor's place as a share of the view's width. Point 700 lies at decade 3.4, so in a
    // view from 2 to 4 the share is 0.7; one zoom step then gives 2.28 to 3.88, where 3.4 is again
    // at 0.7.
    const double fraction = (cursor - whole.lo) / whole.decades();

    QTest::keyClick(&graph_, Qt::Key_Plus);
    const LogSpan one = inspect().viewX();
    EXPECT_NEAR(one.decades(), 0.8 * whole.decades(), 1e-12);
    EXPECT_NEAR((cursor - one.lo) / one.decades(), fraction, 1e-12) << "the cursor keeps its place";

    QTest::keyClick(&graph_, Qt::Key_Minus);
    EXPECT_NEAR(inspect().viewX().decades(), whole.decades(), 1e-12);

    // Sixty steps of 0.8 would shrink two decades to about 0.000003, far less than the 0.002
    // decades between neighbouring points, so only a lower limit on the width can keep points in
    // view.
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(&graph_, Qt::Key_Plus);
    }
    // A range and not one number, since how many points a narrowest view holds depends on where
    // its ends fall between them.
    EXPECT_GE(pointsInView(), 5);
    EXPECT_LE(pointsInView(), 7);
    EXPECT_TRUE(inspect().viewX().contains(cursor));
    EXPECT_TRUE(inspect().cursorLineShown());
    EXPECT_GE(inspect().xLabels().size(), 3) << "round values label a view this narrow";
    EXPECT_GE(inspect().gridLines(true), 3);

    QTest::keyClick(&graph_, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(inspect().viewX(), whole);
    EXPECT_EQ(commits(), 0);
}

// F, then + fifteen times: the traces still rise and fall across the plot
// instead of lying flat on a y axis kept for the whole sweep.
TEST_F(GraphView, ZoomingInXFitsYToWhatIsInView)
{
    // The two reactances cross at this frequency, at about 31.6 ohms. The fixture names F as the
    // snap key and 1 as the snap marker, so the key takes the cursor there and the zoom closes in
    // on the crossing.
    graph_.setMarker(1, 5032.9255, QStringLiteral("f₀"));
    QTest::keyClick(&graph_, Qt::Key_F);
    for (int i = 0; i < 15; ++i) {
        QTest::keyClick(&graph_, Qt::Key_Plus);
        ASSERT_TRUE(yViewHoldsThePointsInView()) << "after " << i + 1 << " steps";
    }
    // Starting bounds far outside any logarithm of a double, so the first point in view replaces
    // both.
    double lo = 1e9, hi = -1e9;
    for (std::size_t i = 0; i < sweep_.f.size(); ++i) {
        if (inspect().viewX().contains(std::log10(sweep_.f[i]))) {
            for (double y : {sweep_.xl[i], sweep_.xc[i]}) {
                lo = std::min(lo, std::log10(y));
                hi = std::max(hi, std::log10(y));
            }
        }
    }
    // Fifteen steps leave about 3.5% of the starting width. A y view still sized for the whole
    // sweep would make this ratio small.
    EXPECT_GE((hi - lo) / inspect().viewY().decades(), 0.8)
        << "the traces span most of the plot's height";
    EXPECT_GE(inspect().yLabels().size(), 2) << "a narrow y view is labelled too";
}

TEST_F(GraphView, DoubleClickAndANewChartResetTheZoom)
{
    const LogSpan whole = inspect().viewX();
    const QPoint at = viewportPointAtX(sweep_.f[500]);
    wheel(at, 3);
    // Without this check the test would pass even if the wheel had done nothing.
    ASSERT_NE(inspect().viewX(), whole);
    QTest::mouseDClick(graph_.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(inspect().viewX(), whole);

    wheel(at, 3);
    ASSERT_NE(inspect().viewX(), whole);
    // Adds the same values again without deleting the earlier traces; even so, the view must
    // return to the whole sweep.
    plotSweep(sweep_);
    EXPECT_EQ(inspect().viewX(), whole);
}

// One gesture that starts a pan. The name becomes part of the test's name, so it may hold only
// letters and digits.
struct PanCase
{
    const char* name;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
};

class GraphPan : public GraphView, public ::testing::WithParamInterface<PanCase>
{
};

TEST_P(GraphPan, DragMovesTheViewInsideTheSweepAndLeavesTheCursor)
{
    const PanCase& c = GetParam();
    const LogSpan whole = inspect().viewX();
    const QPoint at = viewportPointAtX(sweep_.f[500]);
    // Five notches leave about a third of the whole width, which gives the view room to move. At
    // the full width a pan would have nowhere to go.
    wheel(at, 5);
    const LogSpan before = inspect().viewX();
    const int cursor = inspect().cursorPosition();

    QWidget* viewport = graph_.viewport();
    QTest::mousePress(viewport, c.button, c.modifiers, at);
    QTest::mouseMove(viewport, at + QPoint(100, 0));
    // Dragging to the right brings lower frequencies into view, so the start of the view falls and
    // this difference is positive.
    const double moved = before.lo - inspect().viewX().lo;
    const double perPixel = before.decades() / graph_.chart()->plotArea().width();
    EXPECT_NEAR(moved, 100 * perPixel, 1e-9) << "the data follows the pointer";
    EXPECT_NEAR(inspect().viewX().decades(), before.decades(), 1e-12);

    // Far more pixels than the remaining room, so the view must stop at the sweep's start.
    QTest::mouseMove(viewport, at + QPoint(5000, 0));
    EXPECT_DOUBLE_EQ(inspect().viewX().lo, whole.lo) << "stops at the start of the sweep";
    QTest::mouseRelease(viewport, c.button, c.modifiers, at + QPoint(5000, 0));

    EXPECT_EQ(inspect().cursorPosition(), cursor);
    EXPECT_EQ(commits(), 0);
}

INSTANTIATE_TEST_SUITE_P(Drags, GraphPan,
                         ::testing::Values(PanCase{"MiddleButton", Qt::MiddleButton, {}},
                                           PanCase{"ShiftLeftButton", Qt::LeftButton,
                                                   Qt::ShiftModifier}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphView, CursorSnapsOnlyToPointsInsideAZoomedView)
{
    // A wider window spreads the points out. Eight notches leave about 0.34 decades, or some 168
    // points, so neighbours lie several pixels apart and a click can single one out.
    graph_.resize(1600, 600);
    settle();
    const QPoint at = viewportPointAtX(sweep_.f[400]);
    wheel(at, 8);
    const LogSpan view = inspect().viewX();
    ASSERT_LT(view.decades(), 0.5);

    // Just left of the frame, where a point outside the view lies nearer.
    const QRectF area = graph_.chart()->plotArea();
    const QPoint left = graph_.mapFromScene(
        graph_.chart()->mapToScene(QPointF(area.left() - 3, area.center().y())));
    QTest::mouseClick(graph_.viewport(), Qt::LeftButton, {}, left);
    // The two checks below make this the leftmost point in view: it is inside, and its predecessor
    // is outside.
    const int first = inspect().cursorPosition();
    EXPECT_TRUE(view.contains(std::log10(sweep_.f[first])));
    EXPECT_FALSE(view.contains(std::log10(sweep_.f[first - 1])));

    // The view holds well over 90 points to the right of the first, so these three are inside it
    // too.
    for (int i : {first + 3, first + 40, first + 90}) {
        QTest::mouseClick(graph_.viewport(), Qt::LeftButton, {}, viewportPointAtX(sweep_.f[i]));
        EXPECT_EQ(inspect().cursorPosition(), i);
    }
    EXPECT_TRUE(inspect().cursorLineShown());
    // One marker for each of the two traces.
    EXPECT_EQ(inspect().cursorMarkersShown(), 2);

    // A cursor moved out of the view by key is still read out, without a line.
    QTest::keyClick(&graph_, Qt::Key_Home);
    EXPECT_EQ(inspect().cursorPosition(), 0);
    EXPECT_FALSE(inspect().cursorLineShown());
}

} // namespace
