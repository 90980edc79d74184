#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <vector>

#include <QContextMenuEvent>
#include <QLineEdit>

#include "GraphTestFixture.h"
#include "StaleReadouts.h"

namespace {

struct ContextMenuSpy : QObject
{
    int seen = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen += event->type() == QEvent::ContextMenu;
        return false;
    }
};

TEST_F(GraphControlTest, FrequencyAxisSpansTheSweepsWholeDecadesWithUnitsOnEveryLabel)
{
    EXPECT_EQ(graph_.accessibleName(), QStringLiteral("Reactance against frequency"));
    EXPECT_EQ(graph_.focusPolicy(), Qt::StrongFocus);

    const Sweep s = exampleSweep();
    plotSweep(s);
    EXPECT_EQ(legendLabels(), QStringList({"XL", "XC"})) << "the chart has its legend";
    EXPECT_EQ(inspect().viewX(), (LogSpan{2, 4}));
    const QStringList x = inspect().xLabels();
    ASSERT_FALSE(x.isEmpty());
    EXPECT_EQ(x.front(), QStringLiteral("100 Hz"));
    EXPECT_EQ(x.back(), QStringLiteral("10 kHz"));
    EXPECT_TRUE(x.contains(QStringLiteral("1 kHz")));
    EXPECT_TRUE(x.contains(QStringLiteral("200 Hz"))) << x.join(u'|').toStdString();
    EXPECT_TRUE(x.contains(QStringLiteral("5 kHz"))) << x.join(u'|').toStdString();
    // Neither line sits on the frame.
    const LogSpan y = inspect().viewY();
    EXPECT_LT(y.lo, std::log10(s.xl.front()));
    EXPECT_GT(y.hi, std::log10(s.xc.front()));
    for (const QString& label : inspect().yLabels()) {
        EXPECT_TRUE(label.endsWith(QStringLiteral("ohm"))) << label.toStdString();
    }
    // A line at each 1-9 step of the two decades, the decades themselves major.
    EXPECT_GE(inspect().gridLines(false), 3);
    EXPECT_GE(inspect().gridLines(true), 16);

    const QStringList titles = [&] {
        QStringList out;
        for (const auto& [text, colour] : inspect().texts()) {
            out << text;
        }
        return out;
    }();
    EXPECT_TRUE(titles.contains(QStringLiteral("Frequency")));
    EXPECT_TRUE(titles.contains(QStringLiteral("Reactance")));
}

TEST_F(GraphControlTest, HandlesAreNonZeroUniqueAndDeleteRemovesExactlyOne)
{
    const Sweep s = exampleSweep();
    std::set<int> handles;
    for (int i = 0; i < 3; ++i) {
        const int h =
            graph_.plot(s.f.data(), i == 1 ? s.xc.data() : s.xl.data(), kPoints, 0x00A000);
        EXPECT_NE(h, 0);
        EXPECT_TRUE(handles.insert(h).second) << "handle " << h << " given twice";
    }
    const std::vector<int> h(handles.begin(), handles.end());

    EXPECT_TRUE(graph_.deletePlot(h[1]));
    settle();
    EXPECT_EQ(GraphInspector(&graph_).traceCount(), 2);
    EXPECT_EQ(GraphInspector(&graph_).traceY(h[0]), s.xl);
    EXPECT_EQ(GraphInspector(&graph_).traceY(h[2]), s.xl);
    EXPECT_TRUE(GraphInspector(&graph_).traceY(h[1]).empty());
    EXPECT_EQ(drawnRuns().size(), 2u);

    EXPECT_FALSE(graph_.deletePlot(h[1]));
    EXPECT_FALSE(graph_.deletePlot(0));
    EXPECT_FALSE(graph_.setPlotLabel(h[1], QStringLiteral("gone")));
    EXPECT_EQ(GraphInspector(&graph_).traceCount(), 2);

    const int again = graph_.plot(s.f.data(), s.xc.data(), kPoints, 0);
    EXPECT_EQ(handles.count(again), 0u) << "a deleted handle was reused";

    EXPECT_EQ(graph_.plot(nullptr, s.xl.data(), kPoints, 0), 0);
    EXPECT_EQ(graph_.plot(s.f.data(), s.xl.data(), 0, 0), 0);
    EXPECT_EQ(GraphInspector(&graph_).traceCount(), 3);
}

TEST_F(GraphControlTest, LabelsReachTheLegendOncePerTraceAcrossReplots)
{
    const Sweep s = exampleSweep();
    auto [xl, xc] = plotSweep(s);
    EXPECT_EQ(GraphInspector(&graph_).traceLabel(xl), QStringLiteral("XL"));
    EXPECT_EQ(legendLabels(), QStringList({"XL", "XC"}));

    for (int request = 0; request < 5; ++request) {
        graph_.deletePlot(xl);
        graph_.deletePlot(xc);
        std::tie(xl, xc) = plotSweep(s);
    }
    EXPECT_EQ(legendLabels(), QStringList({"XL", "XC"}));
    EXPECT_EQ(drawnRuns().size(), 2u);

    graph_.deletePlot(xl);
    settle();
    EXPECT_EQ(legendLabels(), QStringList({"XC"}));
    graph_.plot(s.f.data(), s.xl.data(), kPoints, 0);
    settle();
    EXPECT_EQ(legendLabels(), QStringList({"XC"})) << "an unlabelled trace has no legend entry";
}

struct KeyCase
{
    const char* name;
    Qt::Key key;
    int from, to;
};

// Names the row in a failure instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class GraphKeyboard : public GraphControlTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(GraphKeyboard, MovesTheCursorAndReportsEachActualMove)
{
    const KeyCase& c = GetParam();
    plotSweep(exampleSweep());
    ASSERT_TRUE(graph_.setCursorPosition(c.from));

    QTest::keyClick(&graph_, c.key);

    int handle = 0, index = -1;
    ASSERT_TRUE(graph_.cursorIndex(1, handle, index));
    EXPECT_EQ(index, c.to);
    EXPECT_EQ(commits(), c.from == c.to ? 0 : 1);
    EXPECT_TRUE(graph_.accessibleDescription().contains(
        QStringLiteral("point %1 of %2").arg(c.to + 1).arg(kPoints)))
        << graph_.accessibleDescription().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GraphKeyboard,
    ::testing::Values(KeyCase{"RightOnePoint", Qt::Key_Right, 500, 501},
                      KeyCase{"LeftOnePoint", Qt::Key_Left, 500, 499},
                      KeyCase{"PageUpFiftyPoints", Qt::Key_PageUp, 500, 550},
                      KeyCase{"PageDownFiftyPoints", Qt::Key_PageDown, 500, 450},
                      KeyCase{"EndToLastPoint", Qt::Key_End, 500, 999},
                      KeyCase{"HomeToFirstPoint", Qt::Key_Home, 500, 0},
                      KeyCase{"PageUpClampsAtEnd", Qt::Key_PageUp, 980, 999},
                      KeyCase{"PageDownClampsAtStart", Qt::Key_PageDown, 20, 0},
                      KeyCase{"RightAtEndStays", Qt::Key_Right, 999, 999},
                      KeyCase{"LeftAtStartStays", Qt::Key_Left, 0, 0},
                      KeyCase{"EndAtEndStays", Qt::Key_End, 999, 999},
                      KeyCase{"HomeAtStartStays", Qt::Key_Home, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphControlTest, MousePressAndDragSnapTheCursorToTheNearestPoint)
{
    // Wide enough for the sweep points to lie more than a pixel apart.
    graph_.resize(1600, 600);
    const Sweep s = exampleSweep();
    plotSweep(s);
    QWidget* viewport = graph_.viewport();

    for (int i : {0, 123, 851, 999}) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, viewportPointAtX(s.f[i]));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, viewportPointAtX(s.f[i]));
        EXPECT_EQ(GraphInspector(&graph_).cursorPosition(), i);
    }
    EXPECT_EQ(commits(), 4);

    QTest::mousePress(viewport, Qt::LeftButton, {}, viewportPointAtX(s.f[100]));
    QTest::mouseMove(viewport, viewportPointAtX(s.f[700]));
    EXPECT_EQ(GraphInspector(&graph_).cursorPosition(), 700);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, viewportPointAtX(s.f[700]));
    EXPECT_EQ(commits(), 6);

    QTest::mouseMove(viewport, viewportPointAtX(s.f[300]));
    EXPECT_EQ(GraphInspector(&graph_).cursorPosition(), 700) << "moving without a button pressed";
    const QRectF area = graph_.chart()->plotArea();
    QTest::mousePress(viewport, Qt::LeftButton, {},
                      graph_.mapFromScene(graph_.chart()->mapToScene(area.topLeft())) +
                          QPoint(20, -10));
    EXPECT_EQ(GraphInspector(&graph_).cursorPosition(), 700) << "a press above the plot area";
    EXPECT_EQ(commits(), 6);
}

TEST_F(GraphControlTest, RightClickLeavesRangesAndCursorAloneAndReachesThePanel)
{
    plotSweep(exampleSweep());
    const LogSpan x = inspect().viewX(), y = inspect().viewY();
    const int cursor = GraphInspector(&graph_).cursorPosition();
    ContextMenuSpy panel;
    graph_.installEventFilter(&panel);

    QWidget* viewport = graph_.viewport();
    const QPoint at = viewportPoint(1000, 10);
    QTest::mousePress(viewport, Qt::RightButton, {}, at);
    QTest::mouseMove(viewport, at + QPoint(150, 100));
    QTest::mouseRelease(viewport, Qt::RightButton, {}, at + QPoint(150, 100));
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &menu);
    settle();

    EXPECT_EQ(inspect().viewX(), x);
    EXPECT_EQ(inspect().viewY(), y);
    EXPECT_EQ(GraphInspector(&graph_).cursorPosition(), cursor);
    EXPECT_EQ(commits(), 0);
    EXPECT_EQ(panel.seen, 1) << "the panel watches the graph widget for context menu events";
}

TEST_F(GraphControlTest, CursorStartsInTheMiddleAndKeepsItsIndexAcrossReplots)
{
    const Sweep s = exampleSweep();
    int handle = 0, index = -1;
    EXPECT_FALSE(graph_.cursorIndex(1, handle, index)) << "no trace yet";

    auto [xl, xc] = plotSweep(s);
    ASSERT_TRUE(graph_.cursorIndex(1, handle, index));
    EXPECT_EQ(handle, xl);
    EXPECT_EQ(index, kPoints / 2);
    EXPECT_FALSE(graph_.cursorIndex(2, handle, index)) << "only cursor 1 exists";

    ASSERT_TRUE(graph_.setCursorPosition(851));
    graph_.deletePlot(xl);
    graph_.deletePlot(xc);
    settle();
    EXPECT_FALSE(graph_.cursorIndex(1, handle, index));
    EXPECT_FALSE(GraphInspector(&graph_).cursorLineShown());
    EXPECT_EQ(GraphInspector(&graph_).cursorMarkersShown(), 0);

    std::tie(xl, xc) = plotSweep(s);
    ASSERT_TRUE(graph_.cursorIndex(1, handle, index));
    EXPECT_EQ(handle, xl);
    EXPECT_EQ(index, 851);
    EXPECT_TRUE(GraphInspector(&graph_).cursorLineShown());
    EXPECT_EQ(GraphInspector(&graph_).cursorMarkersShown(), 2);
    EXPECT_EQ(commits(), 0) << "only the user's moves are reported";
}

TEST_F(GraphControlTest, SkippedPointsDoNotShiftTheCursorIndex)
{
    Sweep s = exampleSweep();
    for (int i = 0; i < 10; ++i) {
        s.f[i] = kNaN;
    }
    plotSweep(s);

    QTest::mousePress(graph_.viewport(), Qt::LeftButton, {}, viewportPointAtX(s.f[20]));
    int handle = 0, index = -1;
    ASSERT_TRUE(graph_.cursorIndex(1, handle, index));
    EXPECT_EQ(index, 20);
    EXPECT_TRUE(GraphInspector(&graph_).cursorLineShown());

    // The undrawable first points can still be read out, without a line to show.
    QTest::keyClick(&graph_, Qt::Key_Home);
    EXPECT_EQ(GraphInspector(&graph_).cursorPosition(), 0);
    EXPECT_FALSE(GraphInspector(&graph_).cursorLineShown());
    EXPECT_EQ(GraphInspector(&graph_).cursorMarkersShown(), 0);
    QTest::keyClick(&graph_, Qt::Key_Right);
    EXPECT_EQ(GraphInspector(&graph_).cursorPosition(), 1);
    EXPECT_EQ(commits(), 3);
}

// Sweeps the program produces when an inductance or capacitance is zero or negative.
struct DegenerateCase
{
    const char* name;
    std::function<double(int)> f, xl, xc;
    int drawnPoints;
    int runs;
    int markersAtCursor; // the cursor is at point 500
};

void PrintTo(const DegenerateCase& c, std::ostream* os)
{
    *os << c.name;
}

class GraphDegenerateData : public GraphControlTest,
                            public ::testing::WithParamInterface<DegenerateCase>
{
};

TEST_P(GraphDegenerateData, DrawsOnlyFinitePositivePointsAndKeepsTheCursor)
{
    const DegenerateCase& c = GetParam();
    const Sweep example = exampleSweep();
    Sweep s;
    for (int i = 0; i < kPoints; ++i) {
        s.f.push_back(c.f ? c.f(i) : example.f[i]);
        s.xl.push_back(c.xl ? c.xl(i) : example.xl[i]);
        s.xc.push_back(c.xc ? c.xc(i) : example.xc[i]);
    }
    auto [xl, xc] = plotSweep(s);
    EXPECT_FALSE(graph_.grab().isNull());

    const auto runs = drawnRuns();
    int points = 0;
    for (const auto& run : runs) {
        for (const QPointF& p : run) {
            // Points are drawn as their logarithms, so every one is finite.
            ASSERT_TRUE(std::isfinite(p.x())) << p.x();
            ASSERT_TRUE(std::isfinite(p.y())) << p.y();
        }
        points += static_cast<int>(run.size());
    }
    EXPECT_EQ(points, c.drawnPoints);
    EXPECT_EQ(static_cast<int>(runs.size()), c.runs);
    EXPECT_EQ(GraphInspector(&graph_).cursorMarkersShown(), c.markersAtCursor);
    EXPECT_EQ(GraphInspector(&graph_).traceY(xc).size(), std::size_t(kPoints))
        << "the caller's arrays are kept whole";

    if (c.drawnPoints == 0) {
        EXPECT_FALSE(GraphInspector(&graph_).note().isEmpty());
        EXPECT_EQ(inspect().viewX(), (LogSpan{0, 1}));
        EXPECT_FALSE(GraphInspector(&graph_).cursorLineShown());
    } else {
        EXPECT_TRUE(GraphInspector(&graph_).note().isEmpty());
    }
    int handle = 0, index = -1;
    ASSERT_TRUE(graph_.cursorIndex(1, handle, index));
    EXPECT_EQ(handle, xl);
    EXPECT_EQ(index, 500);

    QTest::keyClick(&graph_, Qt::Key_End);
    EXPECT_EQ(GraphInspector(&graph_).cursorPosition(), kPoints - 1);
    EXPECT_EQ(commits(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, GraphDegenerateData,
    ::testing::Values(
        DegenerateCase{"AllFrequenciesNaN", [](int) { return kNaN; }, {}, {}, 0, 0, 0},
        DegenerateCase{"AllFrequenciesInfinite", [](int) { return kInf; }, {}, {}, 0, 0, 0},
        DegenerateCase{"NegativeFrequencies", [](int i) { return -1.0 - i; }, {}, {}, 0, 0, 0},
        DegenerateCase{"ZeroAndNegativeReactances",
                       {},
                       [](int) { return 0.0; },
                       [](int i) { return -1.0 - i; },
                       0,
                       0,
                       0},
        DegenerateCase{"OneReactanceZero", {}, [](int) { return 0.0; }, {}, 1000, 1, 1},
        DegenerateCase{"InfiniteReactanceAtOnePoint",
                       {},
                       [](int i) { return i == 300 ? kInf : 1.0 + i; },
                       {},
                       1999,
                       3,
                       2},
        DegenerateCase{
            "NaNFirstPoint", [](int i) { return i == 0 ? kNaN : 100.0 + i; }, {}, {}, 1998, 2, 2},
        DegenerateCase{"GapInTheMiddle",
                       {},
                       [](int i) { return i >= 400 && i < 600 ? kNaN : 1.0 + i; },
                       {},
                       1800,
                       3,
                       1},
        DegenerateCase{"ExtremeMagnitudes",
                       {},
                       [](int i) { return i % 2 ? 1e-310 : 1e308; },
                       [](int i) { return i % 2 ? std::numeric_limits<double>::max() : 1e-300; },
                       2000,
                       2,
                       2}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the read-outs the graph is given follow its cursor: a new chart marks
// them, and no other widget beside it, until the cursor moves.
TEST_F(GraphControlTest, MarksOnlyTheReadoutsThatFollowItsCursor)
{
    QWidget panel;
    QLineEdit follower(&panel), other(&panel);
    follower.setToolTip(QStringLiteral("follower's own"));
    other.setToolTip(QStringLiteral("other's own"));
    graph_.setCursorReadouts({&follower});
    plotSweep(exampleSweep());
    EXPECT_EQ(follower.toolTip(), StaleReadouts::Hint());
    EXPECT_EQ(follower.accessibleDescription(), StaleReadouts::Hint());
    EXPECT_EQ(other.toolTip(), QStringLiteral("other's own"));
    EXPECT_TRUE(other.accessibleDescription().isEmpty());

    QTest::keyClick(&graph_, Qt::Key_Right);
    EXPECT_EQ(follower.toolTip(), QStringLiteral("follower's own"));
    EXPECT_TRUE(follower.accessibleDescription().isEmpty());
}

} // namespace
