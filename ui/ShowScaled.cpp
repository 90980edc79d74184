#include "Calculations.h"
#include "Callbacks.h"
#include "ProgramState.h"

void ShowScaled(int panel, double value, int mantissaId, int indexId)
{
    CalcPowIndex(value);
    SetCtrlVal(panel, mantissaId, NumVal);
    SetCtrlVal(panel, indexId, PowIndex);
    SetCtrlExactValue(panel, mantissaId, value);
}
