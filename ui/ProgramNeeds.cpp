#include "ProgramNeeds.h"

#include "NeededControls.h"
#include "PanelIds.h"

namespace {

constexpr unsigned kInputKinds = kKindNumberInput | kKindMultiplier;
constexpr unsigned kHelpKinds = kKindReadout | kKindIndexReadout | kKindNumberInput;

constexpr CommandNeed kCommands[] = {
    {kCalcPanelResource, "Calculate"},
    {kCalcPanelResource, "DisplayChart"},
    {kCalcPanelResource, "QuitCallback"},
    {kDesignPanelResource, "UseParts"},
};

constexpr CallbackUse kCallbacks[] = {
    {"Calculate", kKindCommand, false},     {"Change", kInputKinds, false},
    {"ResonateMsg", kHelpKinds, false},     {"LReactMsg", kHelpKinds, false},
    {"CReactMsg", kHelpKinds, false},       {"LResMsg", kHelpKinds, false},
    {"CResMsg", kHelpKinds, false},         {"QMsg", kHelpKinds, false},
    {"DisplayChart", kKindCommand, false},  {"QuitCallback", kKindCommand, true},
    {"CursorUpdate", kKindGraph, false},    {"SpanUpdate", kKindGraph, false},
    {"DisplayDesign", kKindCommand, false}, {"DesignChange", kInputKinds, false},
    {"DesignMsg", kHelpKinds, false},       {"UseParts", kKindCommand, false},
    {"UseStandard", kKindReadout, false},
};

// Without these the program runs but misleads: an edit leaves the lamp green
// over results that no longer match, the cursor moves while its read-outs stand
// still, a result's right click explains nothing (a Design read-out's among
// them), and closing the calculator leaves a process without a window; a chart
// zoomed or panned beyond its first sweep shows the old traces stretched, or
// nothing. The resistance input's help comes through its "Change".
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
    {kChartPanelResource, kChartGraph, "SpanUpdate", "spanCallback"},
    {kDesignPanelResource, kDesignSeries, "DesignChange"},
    {kDesignPanelResource, kDesignLTol, "DesignChange"},
    {kDesignPanelResource, kDesignCTol, "DesignChange"},
    {kDesignPanelResource, kDesignTopology, "DesignChange"},
    {kDesignPanelResource, kDesignESR, "DesignChange"},
    {kDesignPanelResource, kDesignESRMult, "DesignChange"},
    {kDesignPanelResource, kDesignRExt, "DesignChange"},
    {kDesignPanelResource, kDesignRExtMult, "DesignChange"},
    {kDesignPanelResource, kDesignRLoad, "DesignChange"},
    {kDesignPanelResource, kDesignRLoadMult, "DesignChange"},
    {kDesignPanelResource, kDesignSolveFrom, "DesignChange"},
    {kDesignPanelResource, kDesignZ0Want, "DesignChange"},
    {kDesignPanelResource, kDesignZ0WantMult, "DesignChange"},
    {kDesignPanelResource, kDesignBWWant, "DesignChange"},
    {kDesignPanelResource, kDesignBWWantMult, "DesignChange"},
    {kDesignPanelResource, kDesignZ0, "DesignMsg"},
    {kDesignPanelResource, kDesignZ0Index, "DesignMsg"},
    {kDesignPanelResource, kDesignQCirc, "DesignMsg"},
    {kDesignPanelResource, kDesignBW, "DesignMsg"},
    {kDesignPanelResource, kDesignBWIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignFLow, "DesignMsg"},
    {kDesignPanelResource, kDesignFLowIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignFHigh, "DesignMsg"},
    {kDesignPanelResource, kDesignFHighIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignRDyn, "DesignMsg"},
    {kDesignPanelResource, kDesignRDynIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignFResMin, "DesignMsg"},
    {kDesignPanelResource, kDesignFResMinIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignFResMax, "DesignMsg"},
    {kDesignPanelResource, kDesignFResMaxIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignCStdLo, "DesignMsg"},
    {kDesignPanelResource, kDesignCStdLoIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignCStdHi, "DesignMsg"},
    {kDesignPanelResource, kDesignCStdHiIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignFResCLo, "DesignMsg"},
    {kDesignPanelResource, kDesignFResCLoIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignFResCHi, "DesignMsg"},
    {kDesignPanelResource, kDesignFResCHiIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignErrCLo, "DesignMsg"},
    {kDesignPanelResource, kDesignErrCHi, "DesignMsg"},
    {kDesignPanelResource, kDesignLStdLo, "DesignMsg"},
    {kDesignPanelResource, kDesignLStdLoIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignLStdHi, "DesignMsg"},
    {kDesignPanelResource, kDesignLStdHiIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignFResLLo, "DesignMsg"},
    {kDesignPanelResource, kDesignFResLLoIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignFResLHi, "DesignMsg"},
    {kDesignPanelResource, kDesignFResLHiIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignErrLLo, "DesignMsg"},
    {kDesignPanelResource, kDesignErrLHi, "DesignMsg"},
    {kDesignPanelResource, kDesignFZero, "DesignMsg"},
    {kDesignPanelResource, kDesignFZeroIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignZZero, "DesignMsg"},
    {kDesignPanelResource, kDesignZZeroIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignFPeak, "DesignMsg"},
    {kDesignPanelResource, kDesignFPeakIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignZPeak, "DesignMsg"},
    {kDesignPanelResource, kDesignZPeakIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignFPLow, "DesignMsg"},
    {kDesignPanelResource, kDesignFPLowIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignFPHigh, "DesignMsg"},
    {kDesignPanelResource, kDesignFPHighIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignBWPar, "DesignMsg"},
    {kDesignPanelResource, kDesignBWParIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignQLoad, "DesignMsg"},
    {kDesignPanelResource, kDesignLSolve, "DesignMsg"},
    {kDesignPanelResource, kDesignLSolveIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignCSolve, "DesignMsg"},
    {kDesignPanelResource, kDesignCSolveIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignCPar, "DesignMsg"},
    {kDesignPanelResource, kDesignCParIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignFResCPar, "DesignMsg"},
    {kDesignPanelResource, kDesignFResCParIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignErrCPar, "DesignMsg"},
    {kDesignPanelResource, kDesignCSer, "DesignMsg"},
    {kDesignPanelResource, kDesignCSerIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignFResCSer, "DesignMsg"},
    {kDesignPanelResource, kDesignFResCSerIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignErrCSer, "DesignMsg"},
    {kDesignPanelResource, kDesignLPar, "DesignMsg"},
    {kDesignPanelResource, kDesignLParIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignFResLPar, "DesignMsg"},
    {kDesignPanelResource, kDesignFResLParIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignErrLPar, "DesignMsg"},
    {kDesignPanelResource, kDesignLSer, "DesignMsg"},
    {kDesignPanelResource, kDesignLSerIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignFResLSer, "DesignMsg"},
    {kDesignPanelResource, kDesignFResLSerIndex, "DesignMsg"},
    {kDesignPanelResource, kDesignErrLSer, "DesignMsg"},
    {kDesignPanelResource, kDesignCStdLo, "UseStandard", "useCallback"},
    {kDesignPanelResource, kDesignCStdHi, "UseStandard", "useCallback"},
    {kDesignPanelResource, kDesignLStdLo, "UseStandard", "useCallback"},
    {kDesignPanelResource, kDesignLStdHi, "UseStandard", "useCallback"},
    {kDesignPanelResource, kDesignCPar, "UseStandard", "useCallback"},
    {kDesignPanelResource, kDesignCSer, "UseStandard", "useCallback"},
    {kDesignPanelResource, kDesignLPar, "UseStandard", "useCallback"},
    {kDesignPanelResource, kDesignLSer, "UseStandard", "useCallback"},
};

} // namespace

// The controls the program reads or writes are those the layout file names; the
// build makes their table of it.
PanelNeeds ProgramPanelNeeds()
{
    return {kNeededControls, kCommands, kCallbacks, kBindings};
}
