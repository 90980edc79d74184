#pragma once

// Panel resources and control identifiers of the layout file "Ondel.uir".

inline constexpr int kChartPanelResource = 1;
inline constexpr int kCalcPanelResource = 2;
inline constexpr int kDesignPanelResource = 3;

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
inline constexpr int kDesignButton = 26;

// Chart panel.
inline constexpr int kChartCursorFreq = 2;
inline constexpr int kChartCursorXL = 3;
inline constexpr int kChartCursorXC = 4;
inline constexpr int kChartGraph = 5;
inline constexpr int kChartCursorFreqIndex = 6;
inline constexpr int kChartCursorCaption = 7;
inline constexpr int kChartCursorXCIndex = 10;
inline constexpr int kChartCursorXLIndex = 11;

// Design panel.
inline constexpr int kDesignZ0 = 2;
inline constexpr int kDesignZ0Index = 3;
inline constexpr int kDesignQCirc = 4;
inline constexpr int kDesignBW = 5;
inline constexpr int kDesignBWIndex = 6;
inline constexpr int kDesignFLow = 7;
inline constexpr int kDesignFLowIndex = 8;
inline constexpr int kDesignFHigh = 9;
inline constexpr int kDesignFHighIndex = 10;
inline constexpr int kDesignRDyn = 11;
inline constexpr int kDesignRDynIndex = 12;
inline constexpr int kDesignSeries = 13;
inline constexpr int kDesignCStdLo = 14;
inline constexpr int kDesignCStdLoIndex = 15;
inline constexpr int kDesignCStdHi = 16;
inline constexpr int kDesignCStdHiIndex = 17;
inline constexpr int kDesignFResCLo = 18;
inline constexpr int kDesignFResCLoIndex = 19;
inline constexpr int kDesignFResCHi = 20;
inline constexpr int kDesignFResCHiIndex = 21;
inline constexpr int kDesignErrCLo = 22;
inline constexpr int kDesignErrCHi = 23;
inline constexpr int kDesignLStdLo = 24;
inline constexpr int kDesignLStdLoIndex = 25;
inline constexpr int kDesignLStdHi = 26;
inline constexpr int kDesignLStdHiIndex = 27;
inline constexpr int kDesignFResLLo = 28;
inline constexpr int kDesignFResLLoIndex = 29;
inline constexpr int kDesignFResLHi = 30;
inline constexpr int kDesignFResLHiIndex = 31;
inline constexpr int kDesignErrLLo = 32;
inline constexpr int kDesignErrLHi = 33;
inline constexpr int kDesignLTol = 34;
inline constexpr int kDesignCTol = 35;
inline constexpr int kDesignFResMin = 36;
inline constexpr int kDesignFResMinIndex = 37;
inline constexpr int kDesignFResMax = 38;
inline constexpr int kDesignFResMaxIndex = 39;

// Status lamp colours.
inline constexpr int kGreen = 0x00FF00;
inline constexpr int kRed = 0xFF0000;
inline constexpr int kBlue = 0x0000FF;
