#include "ProgramNeeds.h"

#include "PanelIds.h"

namespace {

constexpr unsigned kInputKinds = kKindNumberInput | kKindMultiplier;
constexpr unsigned kHelpKinds = kKindReadout | kKindIndexReadout | kKindNumberInput;

constexpr ControlNeed kControls[] = {
    {kCalcPanelResource, kCalcFrequency, kKindNumberInput, true},
    {kCalcPanelResource, kCalcInductance, kKindNumberInput, true},
    {kCalcPanelResource, kCalcCapacitance, kKindNumberInput, true},
    {kCalcPanelResource, kCalcResistance, kKindNumberInput, true},
    {kCalcPanelResource, kCalcFrequencyMult, kKindMultiplier, true},
    {kCalcPanelResource, kCalcInductanceMult, kKindMultiplier, true},
    {kCalcPanelResource, kCalcCapacitanceMult, kKindMultiplier, true},
    {kCalcPanelResource, kCalcResistanceMult, kKindMultiplier, true},
    {kCalcPanelResource, kCalcResonantFreq, kKindReadout, true},
    {kCalcPanelResource, kCalcLRes, kKindReadout, true},
    {kCalcPanelResource, kCalcCRes, kKindReadout, true},
    {kCalcPanelResource, kCalcXC, kKindReadout, true},
    {kCalcPanelResource, kCalcXL, kKindReadout, true},
    {kCalcPanelResource, kCalcQ, kKindReadout, true},
    {kCalcPanelResource, kCalcResonantFreqIndex, kKindIndexReadout, true},
    {kCalcPanelResource, kCalcLResIndex, kKindIndexReadout, true},
    {kCalcPanelResource, kCalcCResIndex, kKindIndexReadout, true},
    {kCalcPanelResource, kCalcXCIndex, kKindIndexReadout, true},
    {kCalcPanelResource, kCalcXLIndex, kKindIndexReadout, true},
    {kCalcPanelResource, kCalcStatus, kKindIndicator, true},
    {kChartPanelResource, kChartGraph, kKindGraph, true},
    // The cursor's read-outs appear with the cursor's first move.
    {kChartPanelResource, kChartCursorCaption, kKindText, false},
    {kChartPanelResource, kChartCursorFreq, kKindReadout, false},
    {kChartPanelResource, kChartCursorXL, kKindReadout, false},
    {kChartPanelResource, kChartCursorXC, kKindReadout, false},
    {kChartPanelResource, kChartCursorFreqIndex, kKindIndexReadout, false},
    {kChartPanelResource, kChartCursorXLIndex, kKindIndexReadout, false},
    {kChartPanelResource, kChartCursorXCIndex, kKindIndexReadout, false},
    {kDesignPanelResource, kDesignSeries, kKindMultiplier, true},
    {kDesignPanelResource, kDesignLTol, kKindNumberInput, true},
    {kDesignPanelResource, kDesignCTol, kKindNumberInput, true},
    {kDesignPanelResource, kDesignZ0, kKindReadout, true},
    {kDesignPanelResource, kDesignQCirc, kKindReadout, true},
    {kDesignPanelResource, kDesignBW, kKindReadout, true},
    {kDesignPanelResource, kDesignFLow, kKindReadout, true},
    {kDesignPanelResource, kDesignFHigh, kKindReadout, true},
    {kDesignPanelResource, kDesignRDyn, kKindReadout, true},
    {kDesignPanelResource, kDesignCStdLo, kKindReadout, true},
    {kDesignPanelResource, kDesignCStdHi, kKindReadout, true},
    {kDesignPanelResource, kDesignFResCLo, kKindReadout, true},
    {kDesignPanelResource, kDesignFResCHi, kKindReadout, true},
    {kDesignPanelResource, kDesignErrCLo, kKindReadout, true},
    {kDesignPanelResource, kDesignErrCHi, kKindReadout, true},
    {kDesignPanelResource, kDesignLStdLo, kKindReadout, true},
    {kDesignPanelResource, kDesignLStdHi, kKindReadout, true},
    {kDesignPanelResource, kDesignFResLLo, kKindReadout, true},
    {kDesignPanelResource, kDesignFResLHi, kKindReadout, true},
    {kDesignPanelResource, kDesignErrLLo, kKindReadout, true},
    {kDesignPanelResource, kDesignErrLHi, kKindReadout, true},
    {kDesignPanelResource, kDesignFResMin, kKindReadout, true},
    {kDesignPanelResource, kDesignFResMax, kKindReadout, true},
    {kDesignPanelResource, kDesignZ0Index, kKindIndexReadout, true},
    {kDesignPanelResource, kDesignBWIndex, kKindIndexReadout, true},
    {kDesignPanelResource, kDesignFLowIndex, kKindIndexReadout, true},
    {kDesignPanelResource, kDesignFHighIndex, kKindIndexReadout, true},
    {kDesignPanelResource, kDesignRDynIndex, kKindIndexReadout, true},
    {kDesignPanelResource, kDesignCStdLoIndex, kKindIndexReadout, true},
    {kDesignPanelResource, kDesignCStdHiIndex, kKindIndexReadout, true},
    {kDesignPanelResource, kDesignFResCLoIndex, kKindIndexReadout, true},
    {kDesignPanelResource, kDesignFResCHiIndex, kKindIndexReadout, true},
    {kDesignPanelResource, kDesignLStdLoIndex, kKindIndexReadout, true},
    {kDesignPanelResource, kDesignLStdHiIndex, kKindIndexReadout, true},
    {kDesignPanelResource, kDesignFResLLoIndex, kKindIndexReadout, true},
    {kDesignPanelResource, kDesignFResLHiIndex, kKindIndexReadout, true},
    {kDesignPanelResource, kDesignFResMinIndex, kKindIndexReadout, true},
    {kDesignPanelResource, kDesignFResMaxIndex, kKindIndexReadout, true},
};

constexpr CommandNeed kCommands[] = {
    {kCalcPanelResource, "Calculate"},
    {kCalcPanelResource, "DisplayChart"},
    {kCalcPanelResource, "QuitCallback"},
};

constexpr CallbackUse kCallbacks[] = {
    {"Calculate", kKindCommand, false},    {"Change", kInputKinds, false},
    {"ResonateMsg", kHelpKinds, false},    {"LReactMsg", kHelpKinds, false},
    {"CReactMsg", kHelpKinds, false},      {"LResMsg", kHelpKinds, false},
    {"CResMsg", kHelpKinds, false},        {"QMsg", kHelpKinds, false},
    {"DisplayChart", kKindCommand, false}, {"QuitCallback", kKindCommand, true},
    {"CursorUpdate", kKindGraph, false},   {"DisplayDesign", kKindCommand, false},
    {"DesignChange", kInputKinds, false},
};

// Without these the program runs but misleads: an edit leaves the lamp green
// over results that no longer match, the cursor moves while its read-outs stand
// still, a result's right click explains nothing, and closing the calculator
// leaves a process without a window. The resistance input's help comes through
// its "Change".
constexpr BindingNeed kBindings[] = {
    {kCalcPanelResource, kCalcResistance, "Change"},
    {kCalcPanelResource, kCalcInductance, "Change"},
    {kCalcPanelResource, kCalcCapacitance, "Change"},
    {kCalcPanelResource, kCalcFrequency, "Change"},
    {kCalcPanelResource, kCalcResistanceMult, "Change"},
    {kCalcPanelResource, kCalcInductanceMult, "Change"},
    {kCalcPanelResource, kCalcCapacitanceMult, "Change"},
    {kCalcPanelResource, kCalcFrequencyMult, "Change"},
    {kCalcPanelResource, kCalcResonantFreq, "ResonateMsg"},
    {kCalcPanelResource, kCalcResonantFreqIndex, "ResonateMsg"},
    {kCalcPanelResource, kCalcXL, "LReactMsg"},
    {kCalcPanelResource, kCalcXLIndex, "LReactMsg"},
    {kCalcPanelResource, kCalcXC, "CReactMsg"},
    {kCalcPanelResource, kCalcXCIndex, "CReactMsg"},
    {kCalcPanelResource, kCalcLRes, "LResMsg"},
    {kCalcPanelResource, kCalcLResIndex, "LResMsg"},
    {kCalcPanelResource, kCalcCRes, "CResMsg"},
    {kCalcPanelResource, kCalcCResIndex, "CResMsg"},
    {kCalcPanelResource, kCalcQ, "QMsg"},
    {kCalcPanelResource, std::nullopt, "QuitCallback"},
    {kChartPanelResource, kChartGraph, "CursorUpdate"},
    {kDesignPanelResource, kDesignSeries, "DesignChange"},
    {kDesignPanelResource, kDesignLTol, "DesignChange"},
    {kDesignPanelResource, kDesignCTol, "DesignChange"},
};

} // namespace

PanelNeeds ProgramPanelNeeds()
{
    return {kControls, kCommands, kCallbacks, kBindings};
}
