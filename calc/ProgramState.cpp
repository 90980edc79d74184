#include "ProgramState.h"

#include <limits>

double RVal, LVal, CVal, FVal;
double RMult, LMult, CMult, FMult;

double R, L, C, F;
double Om, OmSq;
double XL, XC;
double FRes, LRes, CRes;
double Q;

double PowVal, PowIndex, NumVal;

double freqmult, fMin, fMax, k3;
double f[kSweepPoints];
double Omc[kSweepPoints];
double XLc[kSweepPoints];
double XCc[kSweepPoints];
double ZSc[kSweepPoints];
double PhiSc[kSweepPoints];
double spanMin, spanMax, spanK, spanAt;
int spanIndex, resIndex;

std::int32_t calcPanel, chartPanel, designPanel;
std::int32_t pHand1, pHand2, pHand3, pHand4;

// The Design window's defaults, in force until its controls are first read.
double Series = 12, LTol = 10, CTol = 5;
double Z0, QCirc, BW, FHalf, FLow, FHigh, RDyn;
double CStdLo, CStdHi, FResCLo, FResCHi, ErrCLo, ErrCHi;
double LStdLo, LStdHi, FResLLo, FResLHi, ErrLLo, ErrLHi;
double FResMin, FResMax;

// No losses beyond R and no load across the tank until the Design window says otherwise.
double Topology = 0, ESR = 0, RExt = 0, RLoad = std::numeric_limits<double>::infinity(), RTot;
double FZero, ZZero, FPeak, ZPeak, FPLow, FPHigh, BWPar, QLoad;
double SolveFrom = 0, Z0Want, BWWant, LSolve, CSolve;
double CParA, CParB, CPar, ErrCPar, FResCPar;
double CSerA, CSerB, CSer, ErrCSer, FResCSer;
double LParA, LParB, LPar, ErrLPar, FResLPar;
double LSerA, LSerB, LSer, ErrLSer, FResLSer;

double StdTarget, StdBelow, StdAbove;
