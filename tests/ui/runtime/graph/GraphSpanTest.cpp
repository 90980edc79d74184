#include <cmath>
#include <numbers>

#include <QWheelEvent>

#include "GraphTestFixture.h"

namespace {

// A graph whose layout binds a span callback, answered here as a program
// would: the reactances of 1 mH and 1 µF drawn anew over each span in view.
class FreeGraph : public GraphControlTest
{
  protected:
    FreeGraph() : GraphControlTest(freeKind())
    {
        graph_.setEventSink(QStringLiteral("spanCallback"), [this](int event) {
            spans_.push_back(event);
            if (const auto span = graph_.span(); span && event == kEventCommit) {
                plotted_ = plotSpan(span->lo, span->hi);
            }
        });
        plotted_ = plotSweepOf(exampleSweep());
    }

    static GraphKind freeKind()
    {
        GraphKind kind = axes();
        kind.bandsKey = QStringLiteral("B");
        kind.spanCallback = QStringLiteral("SpanUpdate");
        return kind;
    }

    std::pair<int, int> plotSweepOf(const Sweep& s)
    {
        graph_.deletePlot(plotted_.first);
        graph_.deletePlot(plotted_.second);
        const int xl = graph_.plot(s.f.data(), s.xl.data(), kPoints, 0xFF0000);
        const int xc = graph_.plot(s.f.data(), s.xc.data(), kPoints, 0x0000FF);
        graph_.setPlotLabel(xl, QStringLiteral("XL"));
        graph_.setPlotLabel(xc, QStringLiteral("XC"));
        return {xl, xc};
    }

    std::pair<int, int> plotSpan(double lo, double hi)
    {
        Sweep s;
        for (int i = 0; i < kPoints; ++i) {
            const double f = lo * std::pow(hi / lo, i / double(kPoints - 1));
            s.f.push_back(f);
            s.xl.push_back(2 * std::numbers::pi * f * 1e-3);
            s.xc.push_back(1 / (2 * std::numbers::pi * f * 1e-6));
        }
        return plotSweepOf(s);
    }

    void wheel(int notches, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* viewport = graph_.viewport();
        const QPoint at =
            graph_.mapFromScene(graph_.chart()->mapToScene(graph_.chart()->plotArea().center()));
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(&graph_, k, modifiers);
        settle();
    }

    // The first trace's x span, in decades.
    LogSpan drawnX() const
    {
        const std::vector<double> x = inspect().traceX(plotted_.first);
        return {std::log10(x.front()), std::log10(x.back())};
    }

    std::vector<int> spans_; // the events the span callback heard
    std::pair<int, int> plotted_{0, 0};
};

// Zoomed out as far as it goes, the view spans 308 decades, the largest
// ratio of two doubles, and pans to 1e-307 and 1e308, the powers of ten
// inside the smallest and largest normal doubles; zoomed in, it is a
// ten-millionth of the frequency across. Each step is a new sweep over the view.
TEST_F(FreeGraph, TheViewReachesWhateverDoublesHold)
{
    settle();
    spans_.clear();
    for (int k = 0; k < 40; ++k) {
        wheel(-10);
        settle();
    }
    EXPECT_NEAR(inspect().viewX().decades(), 308, 1e-9);
    EXPECT_NEAR(drawnX().lo, inspect().viewX().lo, 1e-9);
    EXPECT_NEAR(drawnX().hi, inspect().viewX().hi, 1e-9);
    // One report per pass, while the view still moved.
    EXPECT_GE(spans_.size(), 5u);
    EXPECT_LE(spans_.size(), 40u);
    QWidget* viewport = graph_.viewport();
    const QRectF area = graph_.chart()->plotArea();
    const QPoint from = graph_.mapFromScene(graph_.chart()->mapToScene(area.center()));
    for (const int dx : {4000, -8000}) {
        QTest::mousePress(viewport, Qt::MiddleButton, {}, from);
        QTest::mouseMove(viewport, from + QPoint(dx, 0));
        QTest::mouseRelease(viewport, Qt::MiddleButton, {}, from + QPoint(dx, 0));
        settle();
        EXPECT_EQ(dx > 0 ? inspect().viewX().lo : inspect().viewX().hi, dx > 0 ? -307 : 308);
        EXPECT_NEAR(drawnX().lo, inspect().viewX().lo, 1e-9);
        EXPECT_NEAR(drawnX().hi, inspect().viewX().hi, 1e-9);
    }

    for (int k = 0; k < 40; ++k) {
        wheel(10);
        settle();
    }
    const LogSpan narrow = inspect().viewX();
    EXPECT_NEAR(std::pow(10.0, narrow.decades()) - 1, 1e-7, 1e-12);
    EXPECT_NEAR(drawnX().decades(), narrow.decades(), 1e-12);
    EXPECT_TRUE(std::all_of(spans_.begin(), spans_.end(), [](int e) { return e == kEventCommit; }));
}

// The reactance axis's own zoom changes no frequency: nothing to draw anew.
TEST_F(FreeGraph, AReactanceZoomDrawsNothingAnew)
{
    settle();
    spans_.clear();
    const LogSpan x = inspect().viewX();
    wheel(3, Qt::ControlModifier);
    settle();
    EXPECT_EQ(inspect().viewX(), x);
    EXPECT_TRUE(spans_.empty());
    wheel(3);
    settle();
    EXPECT_EQ(spans_.size(), 1u);
}

// Markers and bands stand against the view, not the traces first drawn: a
// marker between the sweep's last point and the axis's end is drawn, and a
// band wholly above the sweep is offered and, once in view, drawn.
TEST_F(FreeGraph, MarkersAndBandsStandAgainstTheView)
{
    const Sweep s = exampleSweep();
    const double beyond = std::sqrt(s.f.back() * 10000.0);
    ASSERT_TRUE(graph_.setMarker(1, beyond, QStringLiteral("f₀")));
    ASSERT_TRUE(graph_.setBand(1, 2e4, 3e4, QStringLiteral("Above")));
    settle();
    EXPECT_FALSE(inspect().markerText(1).isEmpty()) << "inside the axis";
    EXPECT_TRUE(legendLabels().contains(QStringLiteral("Above")));
    key(Qt::Key_B);
    EXPECT_TRUE(inspect().bandRect(1).isEmpty()) << "out of view";

    // No point lies on the marker: F asks for the view anew, for a sweep the
    // program may give one, and goes to the point nearest it.
    spans_.clear();
    key(Qt::Key_F);
    EXPECT_EQ(spans_.size(), 1u);
    EXPECT_EQ(inspect().cursorPosition(), kPoints - 1);
    EXPECT_EQ(commits(), 1);

    // Panned right by a decade: the band comes into view, cut at its right edge.
    QWidget* viewport = graph_.viewport();
    const QRectF area = graph_.chart()->plotArea();
    const QPoint from = graph_.mapFromScene(graph_.chart()->mapToScene(area.center()));
    const int dx = static_cast<int>(area.width() / 2);
    QTest::mousePress(viewport, Qt::MiddleButton, {}, from);
    QTest::mouseMove(viewport, from - QPoint(dx, 0));
    QTest::mouseRelease(viewport, Qt::MiddleButton, {}, from - QPoint(dx, 0));
    settle();
    EXPECT_GT(inspect().viewX().hi, std::log10(3e4));
    const QRectF band = inspect().bandRect(1);
    ASSERT_FALSE(band.isEmpty());
    EXPECT_NEAR(band.left(), inspect().chartPosition(2e4, 1).x(), 0.5);
    EXPECT_NEAR(band.right(), inspect().chartPosition(3e4, 1).x(), 1.0);
    EXPECT_NEAR(drawnX().hi, inspect().viewX().hi, 1e-9) << "the traces reach the view's end";
}

// Nothing drawable, nothing a new sweep could show: the program is not asked.
TEST(FreeGraphBlank, AViewWithNothingDrawableIsNotReported)
{
    GraphKind kind;
    kind.spanCallback = QStringLiteral("SpanUpdate");
    ControlDesc desc;
    desc.label = QStringLiteral("g");
    GraphControl graph(desc, kind, nullptr);
    int reported = 0;
    graph.setEventSink(QStringLiteral("spanCallback"), [&](int) { ++reported; });
    graph.resize(800, 600);
    graph.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
    const double x[] = {kNaN, kNaN, kNaN};
    const double y[] = {1, 2, 3};
    ASSERT_GT(graph.plot(x, y, 3, 0xFF0000), 0);
    QCoreApplication::processEvents();
    QTest::keyClick(&graph, Qt::Key_Plus);
    QCoreApplication::processEvents();
    EXPECT_EQ(reported, 0);
}

} // namespace
