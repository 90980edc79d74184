#pragma once

#include <cstdint>

// The program's state: one set of variables that lives for the whole run and
// that the calculations and both panels read and write directly.

// Every sweep has this many points; it sizes the arrays, bounds the sweep loop,
// sets the points per logarithmic unit and is the point count handed to the plot.
inline constexpr int kSweepPoints = 1000;

// Entered numbers and the factors of their multiplier selectors.
extern double RVal, LVal, CVal, FVal;
extern double RMult, LMult, CMult, FMult;

// Circuit quantities in SI units.
extern double R, L, C, F;
extern double Om, OmSq;
extern double XL, XC;
extern double FRes, LRes, CRes;
extern double Q;

// Outputs of the engineering-notation split.
extern double PowVal, PowIndex, NumVal;

// The reactance sweep.
extern double freqmult, fMin, fMax, k3;
extern double f[kSweepPoints];
extern double Omc[kSweepPoints];
extern double XLc[kSweepPoints];
extern double XCc[kSweepPoints];

// Panel and trace handles; a trace handle is 0 while its trace is not on the graph.
extern std::int32_t calcPanel, chartPanel;
extern std::int32_t pHand1, pHand2;
