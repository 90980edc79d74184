#include "Callbacks.h"
#include "PanelIds.h"
#include "ProgramState.h"

namespace {

// A standard value or pair of the Design window, and the calculator's input it is for.
struct Standard
{
    int readout;
    const double* value;
    int input;
};

const Standard kStandards[] = {
    {kDesignCStdLo, &CStdLo, kCalcCapacitance}, {kDesignCStdHi, &CStdHi, kCalcCapacitance},
    {kDesignLStdLo, &LStdLo, kCalcInductance},  {kDesignLStdHi, &LStdHi, kCalcInductance},
    {kDesignCPar, &CPar, kCalcCapacitance},     {kDesignCSer, &CSer, kCalcCapacitance},
    {kDesignLPar, &LPar, kCalcInductance},      {kDesignLSer, &LSer, kCalcInductance},
};

} // namespace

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

int UseStandard(int, int control, int event, void*, int, int)
{
    if (event != kEventCommit) {
        return 0;
    }
    for (const Standard& s : kStandards) {
        if (s.readout == control && ApplyCtrlVal(calcPanel, s.input, *s.value) == 0) {
            Calculate(calcPanel, kCalcCalculateButton, kEventCommit, nullptr, 0, 0);
        }
    }
    return 0;
}
