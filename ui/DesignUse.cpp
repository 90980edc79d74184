#include "Callbacks.h"
#include "PanelIds.h"
#include "ProgramState.h"

int UseParts(int, int, int event, void*, int, int)
{
    if (event != kEventCommit) {
        return 0;
    }
    // Both are put in before the one calculation, so that it is of the pair found.
    if (ApplyCtrlVal(calcPanel, kCalcInductance, LSolve) == 0 &&
        ApplyCtrlVal(calcPanel, kCalcCapacitance, CSolve) == 0) {
        Calculate(calcPanel, kCalcCalculateButton, kEventCommit, nullptr, 0, 0);
    }
    return 0;
}
