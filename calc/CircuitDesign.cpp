#include <cmath>

#include "Calculations.h"
#include "ProgramState.h"

void CalculateDesign()
{
    Z0 = std::sqrt(L / C);
    QCirc = Z0 / R;
    BW = FRes / QCirc;
    FHalf = std::sqrt(FRes * FRes + (BW / 2.0) * (BW / 2.0));
    FLow = FHalf - BW / 2.0;
    FHigh = FHalf + BW / 2.0;
    RDyn = L / (C * R);

    // A target that is not positive and finite gives not-a-number parts, and with them
    // not-a-number frequencies and errors.
    StdTarget = CRes;
    FindStandardValues();
    CStdLo = StdBelow;
    CStdHi = StdAbove;
    FResCLo = std::sqrt(1.0 / (L * CStdLo)) / kTwoPi;
    FResCHi = std::sqrt(1.0 / (L * CStdHi)) / kTwoPi;
    ErrCLo = (FResCLo - F) / F * 100.0;
    ErrCHi = (FResCHi - F) / F * 100.0;

    StdTarget = LRes;
    FindStandardValues();
    LStdLo = StdBelow;
    LStdHi = StdAbove;
    FResLLo = std::sqrt(1.0 / (LStdLo * C)) / kTwoPi;
    FResLHi = std::sqrt(1.0 / (LStdHi * C)) / kTwoPi;
    ErrLLo = (FResLLo - F) / F * 100.0;
    ErrLHi = (FResLHi - F) / F * 100.0;

    FResMin = std::sqrt(1.0 / ((L * (1.0 + LTol / 100.0)) * (C * (1.0 + CTol / 100.0)))) / kTwoPi;
    FResMax = std::sqrt(1.0 / ((L * (1.0 - LTol / 100.0)) * (C * (1.0 - CTol / 100.0)))) / kTwoPi;
}
