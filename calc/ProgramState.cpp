#include "ProgramState.h"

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

std::int32_t calcPanel, chartPanel;
std::int32_t pHand1, pHand2;
