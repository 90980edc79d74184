#pragma once

// The calculations work on the program state; none takes arguments but the
// notation split, and none returns anything.

// 2π as the calculator has always used it. Its published results were computed
// with this five-decimal value, so the full-precision constant would change the
// seventh significant digit of every result users compare against.
inline constexpr double kTwoPi = 6.28318;

// Splits x into NumVal × 1000^PowIndex, with the decade in PowVal.
void CalcPowIndex(double x);

// Turns the entered numbers and multipliers into the circuit quantities.
void CalculateCircuit();

// Fills the 1000-point reactance sweep from FRes, L and C, then calls PaintPlot.
void CalculateChart();

// Draws the sweep arrays on the chart; defined by the chart panel.
void PaintPlot();
