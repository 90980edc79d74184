#include <string>
#include <vector>

#include <QApplication>
#include <QTest>

#include "Calculations.h"
#include "GraphControl.h"
#include "GraphInspector.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RunTimeTesting.h"
#include "StaleReadouts.h"

namespace {

const int kCursorValues[] = {kChartCursorFreq,      kChartCursorXL,      kChartCursorXC,
                             kChartCursorFreqIndex, kChartCursorXLIndex, kChartCursorXCIndex};

class ChartFollows : public ProgramFixture
{
  protected:
    static GraphControl* Graph() { return ChartAs<GraphControl>(kChartGraph); }
    static QWidget* CalcWindow() { return PanelWindow(calcPanel); }
    static QWidget* ChartWindow() { return PanelWindow(chartPanel); }

    static void PressChart()
    {
        QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Types into an input and presses Enter there, with the calculator active
    // and that input focused, as a user does.
    static void EnterInCalculator(int input, const char* text)
    {
        CalcWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(CalcWindow()));
        Calc(input)->setFocus();
        Retype(Calc(input), text);
        QTest::keyClick(Calc(input), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    static std::vector<double> Array(const double* a) { return {a, a + kSweepPoints}; }

    // The sweep a chart request would draw for the circuit as it now stands,
    // computed again here so that the chart is compared with the sweep, not
    // with whatever the chart last drew.
    struct Drawn
    {
        std::vector<double> xl, xc;
    };
    static Drawn SweepNow()
    {
        const double fr = std::sqrt(1.0 / (L * C)) / 6.28318;
        const double lo = std::pow(10.0, std::floor(std::log10(fr)) - 1.0);
        const double hi = std::pow(10.0, std::floor(std::log10(fr)) + 1.0);
        const double k = 1000 / std::log(hi / lo);
        Drawn d;
        for (int i = 0; i < kSweepPoints; ++i) {
            const double om = 6.28318 * (std::exp(i / k) * lo);
            d.xl.push_back(om * L);
            d.xc.push_back(1.0 / (om * C));
        }
        return d;
    }

    static int MarkedStale()
    {
        int marked = 0;
        for (int id : kCursorValues) {
            marked += Chart(id)->accessibleDescription() == StaleReadouts::Hint() ? 1 : 0;
        }
        return marked;
    }
};

TEST_F(ChartFollows, EnterRedrawsTheShownChartWithTheNewSweepAndTheCalculatorKeepsTheFocus)
{
    PressChart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ChartWindow()));
    const int oldL = pHand1, oldC = pHand2;

    EnterInCalculator(kCalcCapacitance, "100n");
    ASSERT_EQ(CVal, 100.0);
    ASSERT_EQ(CMult, 1e-9);
    const GraphInspector g(Graph());
    EXPECT_EQ(g.traceCount(), PlottedTraces());
    EXPECT_EQ(g.shownTraceCount(), TracesShownAtFirst());
    EXPECT_TRUE(g.traceY(oldL).empty()) << "the previous chart's trace is gone";
    EXPECT_TRUE(g.traceY(oldC).empty());
    const Drawn expected = SweepNow();
    EXPECT_EQ(g.traceY(pHand1), expected.xl);
    EXPECT_EQ(g.traceY(pHand2), expected.xc);
    EXPECT_EQ(g.traceLabel(pHand1), QStringLiteral("Inductive"));
    EXPECT_EQ(g.traceLabel(pHand2), QStringLiteral("Capacitive"));
    EXPECT_EQ(Graph()->chart()->title(), QStringLiteral("L = 1 mH, C = 100 nF"));
    EXPECT_EQ(g.markerText(1), QStringLiteral("f₀ = 15.9155 kHz"));

    EXPECT_EQ(QApplication::activeWindow(), CalcWindow());
    EXPECT_EQ(QApplication::focusWidget(), Calc(kCalcCapacitance));

    // Exactly what a chart request then draws.
    const auto followed = Array(XLc);
    PressChart();
    EXPECT_EQ(g.traceY(pHand1), followed);
    EXPECT_EQ(g.traceY(pHand2), Array(XCc));
}

// Where the chart window stands when a calculation completes, and whether it
// is then drawn from the new sweep.
enum class Standing { NeverShown, ClosedAfterAChart, Shown, Minimised };

struct FollowCase
{
    const char* name;
    Standing standing;
    bool redrawn;
};

const FollowCase kFollowCases[] = {
    {"NeverShown", Standing::NeverShown, false},
    {"ClosedAfterAChart", Standing::ClosedAfterAChart, false},
    {"Shown", Standing::Shown, true},
    {"Minimised", Standing::Minimised, true},
};

class ChartFollowsWhereItStands : public ChartFollows,
                                  public ::testing::WithParamInterface<FollowCase>
{
};

TEST_P(ChartFollowsWhereItStands, OnlyAChartOnTheScreenIsDrawnAndNoneIsRaised)
{
    const FollowCase& c = GetParam();
    if (c.standing != Standing::NeverShown) {
        PressChart();
    }
    if (c.standing == Standing::ClosedAfterAChart) {
        ChartWindow()->close();
    } else if (c.standing == Standing::Minimised) {
        ChartWindow()->showMinimized();
        QCoreApplication::processEvents();
    }
    const bool shown = ChartWindow()->isVisible();
    const bool minimised = ChartWindow()->isMinimized();
    const int before = pHand1;
    const std::vector<double> drawnBefore = GraphInspector(Graph()).traceY(before);

    CalcWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(CalcWindow()));
    // The Calculate button as well as Enter completes a calculation.
    Retype(Calc(kCalcInductance), "10");
    QTest::mouseClick(Calc(kCalcCalculateButton), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(L, 10e-3);

    EXPECT_EQ(ChartWindow()->isVisible(), shown);
    EXPECT_EQ(ChartWindow()->isMinimized(), minimised) << "the chart was restored";
    EXPECT_EQ(QApplication::activeWindow(), CalcWindow());
    if (c.redrawn) {
        EXPECT_NE(pHand1, before);
        EXPECT_EQ(GraphInspector(Graph()).traceY(pHand1), SweepNow().xl);
        EXPECT_EQ(Graph()->chart()->title(), QStringLiteral("L = 10 mH, C = 1 µF"));
    } else {
        EXPECT_EQ(pHand1, before) << "a hidden chart was drawn";
        EXPECT_EQ(GraphInspector(Graph()).traceY(pHand1), drawnBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(ChartWindow, ChartFollowsWhereItStands, ::testing::ValuesIn(kFollowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartFollows, CursorReadoutsAreMarkedAsThePreviousChartsUntilTheCursorMoves)
{
    PressChart();
    Graph()->setFocus();
    QTest::keyClick(Graph(), Qt::Key_End);
    ASSERT_EQ(ChartText(kChartCursorFreq), QStringLiteral("9.95405"));
    ASSERT_EQ(MarkedStale(), 0);

    EnterInCalculator(kCalcInductance, "0.01");
    EXPECT_EQ(ChartText(kChartCursorFreq), QStringLiteral("9.95405")) << "kept until a move";
    EXPECT_EQ(MarkedStale(), static_cast<int>(std::size(kCursorValues)));
    EXPECT_FALSE(GraphInspector(Graph()).staleHint().isEmpty());

    Graph()->setFocus();
    QTest::keyClick(Graph(), Qt::Key_Left);
    EXPECT_EQ(MarkedStale(), 0);
    EXPECT_EQ(ChartText(kChartCursorFreq), QStringLiteral("99.0832"));
    EXPECT_EQ(ChartText(kChartCursorFreqIndex), QStringLiteral("kHz"));
}

TEST_F(ChartFollows, EnterThatDoesNotCalculateLeavesTheChartAsItIs)
{
    PressChart();
    const int before = pHand1;
    EnterInCalculator(kCalcInductance, "4.7 µF");
    EXPECT_EQ(pHand1, before);
    EXPECT_EQ(Graph()->chart()->title(), QStringLiteral("L = 1 mH, C = 1 µF"));
}

} // namespace
