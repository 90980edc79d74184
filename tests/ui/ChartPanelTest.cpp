#include <cmath>
#include <string>

#include <QChart>
#include <QLineSeries>
#include <QTest>

#include "Calculations.h"
#include "ColourIndicator.h"
#include "Events.h"
#include "GraphControl.h"
#include "GraphInspector.h"
#include "LampColours.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RowNames.h"
#include "RunTimeTesting.h"

namespace {

using row_names::PrintTo;

const int kCursorReadouts[] = {kChartCursorFreq,      kChartCursorXL,      kChartCursorXC,
                               kChartCursorFreqIndex, kChartCursorXLIndex, kChartCursorXCIndex,
                               kChartCursorCaption};

class ChartPanel : public ProgramFixture
{
  protected:
    static GraphControl* Graph() { return ChartAs<GraphControl>(kChartGraph); }

    // The chart catches up with its traces on the next pass of the event loop.
    static void PressChart()
    {
        QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    static std::vector<double> Array(const double* a) { return {a, a + kSweepPoints}; }

    static bool ReadoutsShown()
    {
        int shown = 0;
        for (int id : kCursorReadouts) {
            shown += Chart(id)->isVisible() ? 1 : 0;
        }
        EXPECT_TRUE(shown == 0 || shown == 7) << shown << " of 7 read-outs shown";
        return shown == 7;
    }

    // The read-outs must show sweep point i split into mantissa and unit.
    static void ExpectReadoutsAt(int i)
    {
        struct Pair
        {
            int mantissa, index;
            double value;
        };
        for (const Pair p : {Pair{kChartCursorFreq, kChartCursorFreqIndex, f[i]},
                             Pair{kChartCursorXL, kChartCursorXLIndex, XLc[i]},
                             Pair{kChartCursorXC, kChartCursorXCIndex, XCc[i]}}) {
            CalcPowIndex(p.value);
            const double mantissa = ChartValue(p.mantissa), index = ChartValue(p.index);
            if (std::isnan(NumVal)) {
                EXPECT_TRUE(std::isnan(mantissa)) << "point " << i;
            } else {
                EXPECT_EQ(mantissa, NumVal) << "point " << i;
            }
            if (std::isnan(PowIndex)) {
                EXPECT_TRUE(std::isnan(index)) << "point " << i;
            } else {
                EXPECT_EQ(index, PowIndex) << "point " << i;
            }
        }
    }

    static void Enter(int input, const char* text)
    {
        Retype(Calc(input), text);
        QTest::keyClick(Calc(input), Qt::Key_Return);
    }
};

// The chart panel is loaded hidden and its graph builds its chart only when
// needed, so everything the program may do to it before it is first shown
// must hold once it is shown.
TEST_F(ChartPanel, EveryOperationOnTheNeverShownPanelHoldsOnceItIsShown)
{
    QWidget* window = PanelWindow(chartPanel);
    ASSERT_FALSE(window->isVisible());
    ASSERT_FALSE(GraphMade(chartPanel, kChartGraph)) << "loading the panel made the graph";
    const GraphInspector graph(Graph());
    ASSERT_FALSE(graph.partsBuilt()) << "the hidden chart built its parts at load";

    double value = 0;
    ASSERT_EQ(GetCtrlVal(chartPanel, kChartCursorFreq, &value), 0);
    EXPECT_TRUE(std::isnan(value) || value == 0) << "the layout's initial value, " << value;
    ASSERT_EQ(SetCtrlVal(chartPanel, kChartCursorFreq, 123.5), 0);
    ASSERT_EQ(GetCtrlVal(chartPanel, kChartCursorFreq, &value), 0);
    EXPECT_EQ(value, 123.5);
    ASSERT_EQ(SetCtrlAttribute(chartPanel, kChartCursorFreq, kAttrVisible, 1), 0);

    int plot = -1, index = -1;
    EXPECT_LT(GetGraphCursorIndex(chartPanel, kChartGraph, 1, &plot, &index), 0)
        << "a cursor before anything is plotted";
    ASSERT_EQ(SetGraphTitleValue(chartPanel, kChartGraph, 1, "L", 2e-3, "H"), 0);
    const double x[] = {10, 100, 1000, 10000};
    const double up[] = {1, 10, 100, 1000};
    const double down[] = {1000, 100, 10, 1};
    const int first =
        PlotXY(chartPanel, kChartGraph, x, up, 4, kDataDouble, kDataDouble, 0, 0, 0, 1, 0xFF0000);
    const int second =
        PlotXY(chartPanel, kChartGraph, x, down, 4, kDataDouble, kDataDouble, 0, 0, 0, 1, 0x0000FF);
    const int dropped =
        PlotXY(chartPanel, kChartGraph, x, up, 4, kDataDouble, kDataDouble, 0, 0, 0, 1, 0x00FF00);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    ASSERT_GT(dropped, 0);
    ASSERT_EQ(DeleteGraphPlot(chartPanel, kChartGraph, dropped, 1), 0);
    ASSERT_EQ(SetPlotAttribute(chartPanel, kChartGraph, first, kAttrTraceLabel, "Rising"), 0);
    ASSERT_EQ(SetPlotAttribute(chartPanel, kChartGraph, second, kAttrTraceLabel, "Falling"), 0);
    ASSERT_EQ(SetGraphMarker(chartPanel, kChartGraph, 1, 100, "m"), 0);
    ASSERT_EQ(GetGraphCursorIndex(chartPanel, kChartGraph, 1, &plot, &index), 0);
    EXPECT_EQ(plot, first);
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 4);
    EXPECT_FALSE(window->isVisible()) << "an operation showed the panel";

    ASSERT_EQ(DisplayPanel(chartPanel), 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();

    EXPECT_TRUE(graph.partsBuilt());
    EXPECT_EQ(graph.traceCount(), 2);
    EXPECT_EQ(graph.traceLabel(first), QStringLiteral("Rising"));
    EXPECT_EQ(graph.traceLabel(second), QStringLiteral("Falling"));
    EXPECT_TRUE(graph.traceY(dropped).empty());
    EXPECT_EQ(graph.cursorPosition(), index);
    EXPECT_TRUE(graph.cursorLineShown());
    EXPECT_TRUE(graph.markerText(1).startsWith(QStringLiteral("m = 100")))
        << graph.markerText(1).toStdString();
    EXPECT_EQ(graph.wholeX().lo, 1);
    EXPECT_EQ(graph.wholeX().hi, 4);
    EXPECT_GT(graph.gridLines(false), 0);
    EXPECT_EQ(Graph()->title(), QStringLiteral("L = 2 mH"));
    EXPECT_EQ(Graph()->chart()->title(), Graph()->title());
    EXPECT_TRUE(Chart(kChartCursorFreq)->isVisible());
    ASSERT_EQ(GetCtrlVal(chartPanel, kChartCursorFreq, &value), 0);
    EXPECT_EQ(value, 123.5);
}

// The Tab stops from the window's focused widget round to it again.
std::vector<QWidget*> TabCycle(QWidget* window)
{
    std::vector<QWidget*> stops;
    QWidget* start = window->focusWidget();
    for (int i = 0; i < 50; ++i) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        stops.push_back(window->focusWidget());
        if (stops.back() == start) {
            break;
        }
    }
    return stops;
}

// The graph is made in its place when the chart is first shown, and a chart
// window then opens as one whose graph was made before it was shown: of the
// same size, with the graph one Tab stop and its place none. Each is shown
// alone, as a window opens clear of the program's others.
TEST_F(ChartPanel, AGraphMadeWhenFirstShownOpensAsOneMadeBefore)
{
    const int before = LoadPanel(0, "Ondel.uir", kChartPanelResource);
    ASSERT_GE(before, 0);
    ASSERT_EQ(SetGraphTitleValue(before, kChartGraph, 1, "L", 1e-3, "H"), 0);
    EXPECT_TRUE(GraphMade(before, kChartGraph)) << "an operation on the graph made it";
    EXPECT_FALSE(GraphMade(chartPanel, kChartGraph));
    // With the cursor read-outs shown, the graph is one Tab stop among several.
    for (const int panel : {chartPanel, before}) {
        for (const int id : kCursorReadouts) {
            ASSERT_EQ(SetCtrlAttribute(panel, id, kAttrVisible, 1), 0);
        }
    }
    ASSERT_EQ(SetCtrlVal(chartPanel, kChartCursorFreq, 1.5), 0);
    EXPECT_FALSE(GraphMade(chartPanel, kChartGraph)) << "another control made the graph";

    QSize windows[2], graphs[2];
    QStringList cycles[2]; // the stops' names
    int k = 0;
    for (const int panel : {chartPanel, before}) {
        QWidget* window = PanelWindow(panel);
        if (panel == chartPanel) {
            PressChart();
            ASSERT_TRUE(GraphMade(chartPanel, kChartGraph));
        } else {
            ASSERT_EQ(DisplayPanel(panel), 0);
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QWidget* graph = PanelControl(panel, kChartGraph)->widget();
        windows[k] = window->size();
        graphs[k] = graph->size();
        graph->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(window->focusWidget(), graph);
        for (const QWidget* stop : TabCycle(window)) {
            EXPECT_NE(stop, graph->parentWidget()) << "the graph's place is a Tab stop of its own";
            cycles[k] << (stop == graph ? QStringLiteral("(the graph)") : stop->accessibleName());
        }
        EXPECT_EQ(window->focusWidget(), graph) << "Tab came round to the graph";
        window->close();
        ASSERT_FALSE(window->isVisible());
        ++k;
    }
    EXPECT_EQ(windows[0], windows[1]);
    EXPECT_EQ(graphs[0], graphs[1]);
    EXPECT_GT(cycles[0].size(), 1);
    EXPECT_EQ(cycles[0].count(QStringLiteral("(the graph)")), 1)
        << cycles[0].join(u',').toStdString();
    EXPECT_EQ(cycles[0], cycles[1]);
    DiscardPanel(before);
}

TEST_F(ChartPanel, FirstChartCommandShowsTwoLabelledTracesAndNoReadouts)
{
    ASSERT_FALSE(PanelWindow(chartPanel)->isVisible());
    PressChart();
    ASSERT_TRUE(PanelWindow(chartPanel)->isVisible());
    EXPECT_EQ(GraphInspector(Graph()).traceCount(), PlottedTraces());
    EXPECT_EQ(GraphInspector(Graph()).shownTraceCount(), TracesShownAtFirst());
    EXPECT_NE(pHand1, 0);
    EXPECT_NE(pHand2, 0);
    EXPECT_NE(pHand1, pHand2);
    EXPECT_EQ(GraphInspector(Graph()).traceLabel(pHand1), "Inductive");
    EXPECT_EQ(GraphInspector(Graph()).traceLabel(pHand2), "Capacitive");
    EXPECT_EQ(GraphInspector(Graph()).traceY(pHand1), Array(XLc));
    EXPECT_EQ(GraphInspector(Graph()).traceY(pHand2), Array(XCc));
    // The impedance is plotted with them and waits, hidden, for its key.
    EXPECT_NE(pHand3, 0);
    EXPECT_EQ(GraphInspector(Graph()).traceLabel(pHand3), "Impedance");
    EXPECT_EQ(GraphInspector(Graph()).traceY(pHand3), Array(ZSc));
    EXPECT_FALSE(GraphInspector(Graph()).traceShown(pHand3));
    EXPECT_TRUE(GraphInspector(Graph()).note().isEmpty());
    EXPECT_FALSE(ReadoutsShown());

    // Red inductive trace first, then blue capacitive, both drawn.
    const auto series = Graph()->chart()->series();
    ASSERT_GE(series.size(), 2);
    auto* first = qobject_cast<QLineSeries*>(series[0]);
    auto* second = qobject_cast<QLineSeries*>(series[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->color(), QColor(0xFF0000));
    EXPECT_EQ(second->color(), QColor(0x0000FF));
    EXPECT_EQ(first->count(), kSweepPoints);
}

TEST_F(ChartPanel, EachChartCommandReplacesBothTraces)
{
    PressChart();
    const int firstL = pHand1, firstC = pHand2;
    const auto firstXL = Array(XLc);

    PressChart();
    EXPECT_EQ(GraphInspector(Graph()).traceCount(), PlottedTraces());
    EXPECT_EQ(GraphInspector(Graph()).shownTraceCount(), TracesShownAtFirst());
    EXPECT_NE(pHand1, firstL);
    EXPECT_TRUE(GraphInspector(Graph()).traceY(firstL).empty()) << "the old trace is gone";
    EXPECT_EQ(GraphInspector(Graph()).traceY(pHand1), firstXL)
        << "no new calculation: the same data";

    Enter(kCalcInductance, "2");
    PressChart();
    EXPECT_EQ(GraphInspector(Graph()).traceCount(), PlottedTraces());
    EXPECT_EQ(GraphInspector(Graph()).shownTraceCount(), TracesShownAtFirst());
    EXPECT_TRUE(GraphInspector(Graph()).traceY(firstC).empty());
    EXPECT_EQ(GraphInspector(Graph()).traceY(pHand1), Array(XLc));
    EXPECT_EQ(GraphInspector(Graph()).traceY(pHand2), Array(XCc));
    EXPECT_NE(GraphInspector(Graph()).traceY(pHand1), firstXL);
    EXPECT_EQ(GraphInspector(Graph()).traceLabel(pHand2), "Capacitive");
}

TEST_F(ChartPanel, ChartDrawsTheLastCalculationNotTheInputsBeingEdited)
{
    PressChart();
    const auto calculatedXL = Array(XLc);
    Retype(Calc(kCalcInductance), "2");
    ASSERT_EQ(CalcAs<ColourIndicator>(kCalcStatus)->colour(), kLampRed);

    PressChart();
    EXPECT_EQ(GraphInspector(Graph()).traceY(pHand1), calculatedXL);
    EXPECT_EQ(L, 0.001);
    EXPECT_EQ(CalcAs<ColourIndicator>(kCalcStatus)->colour(), kLampRed);
}

TEST_F(ChartPanel, AChartWithNothingDrawableClearsTheLinesOfTheOneBefore)
{
    PressChart();
    int pointsDrawn = 0;
    for (QAbstractSeries* s : Graph()->chart()->series()) {
        pointsDrawn += qobject_cast<QLineSeries*>(s)->count();
    }
    ASSERT_GT(pointsDrawn, 0);

    Enter(kCalcInductance, "0");
    PressChart();
    ASSERT_FALSE(GraphInspector(Graph()).note().isEmpty());
    for (QAbstractSeries* s : Graph()->chart()->series()) {
        auto* line = qobject_cast<QLineSeries*>(s);
        ASSERT_TRUE(line);
        EXPECT_TRUE(line->count() == 0 || !line->isVisible())
            << line->name().toStdString() << " still shows " << line->count() << " points";
    }
}

TEST_F(ChartPanel, KeyboardMovesTheCursorAndFillsTheReadouts)
{
    PressChart();
    GraphControl* g = Graph();
    g->setFocus();
    ASSERT_TRUE(g->setCursorPosition(850));
    EXPECT_FALSE(ReadoutsShown()) << "placing the cursor is not a user's move";

    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_TRUE(ReadoutsShown());
    EXPECT_EQ(GraphInspector(g).cursorPosition(), 851);
    ExpectReadoutsAt(851);
    // The point nearest resonance: 5.03500… kHz, 31.6358… Ω and 31.6097… Ω.
    EXPECT_EQ(ChartText(kChartCursorFreq), "5.03501");
    EXPECT_EQ(ChartText(kChartCursorFreqIndex), "kHz");
    EXPECT_EQ(ChartText(kChartCursorXL), "31.6358");
    EXPECT_EQ(ChartText(kChartCursorXC), "31.6097");
    EXPECT_EQ(ChartText(kChartCursorXCIndex), "Ω");

    struct Move
    {
        Qt::Key key;
        int expected;
    };
    for (const Move m : {Move{Qt::Key_PageUp, 901}, Move{Qt::Key_Left, 900}, Move{Qt::Key_End, 999},
                         Move{Qt::Key_Right, 999}, Move{Qt::Key_PageDown, 949},
                         Move{Qt::Key_Home, 0}, Move{Qt::Key_Left, 0}}) {
        QTest::keyClick(g, m.key);
        EXPECT_EQ(GraphInspector(g).cursorPosition(), m.expected) << "after key " << m.key;
        ExpectReadoutsAt(m.expected);
    }

    // The read-outs stay visible and the cursor keeps its place across chart commands.
    PressChart();
    EXPECT_TRUE(ReadoutsShown());
    EXPECT_EQ(GraphInspector(g).cursorPosition(), 0);
}

TEST_F(ChartPanel, MouseMovesTheCursorToThePointUnderIt)
{
    PressChart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(PanelWindow(chartPanel)));
    GraphControl* g = Graph();
    for (int target : {100, 851, 400}) {
        const QPointF inChart = GraphInspector(g).chartPosition(f[target], XLc[target]);
        const QPoint at = g->mapFromScene(g->chart()->mapToScene(inChart));
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, at);
        // A pixel spans about two sweep points.
        EXPECT_NEAR(GraphInspector(g).cursorPosition(), target, 2);
        ExpectReadoutsAt(GraphInspector(g).cursorPosition());
    }
    EXPECT_TRUE(ReadoutsShown());
}

TEST_F(ChartPanel, DegenerateCircuitsChartWithoutCrashing)
{
    struct Case
    {
        int input;
        const char* text;
    };
    for (const Case c : {Case{kCalcInductance, "0"}, Case{kCalcCapacitance, "0"},
                         Case{kCalcCapacitance, "-1"}, Case{kCalcInductance, "-1"}}) {
        Enter(kCalcInductance, "1");
        Enter(kCalcCapacitance, "1");
        Enter(c.input, c.text);
        PressChart();
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(PanelWindow(chartPanel)->isVisible());
        EXPECT_EQ(GraphInspector(Graph()).traceCount(), PlottedTraces());
        EXPECT_EQ(GraphInspector(Graph()).shownTraceCount(), TracesShownAtFirst());
        // Every frequency is undrawable here, so nothing reaches the chart.
        EXPECT_FALSE(GraphInspector(Graph()).note().isEmpty());
        Graph()->setFocus();
        QTest::keyClick(Graph(), Qt::Key_Left);
        EXPECT_TRUE(ReadoutsShown());
        ExpectReadoutsAt(GraphInspector(Graph()).cursorPosition());
        EXPECT_FALSE(ChartText(kChartCursorFreq).isEmpty());
    }
    // Both negative: an ordinary sweep, but negative reactances have no place
    // on a logarithmic axis.
    Enter(kCalcCapacitance, "-1");
    PressChart();
    EXPECT_EQ(f[0], 100.0);
    EXPECT_LT(XLc[0], 0.0);
    EXPECT_FALSE(GraphInspector(Graph()).note().isEmpty());
}

TEST_F(ChartPanel, ClosingTheChartHidesItAndTheCommandBringsItBack)
{
    PressChart();
    PanelWindow(chartPanel)->close();
    EXPECT_FALSE(PanelWindow(chartPanel)->isVisible());
    QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
    EXPECT_TRUE(PanelWindow(chartPanel)->isVisible());
    EXPECT_EQ(GraphInspector(Graph()).traceCount(), PlottedTraces());
    EXPECT_EQ(GraphInspector(Graph()).shownTraceCount(), TracesShownAtFirst());
}

// Charts at inductances from the bench's to beyond any real coil: the axes must
// follow each sweep, not keep the previous one's range.
struct AxisCase
{
    const char* name;
    const char* inductanceInMillihenries;
    const char* firstLabel;
    const char* lastLabel;
};

class ChartAxes : public ChartPanel, public ::testing::WithParamInterface<std::vector<AxisCase>>
{
};

TEST_P(ChartAxes, FollowEachSweepWithBothEndsLabelledAndEveryPointInside)
{
    for (const AxisCase& c : GetParam()) {
        SCOPED_TRACE(c.name);
        Enter(kCalcInductance, c.inductanceInMillihenries);
        PressChart();
        QCoreApplication::processEvents();
        const GraphInspector g(Graph());
        EXPECT_EQ(g.viewX().lo, std::log10(fMin));
        EXPECT_EQ(g.viewX().hi, std::log10(fMax));
        const QStringList x = g.xLabels();
        ASSERT_GE(x.size(), 2);
        EXPECT_EQ(x.front(), QString::fromUtf8(c.firstLabel));
        EXPECT_EQ(x.back(), QString::fromUtf8(c.lastLabel));
        EXPECT_GE(g.yLabels().size(), 2);

        // Qt Charts' own mapping of the sweep's ends, which went stale before.
        const QRectF area = Graph()->chart()->plotArea().adjusted(-0.5, -0.5, 0.5, 0.5);
        for (int i : {0, kSweepPoints - 1}) {
            for (const double* y : {XLc, XCc}) {
                const QPointF p = g.chartPosition(f[i], y[i]);
                EXPECT_TRUE(area.contains(p)) << "point " << i << " at " << p.x() << ", " << p.y();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ChartAxes,
    ::testing::Values(std::vector<AxisCase>{{"1mH", "1", "100 Hz", "10 kHz"},
                                            {"1e30H", "1e33", "10 fHz", "1 pHz"},
                                            {"1e40H", "1e43", "100 zHz", "10 aHz"},
                                            {"1e-300H", "1e-297", "10×10¹⁵⁰ Hz", "1×10¹⁵³ Hz"}},
                      std::vector<AxisCase>{{"1e-300H", "1e-297", "10×10¹⁵⁰ Hz", "1×10¹⁵³ Hz"},
                                            {"1mH", "1", "100 Hz", "10 kHz"}}),
    [](const auto& info) { return "Sequence" + std::to_string(info.index); });

TEST_F(ChartPanel, MarksResonanceAndTheEnteredFrequencyInsideTheSweep)
{
    PressChart();
    const GraphInspector g(Graph());
    EXPECT_EQ(g.markerText(1), QStringLiteral("f₀ = 5.03293 kHz"));
    EXPECT_EQ(g.markerText(2), QStringLiteral("F = 1 kHz"));

    // 1 MHz lies far above the 100 Hz - 10 kHz sweep.
    Enter(kCalcFrequency, "1000");
    PressChart();
    EXPECT_EQ(g.markerText(1), QStringLiteral("f₀ = 5.03293 kHz"));
    EXPECT_TRUE(g.markerText(2).isEmpty());

    // No resonance to mark without an inductance.
    Enter(kCalcInductance, "0");
    PressChart();
    EXPECT_TRUE(g.markerText(1).isEmpty());
    EXPECT_TRUE(g.markerText(2).isEmpty());
}

// 25.330359 mH with 1 µF resonates at 999.9996 Hz: the core keeps the mantissa
// and index it computes, while the read-out rounds the mantissa first and reads
// 1 kHz, never "1000 Hz"; the chart's marker and title round alike.
TEST_F(ChartPanel, AValueThatRoundsToAThousandReadsAsOneOfTheNextPrefixEverywhere)
{
    Enter(kCalcInductance, "25.330359");
    ASSERT_GT(FRes, 999.9995);
    ASSERT_LT(FRes, 1000.0);
    CalcPowIndex(FRes);
    EXPECT_EQ(CalcValue(kCalcResonantFreq), NumVal);
    EXPECT_EQ(CalcValue(kCalcResonantFreqIndex), 0.0);
    EXPECT_EQ((CalcText(kCalcResonantFreq) + u'|' + CalcText(kCalcResonantFreqIndex)).toStdString(),
              "1|kHz");

    // Over the layout's multipliers (mH, µF, kHz): 999.9996 Hz inside a 100 Hz
    // to 10 kHz sweep, and a capacitance of 999.9996 nF.
    Enter(kCalcInductance, "1");
    Enter(kCalcCapacitance, "0.9999996");
    Enter(kCalcFrequency, "0.9999996");
    PressChart();
    EXPECT_EQ(GraphInspector(Graph()).markerText(2).toStdString(), "F = 1 kHz");
    EXPECT_EQ(Graph()->title().toStdString(), "L = 1 mH, C = 1 µF");
}

TEST_F(ChartPanel, KeyFSnapsTheCursorToResonanceAndFillsTheReadouts)
{
    PressChart();
    GraphControl* g = Graph();
    g->setFocus();
    QTest::keyClick(g, Qt::Key_F);
    const int at = GraphInspector(g).cursorPosition();
    for (int i = 0; i < kSweepPoints; ++i) {
        ASSERT_LE(std::abs(std::log10(f[at] / FRes)), std::abs(std::log10(f[i] / FRes)))
            << "point " << i << " lies nearer resonance than " << at;
    }
    EXPECT_TRUE(ReadoutsShown());
    ExpectReadoutsAt(at);
}

} // namespace
