#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWheelEvent>

#include "Calculations.h"
#include "GraphControl.h"
#include "GraphInspector.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RowNames.h"
#include "RunTimeTesting.h"

namespace {

using row_names::PrintTo;

// The chart's view moved by the user, and the sweep the program draws for it.
class ChartSpan : public ProgramFixture
{
  protected:
    static GraphControl* Graph() { return ChartAs<GraphControl>(kChartGraph); }
    static GraphInspector Inspect() { return GraphInspector(Graph()); }
    static LogSpan View() { return Inspect().viewX(); }

    // Resistance, inductance and capacitance as typed, with their prefixes, then Enter.
    static void EnterCircuit(const char* r, const char* l, const char* c)
    {
        Retype(Calc(kCalcResistance), r);
        Retype(Calc(kCalcInductance), l);
        Retype(Calc(kCalcCapacitance), c);
        QTest::keyClick(Calc(kCalcCapacitance), Qt::Key_Return);
        Settle();
    }

    static void PressChart()
    {
        QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(PanelWindow(chartPanel)));
        Settle();
    }

    // The graph catches up in one pass and Qt Charts lays out in the next.
    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        Graph()->setFocus();
        QTest::keyClick(Graph(), key, modifiers);
        Settle();
    }

    static QPoint PlotCentre()
    {
        const QPointF centre = Graph()->chart()->plotArea().center();
        return Graph()->mapFromScene(Graph()->chart()->mapToScene(centre));
    }

    // Wheel notches delivered one after another, before the event loop runs.
    static void Wheel(QPoint at, int notches, int events = 1)
    {
        QWidget* viewport = Graph()->viewport();
        for (int k = 0; k < events; ++k) {
            QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &event);
        }
    }

    // A Shift+drag across the plot by dx pixels, in steps.
    static void DragBy(int dx)
    {
        QWidget* viewport = Graph()->viewport();
        const QPoint from = PlotCentre();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::ShiftModifier, from);
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(viewport, from + QPoint(dx * step / 4, 0));
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::ShiftModifier, from + QPoint(dx, 0));
        Settle();
    }

    static std::vector<double> Array(const double* a) { return {a, a + kSweepPoints}; }

    // How many times the traces were drawn anew: each sweep plots every trace
    // once, under handles that count up.
    static int SweepsSince(int firstHandle) { return (pHand1 - firstHandle) / PlottedTraces(); }

    // The sweep in the program's arrays is the formulas at a thousand points
    // from the view's start to its end, worked here in plain double
    // arithmetic, with no point other than the logarithmic steps but the
    // resonant and half-power frequencies; and the graph draws those arrays.
    static void ExpectSweepOfTheView()
    {
        const LogSpan view = View();
        double lo = 0, hi = 0;
        ASSERT_EQ(GetGraphSpan(chartPanel, kChartGraph, &lo, &hi), 0);
        EXPECT_EQ(lo, std::pow(10.0, view.lo));
        EXPECT_EQ(hi, std::pow(10.0, view.hi));
        const double steps = (kSweepPoints - 1) / std::log(hi / lo);
        for (int i = 0; i < kSweepPoints; ++i) {
            const double step = std::exp(i / steps) * lo;
            if (f[i] != step) {
                ASSERT_TRUE(f[i] == FRes || f[i] == FLow || f[i] == FHigh)
                    << "point " << i << " at " << f[i] << " is no step of the view";
            }
            const double om = 6.28318 * f[i];
            ASSERT_EQ(XLc[i], om * L) << i;
            ASSERT_EQ(XCc[i], 1.0 / (om * C)) << i;
            ASSERT_EQ(ZSc[i], std::hypot(R, XLc[i] - XCc[i])) << i;
        }
        const GraphInspector graph = Inspect();
        EXPECT_EQ(graph.traceX(pHand1), Array(f));
        EXPECT_EQ(graph.traceY(pHand1), Array(XLc));
        EXPECT_EQ(graph.traceY(pHand2), Array(XCc));
        EXPECT_EQ(graph.traceY(pHand3), Array(ZSc));
        EXPECT_NEAR(std::log10(f[kSweepPoints - 1]), view.hi, 1e-12) << "to the view's end";
    }

    // The point of the sweep at exactly this frequency, or -1.
    static int PointAt(double frequency)
    {
        const auto it = std::find(std::begin(f), std::end(f), frequency);
        return it == std::end(f) ? -1 : static_cast<int>(it - std::begin(f));
    }

    // The cursor read-outs show the sweep point under the cursor.
    static void ExpectReadoutsAtTheCursor()
    {
        const int i = Inspect().cursorPosition();
        ASSERT_GE(i, 0);
        for (const auto& [mantissa, index, value] :
             {std::tuple{kChartCursorFreq, kChartCursorFreqIndex, f[i]},
              std::tuple{kChartCursorXL, kChartCursorXLIndex, XLc[i]},
              std::tuple{kChartCursorXC, kChartCursorXCIndex, XCc[i]}}) {
            CalcPowIndex(value);
            EXPECT_EQ(ChartValue(mantissa), NumVal) << "point " << i;
            EXPECT_EQ(ChartValue(index), PowIndex) << "point " << i;
        }
    }
};

// 10 Ω, 1 mH, 254 nF: resonance at 9.98628 kHz, past the first sweep's last
// point (9.954 kHz) and short of the axis's end.
TEST_F(ChartSpan, TheViewLeavesTheFirstSweepAndEachViewIsSweptAnew)
{
    EnterCircuit("10", "1m", "254n");
    PressChart();
    const std::vector<double> first = Array(f);
    const LogSpan whole = View();
    EXPECT_EQ(whole, (LogSpan{2, 4}));
    double lo = 0, hi = 0;
    EXPECT_EQ(GetGraphSpan(chartPanel, kChartGraph, &lo, &hi), kGraphFirstView);
    EXPECT_EQ(Inspect().markerText(1), QStringLiteral("f₀ = 9.98628 kHz"))
        << "a marker on the axis is drawn beyond the sweep's last point";

    // Dragged to the left by half the plot: the view runs on past 10 kHz.
    const int handle = pHand1;
    const double width = Graph()->chart()->plotArea().width();
    const int dx = -static_cast<int>(width / 2);
    DragBy(dx);
    const double moved = -dx / width * whole.decades();
    EXPECT_NEAR(View().lo, whole.lo + moved, 1e-9);
    EXPECT_NEAR(View().hi, whole.hi + moved, 1e-9);
    EXPECT_EQ(SweepsSince(handle), 1) << "a drag draws once per pass";
    ExpectSweepOfTheView();
    EXPECT_GT(f[kSweepPoints - 1], 90e3);
    EXPECT_NE(PointAt(FRes), -1) << "resonance is a point of the sweep";
    EXPECT_EQ(ZSc[PointAt(FRes)], R);
    // The reactances cross in view, at resonance.
    EXPECT_LT(XLc[PointAt(FRes) - 1], XCc[PointAt(FRes) - 1]);
    EXPECT_GT(XLc[PointAt(FRes) + 1], XCc[PointAt(FRes) + 1]);

    // Zoomed out far beyond the two decades, and beyond the sweep's start.
    Wheel(PlotCentre(), -20);
    Settle();
    EXPECT_GT(View().decades(), 20.0);
    EXPECT_LT(View().lo, 0.0);
    ExpectSweepOfTheView();
    EXPECT_NE(Array(f), first);
}

// A wheel spun five notches delivers five events before the program can
// draw; it draws once, for the view the last of them left.
TEST_F(ChartSpan, ABurstOfViewChangesIsDrawnOnceWhereItEnds)
{
    PressChart();
    const LogSpan whole = View();
    const int handle = pHand1;
    Wheel(PlotCentre(), 1, 5);
    EXPECT_EQ(SweepsSince(handle), 0) << "nothing drawn before the event loop runs";
    Settle();
    EXPECT_EQ(SweepsSince(handle), 1);
    EXPECT_NEAR(View().decades(), std::pow(0.8, 5) * whole.decades(), 1e-12);
    ExpectSweepOfTheView();
}

// Ctrl+0 and a double click bring back the sweep the chart first showed,
// bit for bit, as its copied table shows.
TEST_F(ChartSpan, TheFirstViewComesBackAsItWasFirstDrawn)
{
    PressChart();
    const std::vector<double> first[] = {Array(f), Array(XLc), Array(XCc), Array(ZSc)};
    const LogSpan whole = View();
    auto copied = [] {
        QApplication::clipboard()->clear();
        Key(Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    };
    const QString table = copied();
    ASSERT_FALSE(table.isEmpty());

    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Ctrl+0" : "double click");
        Wheel(PlotCentre(), 3);
        Settle();
        DragBy(150);
        ASSERT_NE(View(), whole);
        ASSERT_NE(Array(f), first[0]);
        const int handle = pHand1;
        if (byKey) {
            Key(Qt::Key_0, Qt::ControlModifier);
        } else {
            QTest::mouseDClick(Graph()->viewport(), Qt::LeftButton, {}, PlotCentre());
            Settle();
        }
        EXPECT_EQ(SweepsSince(handle), 1);
        EXPECT_EQ(View(), whole);
        double lo = 0, hi = 0;
        EXPECT_EQ(GetGraphSpan(chartPanel, kChartGraph, &lo, &hi), kGraphFirstView);
        EXPECT_EQ(Array(f), first[0]);
        EXPECT_EQ(Array(XLc), first[1]);
        EXPECT_EQ(Array(XCc), first[2]);
        EXPECT_EQ(Array(ZSc), first[3]);
        EXPECT_EQ(copied(), table);
    }
    // In the first view already: nothing to draw again.
    const int handle = pHand1;
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(SweepsSince(handle), 0);
}

// R frames the resonance: f₀ in the middle of the logarithmic axis, the
// half-power band a third of the view, two decades at most.
struct FrameCase
{
    const char* name;
    const char *r, *l, *c;
    bool bandSetsTheWidth; // else the view is two decades wide
};

const FrameCase kFrames[] = {
    {"QOfSix", "10", "1m", "254n", true},
    {"QOfTwoMillion", "1m", "680u", "180p", true},
    {"QOfAFifteenth", "500", "1m", "1u", false},
    {"NoResistanceNoBand", "0", "1m", "1u", false},
};

class ChartFrame : public ChartSpan, public ::testing::WithParamInterface<FrameCase>
{
};

TEST_P(ChartFrame, RCentresTheResonanceWithItsBandAThirdOfTheView)
{
    const FrameCase& c = GetParam();
    EnterCircuit(c.r, c.l, c.c);
    PressChart();
    Key(Qt::Key_Z);
    const int handle = pHand1;
    Key(Qt::Key_R);
    EXPECT_EQ(SweepsSince(handle), 1);
    const LogSpan view = View();
    EXPECT_NEAR((view.lo + view.hi) / 2, std::log10(FRes), 1e-12);
    const double band = std::log10(FHigh) - std::log10(FLow);
    if (c.bandSetsTheWidth) {
        // The view's ends are decades near 5.7 at most, a few 1e-16 apart.
        EXPECT_NEAR(view.decades(), 3 * band, 1e-9 * band + 1e-14);
    } else {
        EXPECT_TRUE(3 * band >= 2 || band == 0) << "a band that fits would set the width";
        EXPECT_NEAR(view.decades(), 2, 1e-12);
    }
    ExpectSweepOfTheView();

    // The drawn impedance passes through (f₀, R) and, where the band has
    // width, through √2 R at its edges.
    const int res = PointAt(FRes);
    ASSERT_GE(res, 0);
    const std::vector<double> x = Inspect().traceX(pHand3), z = Inspect().traceY(pHand3);
    EXPECT_EQ(x[static_cast<std::size_t>(res)], FRes);
    EXPECT_EQ(z[static_cast<std::size_t>(res)], R);
    for (const double edge : {FLow, FHigh}) {
        if (edge == FRes) {
            continue; // a band of no width
        }
        const int i = PointAt(edge);
        EXPECT_EQ(i >= 0, FLow < FHigh && Inspect().viewX().contains(std::log10(edge)));
        if (i >= 0) {
            EXPECT_NEAR(z[static_cast<std::size_t>(i)], std::sqrt(2.0) * R, 1e-8 * R);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, ChartFrame, ::testing::ValuesIn(kFrames),
                         [](const auto& info) { return std::string(info.param.name); });

// 1.5 µH and 82 pF resonate at 14.3505 MHz, between two points of the first
// sweep; F draws the view anew with resonance a point of it, and reads it out.
TEST_F(ChartSpan, FSnapsToTheResonantFrequencyItself)
{
    EnterCircuit("1m", "1.5u", "82p");
    PressChart();
    ASSERT_EQ(PointAt(FRes), -1) << "the first sweep has no point at resonance";
    const LogSpan whole = View();
    Key(Qt::Key_F);
    auto expectAtResonance = [] {
        const int i = Inspect().cursorPosition();
        EXPECT_EQ(f[i], FRes);
        ExpectReadoutsAtTheCursor();
        EXPECT_EQ(ChartText(kChartCursorFreq), QStringLiteral("14.3505"));
        EXPECT_TRUE(Graph()->accessibleDescription().contains(QStringLiteral("14.3505 MHz")))
            << Graph()->accessibleDescription().toStdString();
    };
    expectAtResonance();
    EXPECT_EQ(View(), whole) << "a point on resonance, with the view as it was";
    ExpectSweepOfTheView();

    // With resonance out of view, F brings it to the middle.
    DragBy(-static_cast<int>(Graph()->chart()->plotArea().width()));
    ASSERT_FALSE(View().contains(std::log10(FRes)));
    Key(Qt::Key_Home);
    Key(Qt::Key_F);
    expectAtResonance();
    EXPECT_NEAR((View().lo + View().hi) / 2, std::log10(FRes), 1e-12);
    EXPECT_NEAR(View().decades(), whole.decades(), 1e-12);
    ExpectSweepOfTheView();
}

// The read-outs of a point of this chart are this chart's in every view of
// it: they follow the cursor's point into each new sweep. A new circuit's
// chart leaves them the previous chart's until the cursor moves.
TEST_F(ChartSpan, ASweepDrawnAnewKeepsTheReadoutsAndANewCircuitDoesNot)
{
    PressChart();
    Graph()->setFocus();
    ASSERT_TRUE(Graph()->setCursorPosition(700));
    Key(Qt::Key_Right);
    const double at = f[701];
    ASSERT_TRUE(Inspect().staleHint().isEmpty());

    // + and - zoom about the cursor, which stays in view.
    for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus}) {
        SCOPED_TRACE(key);
        Key(key);
        ExpectSweepOfTheView();
        EXPECT_TRUE(Inspect().staleHint().isEmpty()) << Inspect().staleHint().toStdString();
        EXPECT_FALSE(Graph()->accessibleDescription().contains(QStringLiteral("previous chart")));
        ExpectReadoutsAtTheCursor();
        // At the point nearest where it was, within a step of the view.
        EXPECT_LE(std::abs(std::log10(f[Inspect().cursorPosition()] / at)),
                  View().decades() / (kSweepPoints - 1));
    }
    DragBy(60);
    ExpectReadoutsAtTheCursor();
    EXPECT_TRUE(Inspect().staleHint().isEmpty());

    // A screen reader sets the cursor to a point of the sweep in view, and
    // hears that point's frequency.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(Graph());
    ASSERT_TRUE(access && access->valueInterface());
    access->valueInterface()->setCurrentValue(123);
    Settle();
    EXPECT_EQ(access->valueInterface()->currentValue().toInt(), 123);
    EXPECT_EQ(Inspect().cursorPosition(), 123);
    ExpectReadoutsAtTheCursor();
    const QString heard = ChartText(kChartCursorFreq) + u' ' + ChartText(kChartCursorFreqIndex);
    EXPECT_TRUE(Graph()->accessibleDescription().contains(QStringLiteral("Cursor at ") + heard))
        << heard.toStdString() << " in " << Graph()->accessibleDescription().toStdString();

    Retype(Calc(kCalcInductance), "2");
    QTest::keyClick(Calc(kCalcInductance), Qt::Key_Return);
    Settle();
    EXPECT_FALSE(Inspect().staleHint().isEmpty()) << "a new circuit";
    Wheel(PlotCentre(), 2);
    Settle();
    EXPECT_FALSE(Inspect().staleHint().isEmpty()) << "still the previous chart's read-outs";
}

// A calculation that comes in the same pass as a zoom, before the view is
// drawn anew, draws its own chart: the new circuit's first view, which the
// zoom does not turn into a sweep of the old view.
TEST_F(ChartSpan, ACalculationBeforeTheViewIsDrawnAnewShowsItsFirstView)
{
    PressChart();
    Graph()->setFocus();
    Key(Qt::Key_Right);
    ASSERT_TRUE(Inspect().staleHint().isEmpty());
    Wheel(PlotCentre(), 3);
    Retype(Calc(kCalcInductance), "20m");
    QTest::keyClick(Calc(kCalcInductance), Qt::Key_Return);
    const int handle = pHand1;
    Settle();
    EXPECT_EQ(SweepsSince(handle), 0) << "nothing but the calculation's chart";
    double lo = 0, hi = 0;
    EXPECT_EQ(GetGraphSpan(chartPanel, kChartGraph, &lo, &hi), kGraphFirstView);
    EXPECT_EQ(f[0], fMin);
    EXPECT_EQ(View(), (LogSpan{std::log10(fMin), std::log10(fMax)}));
    EXPECT_FALSE(Inspect().staleHint().isEmpty()) << "the read-outs are the previous chart's";
}

// Ctrl+C copies the sweep in view, every digit of it.
TEST_F(ChartSpan, TheCopiedTableIsTheSweepInView)
{
    PressChart();
    Wheel(PlotCentre(), 4);
    // Copied before the event loop has drawn the view anew: the copy waits for it.
    QApplication::clipboard()->clear();
    Graph()->setFocus();
    QTest::keyClick(Graph(), Qt::Key_C, Qt::ControlModifier);
    const QStringList rows = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    Settle();
    ExpectSweepOfTheView();
    ASSERT_EQ(rows.size(), kSweepPoints + 1) << "a heading and a row per point";
    for (int i = 0; i < kSweepPoints; ++i) {
        const QStringList cells = rows[i + 1].split(u'\t');
        ASSERT_GE(cells.size(), 3);
        ASSERT_EQ(cells[0].toDouble(), f[i]) << i;
        ASSERT_EQ(cells[1].toDouble(), XLc[i]) << i;
        ASSERT_EQ(cells[2].toDouble(), XCc[i]) << i;
    }
}

} // namespace
