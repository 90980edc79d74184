#pragma once

// The colours of the chart's traces: the inductive reactance red, the
// capacitive blue.
inline constexpr int kRed = 0xFF0000;
inline constexpr int kBlue = 0x0000FF;
// The impedance trace: a hue apart from the reactances' red and blue and the
// lamp's green, dark enough for a light plot.
inline constexpr int kMagenta = 0xB000B0;
