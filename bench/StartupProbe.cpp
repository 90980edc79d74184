// Runs main's steps and exits at the calculator window's first paint, so that
// the whole process's run time is the program's start-up. Built a second time
// with ONDEL_PROBE_OPENS_CHART, it opens the chart as the Chart button does and
// waits for that window's first paint as well, then prints both windows'
// sizes, so that the memory floor can draw windows of the same area.

#include "Callbacks.h"
#include "FirstPaintExit.h"
#include "PanelIds.h"
#include "ProgramNeeds.h"
#include "ProgramState.h"
#include "RunTimeTesting.h"

#ifdef ONDEL_PROBE_OPENS_CHART
#include <cstdio>

#include <QWidget>
#endif

int main(int, char* argv[])
{
    RegisterCallbacks(ProgramCallbacks());
    RegisterPanelNeeds(ProgramPanelNeeds());
    if (InitRunTime(0, argv, 0) == 0) {
        return -1;
    }
    if ((calcPanel = LoadPanel(0, "Ondel.uir", kCalcPanelResource)) < 0) {
        return -1;
    }
    if ((chartPanel = LoadPanel(0, "Ondel.uir", kChartPanelResource)) < 0) {
        return -1;
    }
#ifdef ONDEL_PROBE_OPENS_CHART
    FirstPaintExit exitAfterPaint{PanelWindow(calcPanel), PanelWindow(chartPanel)};
#else
    FirstPaintExit exitAfterPaint{PanelWindow(calcPanel)};
#endif
    DisplayPanel(calcPanel);
    CalculateVals();
#ifdef ONDEL_PROBE_OPENS_CHART
    DisplayChart(calcPanel, kCalcChartButton, kEventCommit, nullptr, 0, 0);
#endif
    RunUserInterface();
#ifdef ONDEL_PROBE_OPENS_CHART
    const QSize calc = PanelWindow(calcPanel)->size();
    const QSize chart = PanelWindow(chartPanel)->size();
    std::printf("%dx%d %dx%d\n", calc.width(), calc.height(), chart.width(), chart.height());
#endif
    DiscardPanel(calcPanel);
    return 0;
}
