// The chart module as the program loads it, outside any chart request: only
// once the calculator has been painted, and without making the graph.

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "Callbacks.h"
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

TEST(ChartModule, IsLoadedOnceTheCalculatorIsPaintedAndMakesNoGraph)
{
    static char name[] = "chart_module_tests";
    char* argv[] = {name, nullptr};
    RegisterCallbacks(ProgramCallbacks());
    RegisterPanelNeeds(ProgramPanelNeeds());
    ASSERT_NE(InitRunTime(1, argv, 0), 0);
    ASSERT_GE(calcPanel = LoadPanel(0, "Ondel.uir", kCalcPanelResource), 0);
    ASSERT_GE(chartPanel = LoadPanel(0, "Ondel.uir", kChartPanelResource), 0);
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

} // namespace
