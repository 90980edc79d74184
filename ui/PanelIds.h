#pragma once

// Panel resources and control identifiers of the layout file "Ondel.uir".

inline constexpr int kChartPanelResource = 1;
inline constexpr int kCalcPanelResource = 2;

// Calculator panel.
inline constexpr int kCalcFrequency = 2;
inline constexpr int kCalcInductance = 3;
inline constexpr int kCalcCapacitance = 4;
inline constexpr int kCalcResistance = 5;
inline constexpr int kCalcResonantFreqIndex = 6;
inline constexpr int kCalcFrequencyMult = 7;
inline constexpr int kCalcLResIndex = 8;
inline constexpr int kCalcInductanceMult = 9;
inline constexpr int kCalcCResIndex = 10;
inline constexpr int kCalcCapacitanceMult = 11;
inline constexpr int kCalcXCIndex = 12;
inline constexpr int kCalcXLIndex = 13;
inline constexpr int kCalcResistanceMult = 14;
inline constexpr int kCalcLRes = 16;
inline constexpr int kCalcCRes = 17;
inline constexpr int kCalcXC = 18;
inline constexpr int kCalcQ = 19;
inline constexpr int kCalcXL = 20;
inline constexpr int kCalcResonantFreq = 21;
inline constexpr int kCalcStatus = 22;
inline constexpr int kCalculateButton = 23;
inline constexpr int kChartButton = 24;
inline constexpr int kQuitButton = 25;

// Chart panel.
inline constexpr int kChartCursorFreq = 2;
inline constexpr int kChartCursorXL = 3;
inline constexpr int kChartCursorXC = 4;
inline constexpr int kChartGraph = 5;
inline constexpr int kChartCursorFreqIndex = 6;
inline constexpr int kChartCursorCaption = 7;
inline constexpr int kChartCursorXCIndex = 10;
inline constexpr int kChartCursorXLIndex = 11;

// Status lamp colours.
inline constexpr int kGreen = 0x00FF00;
inline constexpr int kRed = 0xFF0000;
inline constexpr int kBlue = 0x0000FF;
// The impedance trace: a hue apart from the reactances' red and blue and the
// lamp's green, dark enough for a light plot.
inline constexpr int kMagenta = 0xB000B0;
