#include "ExampleCircuit.h"

#include "ProgramState.h"

void EnterExampleCircuit()
{
    RVal = LVal = CVal = FVal = 1;
    RMult = 1;
    LMult = 0.001;
    CMult = 1e-6;
    FMult = 1000;
}
