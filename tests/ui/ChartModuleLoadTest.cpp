// The chart module as the program loads it, outside any chart request: only
// once the calculator has been painted, and without making the graph.

#include <QApplication>
#include <QFile>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "Callbacks.h"
#include "Control.h"
#include "PanelIds.h"
#include "ProgramNeeds.h"
#include "ProgramState.h"
#include "RunTimeTesting.h"

namespace {

// Whether this process has the chart module mapped.
bool ModuleMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/ondel/chart.so");
}

// Whether the module was mapped when the watched window was first painted.
class FirstPaint : public QObject
{
  public:
    explicit FirstPaint(QWidget& w) { w.installEventFilter(this); }
    bool painted = false;
    bool mappedThen = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            mappedThen = ModuleMapped();
        }
        return QObject::eventFilter(watched, event);
    }
};

// What a widget was asked to paint of itself, all of it, since it was watched.
class PaintedRegion : public QObject
{
  public:
    explicit PaintedRegion(QWidget& w) { w.installEventFilter(this); }
    QRegion region;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            region += static_cast<QPaintEvent*>(event)->region();
        }
        return QObject::eventFilter(watched, event);
    }
};

// Starts the run-time and loads both panels, as main does.
void Start()
{
    static char name[] = "chart_module_tests";
    static char* argv[] = {name, nullptr};
    RegisterCallbacks(ProgramCallbacks());
    RegisterPanelNeeds(ProgramPanelNeeds());
    ASSERT_NE(InitRunTime(1, argv, 0), 0);
    ASSERT_GE(calcPanel = LoadPanel(0, "Ondel.uir", kCalcPanelResource), 0);
    ASSERT_GE(chartPanel = LoadPanel(0, "Ondel.uir", kChartPanelResource), 0);
}

TEST(ChartModule, IsLoadedOnceTheCalculatorIsPaintedAndMakesNoGraph)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_FALSE(ModuleMapped()) << "loading the panels loaded the module";
    FirstPaint paint(*PanelWindow(calcPanel));
    DisplayPanel(calcPanel);
    CalculateVals();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paint.painted; }));
    EXPECT_FALSE(paint.mappedThen) << "the first paint waited for the module";
    EXPECT_TRUE(QTest::qWaitFor(ModuleMapped)) << "the idle program did not load the module";
    EXPECT_FALSE(GraphMade(chartPanel, kChartGraph)) << "the load made the graph";
    EXPECT_FALSE(PanelWindow(chartPanel)->isVisible());
}

// The first move after a new chart writes the cursor read-outs, which the
// program does, and lifts their marks as the previous chart's, which the graph
// in the module does; they repaint as the one row they stand in, what the
// program and the module each join being found by the other.
TEST(ChartModule, TheFirstMoveOnANewChartRepaintsItsCursorReadoutsAsOneRow)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    DisplayPanel(calcPanel);
    CalculateVals();
    DisplayChart(calcPanel, kCalcChartButton, kEventCommit, nullptr, 0, 0);
    QWidget* graph = PanelControl(chartPanel, kChartGraph)->widget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(PanelWindow(chartPanel)));
    graph->setFocus();
    QTest::keyClick(graph, Qt::Key_Right);
    QWidget* row = PanelControl(chartPanel, kChartCursorFreq)->widget()->parentWidget();
    QRect readouts;
    for (const int id : {kChartCursorFreq, kChartCursorFreqIndex, kChartCursorXL,
                         kChartCursorXLIndex, kChartCursorXC, kChartCursorXCIndex}) {
        QWidget* w = PanelControl(chartPanel, id)->widget();
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->isVisible(); }));
        ASSERT_EQ(w->parentWidget(), row);
        readouts |= w->geometry();
    }
    SetCtrlVal(calcPanel, kCalcInductance, 2.0);
    Calculate(calcPanel, kCalcCalculateButton, kEventCommit, nullptr, 0, 0);
    QWidget* xl = PanelControl(chartPanel, kChartCursorXL)->widget();
    ASSERT_TRUE(QTest::qWaitFor([xl] { return !xl->toolTip().isEmpty(); }))
        << "the new chart did not mark the read-outs";
    QCoreApplication::processEvents();
    PaintedRegion painted(*row);
    QTest::keyClick(graph, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return (QRegion(readouts) - painted.region).isEmpty(); }))
        << "the read-outs were not repainted whole";
    EXPECT_EQ((painted.region & readouts).rectCount(), 1);
}

} // namespace
