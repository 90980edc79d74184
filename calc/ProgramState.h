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
// The chosen circuit's impedance at each sweep point: its magnitude, and its phase
// in degrees.
extern double ZSc[kSweepPoints];
extern double PhiSc[kSweepPoints];

// A sweep of the span in view on the chart, from spanMin to spanMax, both
// points of it; spanK is its number of points per natural-logarithm unit of
// frequency. spanAt is a frequency to be made a point of it, spanIndex the
// point it was made (-1 when it could not be), and resIndex the point FRes was
// made, which the half-power frequencies keep to either side of.
extern double spanMin, spanMax, spanK, spanAt;
extern int spanIndex, resIndex;

// Panel and trace handles; a trace handle is 0 while its trace is not on the graph.
extern std::int32_t calcPanel, chartPanel, designPanel;
extern std::int32_t pHand1, pHand2, pHand3, pHand4;

// The circuit design: the series circuit's figures, the standard parts nearest
// CRes and LRes with the frequencies they give, and the tolerance range of FRes.
// Series counts the values per decade of the chosen standard series (6, 12, 24,
// 48 or 96); LTol and CTol are in percent. CStdHi and LStdHi are +∞ where the
// series has no value above within the doubles, and their frequencies and errors
// then not a number.
extern double Series, LTol, CTol;
extern double Z0, QCirc, BW, FHalf, FLow, FHigh, RDyn;
extern double CStdLo, CStdHi, FResCLo, FResCHi, ErrCLo, ErrCHi;
extern double LStdLo, LStdHi, FResLLo, FResLHi, ErrLLo, ErrLHi;
extern double FResMin, FResMax;

// The circuit's topology and losses, from the Design window: Topology is 0 for the
// series circuit and 1 for the parallel tank (R in the inductor's branch, C across
// it); ESR is the capacitor's series resistance, RExt the resistance in series with
// the series circuit (source and load), RLoad the load across the tank (+∞ for none).
// RTot is the series circuit's whole resistance, R + ESR + RExt.
extern double Topology, ESR, RExt, RLoad, RTot;

// The parallel tank: its zero-phase frequency and |Z| there, the frequency of the
// |Z| maximum and the maximum, the two frequencies where |Z| is the maximum / √2,
// the bandwidth between them and the loaded Q (FPeak / BWPar).
extern double FZero, ZZero, FPeak, ZPeak, FPLow, FPHigh, BWPar, QLoad;

// Solving for the parts: SolveFrom is 0 to take L and C from the calculator, 1 to
// find them from F and Z0Want, 2 from F, the resistance and BWWant; LSolve and
// CSolve are the parts found.
extern double SolveFrom, Z0Want, BWWant, LSolve, CSolve;

// The best pairs of standard values, in parallel (Par) and in series (Ser), for the
// capacitance and the inductance to be hit: the two parts (A, B), the value they
// make, its error in percent and the resonant frequency it gives with the other part.
extern double CParA, CParB, CPar, ErrCPar, FResCPar;
extern double CSerA, CSerB, CSer, ErrCSer, FResCSer;
extern double LParA, LParB, LPar, ErrLPar, FResLPar;
extern double LSerA, LSerB, LSer, ErrLSer, FResLSer;

// The standard-value search: the value to bracket in, the neighbours out.
extern double StdTarget, StdBelow, StdAbove;

// The standard series' mantissas, two digits for E6 to E24, three for E48 and E96.
extern const int E6[6], E12[12], E24[24], E48[48], E96[96];
