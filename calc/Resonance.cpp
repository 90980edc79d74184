#include <cmath>

#include "Calculations.h"
#include "ProgramState.h"

void CalculateCircuit()
{
    R = RVal * RMult;
    L = LVal * LMult;
    C = CVal * CMult;
    F = FVal * FMult;

    Om = kTwoPi * F;
    OmSq = Om * Om;
    XL = Om * L;
    XC = 1.0 / (Om * C);
    FRes = std::sqrt(1.0 / (L * C)) / kTwoPi;
    LRes = 1.0 / (OmSq * C);
    CRes = 1.0 / (OmSq * L);
    Q = XL / R;
}
