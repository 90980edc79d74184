#include "Callbacks.h"
#include "PanelIds.h"
#include "ProgramNeeds.h"
#include "ProgramState.h"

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
    DisplayPanel(calcPanel);
    CalculateVals();
    RunUserInterface();
    DiscardPanel(calcPanel);
    return 0;
}
