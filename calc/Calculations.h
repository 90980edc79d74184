#pragma once

// The calculations work on the program state; none takes arguments but the
// notation split, and none returns anything.

// 2π taken as 6.28318, so that the results agree digit for digit with figures
// computed with that constant; the full-precision value would change the
// seventh significant digit of every result.
inline constexpr double kTwoPi = 6.28318;

// The significant digits every result's read-out shows.
inline constexpr int kShownDigits = 6;

// Splits x into NumVal × 1000^PowIndex, with the decade in PowVal.
void CalcPowIndex(double x);

// Turns the entered numbers and multipliers into the circuit quantities.
void CalculateCircuit();

// Computes the circuit design from the last calculation, the topology, the losses, the
// series and the tolerances: RTot, the series figures, the tank's, the parts solved for,
// the standard neighbours and the standard pairs.
void CalculateDesign();

// RTot, the series circuit's whole resistance, from R, ESR and RExt.
void CalculateLosses();

// The parallel tank's figures, FZero to QLoad, from R, L, C, ESR and RLoad.
void CalculateTank();

// LSolve and CSolve from F and what SolveFrom names, for the chosen topology; both not a
// number where no pair of parts does it, and where SolveFrom is 0.
void SolveParts();

// The parallel tank's LSolve and CSolve from F, R, ESR, RLoad and BWWant: the parts
// whose |Z| peaks at F with BWWant between its half-power frequencies.
void SolveTank();

// The best parallel and series pairs of the chosen series for the capacitance and the
// inductance to be hit (CSolve and LSolve when solving, else CRes and LRes): the two parts
// and the value they make; CalculateDesign adds their frequencies and errors.
void FindStandardPairs();

// Brackets StdTarget between the nearest values of the chosen series, StdBelow at most
// and StdAbove at least it; both are not-a-number unless the target is positive and finite.
// StdAbove is +∞ where the series' next value is past the largest double. A target that
// reads as a series value at kShownDigits has that value both below and above. Writes
// the notation split's outputs as CalcPowIndex does.
void FindStandardValues();

// Fills the 1000-point sweep of both reactances and the chosen circuit's |Z| and
// phase from FRes, R, L, C, ESR, RExt and RLoad, then calls PaintPlot.
void CalculateChart();

// Fills the same arrays with a 1000-point sweep from spanMin to spanMax, both
// ends included, with FRes, FLow and FHigh made points of it where they lie
// inside, then calls PaintPlot.
void CalculateSpan();

// Makes spanAt the point of the span's sweep nearest it, in spanIndex, or
// leaves the sweep as it is with spanIndex -1 when spanAt lies outside the
// span or cannot stand there in order between its neighbours. The point
// resIndex holds is kept: spanAt then takes the neighbour on its side.
void PlaceSpanPoint();

// Draws the sweep arrays on the chart; defined by the chart panel.
void PaintPlot();
