#include <cmath>
#include <iterator>

#include "Calculations.h"
#include "Callbacks.h"
#include "PanelIds.h"
#include "ProgramState.h"

namespace {

bool DesignShown()
{
    int shown = 0;
    return designPanel > 0 && GetPanelAttribute(designPanel, kAttrVisible, &shown) == 0 && shown;
}

// A standard part, the resonant frequency it gives and that frequency's error. A series
// value past the largest double is no part: the three have no value.
void ShowStandardPart(double part, int partId, int partIndexId, double fRes, int fResId,
                      int fResIndexId, double error, int errorId)
{
    if (std::isinf(part)) {
        for (int id : {partId, fResId, errorId}) {
            SetCtrlNoValue(designPanel, id,
                           Translatable("There is none: the next value of the series is past the "
                                        "largest number the calculator holds."));
        }
        return;
    }
    ShowScaled(designPanel, part, partId, partIndexId);
    ShowScaled(designPanel, fRes, fResId, fResIndexId);
    SetCtrlVal(designPanel, errorId, error);
}

// The parts of the line that names the circuit the design is of.
constexpr int kCircuitR = 1;
constexpr int kCircuitL = 2;
constexpr int kCircuitC = 3;
constexpr int kCircuitF = 4;

// An input of the window in its base unit: its number times its unit, as the
// calculator takes its own; none across the tank is +∞ in any unit.
double Scaled(int number, int unit)
{
    double value = 0, factor = 1;
    GetCtrlVal(designPanel, number, &value);
    GetCtrlVal(designPanel, unit, &factor);
    return value * factor;
}

constexpr double kParallelTank = 1;

// The input only the circuit not chosen uses is out of use, and says why.
void ShowTopology()
{
    const bool tank = Topology == kParallelTank;
    SetCtrlUnused(designPanel, kDesignRExt,
                  tank ? Translatable("The parallel tank has no resistance in series outside "
                                      "it: choose the series circuit to use it.")
                       : "");
    SetCtrlUnused(designPanel, kDesignRLoad,
                  tank ? ""
                       : Translatable("Only the parallel tank has a load across it: choose "
                                      "the parallel tank to use it."));
}

// The tank's figures, shown while the circuit is the parallel tank.
void ShowTank()
{
    const int figures[][2] = {
        {kDesignFZero, kDesignFZeroIndex}, {kDesignZZero, kDesignZZeroIndex},
        {kDesignFPeak, kDesignFPeakIndex}, {kDesignZPeak, kDesignZPeakIndex},
        {kDesignFPLow, kDesignFPLowIndex}, {kDesignFPHigh, kDesignFPHighIndex},
        {kDesignBWPar, kDesignBWParIndex}};
    const double values[] = {FZero, ZZero, FPeak, ZPeak, FPLow, FPHigh, BWPar};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        ShowScaled(designPanel, values[i], figures[i][0], figures[i][1]);
    }
    SetCtrlVal(designPanel, kDesignQLoad, QLoad);
    const int shown = Topology == kParallelTank;
    for (int id : {kDesignTankHeading, kDesignFZeroCaption, kDesignZZeroCaption,
                   kDesignFPeakCaption, kDesignZPeakCaption, kDesignFPLowCaption,
                   kDesignFPHighCaption, kDesignBWParCaption, kDesignQLoadCaption, kDesignQLoad}) {
        SetCtrlAttribute(designPanel, id, kAttrVisible, shown);
    }
    for (const auto& figure : figures) {
        SetCtrlAttribute(designPanel, figure[0], kAttrVisible, shown);
        SetCtrlAttribute(designPanel, figure[1], kAttrVisible, shown);
    }
}

constexpr double kFromZ0 = 1;
constexpr double kFromBandwidth = 2;

// What the parts are solved from: its inputs in use, the parts found shown, and
// Use ready, while the parts do not come from the calculator.
void ShowSolved()
{
    SetCtrlUnused(designPanel, kDesignZ0Want,
                  SolveFrom == kFromZ0 ? ""
                                       : Translatable("Used only to solve from F and Z₀: "
                                                      "choose that under Solve to use it."));
    SetCtrlUnused(designPanel, kDesignBWWant,
                  SolveFrom == kFromBandwidth
                      ? ""
                      : Translatable("Used only to solve from F, R and a bandwidth: choose that "
                                     "under Solve to use it."));
    const int solving = SolveFrom != 0;
    // Hidden while the parts are the calculator's, the read-outs hold those.
    ShowScaled(designPanel, solving ? LSolve : L, kDesignLSolve, kDesignLSolveIndex);
    ShowScaled(designPanel, solving ? CSolve : C, kDesignCSolve, kDesignCSolveIndex);
    for (int id : {kDesignLSolveCaption, kDesignLSolve, kDesignLSolveIndex, kDesignCSolveCaption,
                   kDesignCSolve, kDesignCSolveIndex}) {
        SetCtrlAttribute(designPanel, id, kAttrVisible, solving);
    }
    const bool found = std::isfinite(LSolve) && LSolve > 0 && std::isfinite(CSolve) && CSolve > 0;
    SetCtrlUnused(designPanel, kDesignUseButton,
                  !solving ? Translatable("The parts are the calculator's own: choose under Solve "
                                          "what to find them from.")
                  : found  ? ""
                           : Translatable("No parts do it: there is nothing to use."));
}

// A pair of standard parts: what they make, its two parts, the resonant frequency
// it gives and that frequency's error.
struct Pair
{
    const double &value, &a, &b, &fRes, &error;
    int valueId, valueIndexId, partsId, fResId, fResIndexId, errorId;
    const char *nameA, *nameB, *unit;
};

void ShowPairs()
{
    const Pair pairs[] = {
        {CPar, CParA, CParB, FResCPar, ErrCPar, kDesignCPar, kDesignCParIndex, kDesignCParParts,
         kDesignFResCPar, kDesignFResCParIndex, kDesignErrCPar, "C₁", "C₂", "F"},
        {CSer, CSerA, CSerB, FResCSer, ErrCSer, kDesignCSer, kDesignCSerIndex, kDesignCSerParts,
         kDesignFResCSer, kDesignFResCSerIndex, kDesignErrCSer, "C₁", "C₂", "F"},
        {LPar, LParA, LParB, FResLPar, ErrLPar, kDesignLPar, kDesignLParIndex, kDesignLParParts,
         kDesignFResLPar, kDesignFResLParIndex, kDesignErrLPar, "L₁", "L₂", "H"},
        {LSer, LSerA, LSerB, FResLSer, ErrLSer, kDesignLSer, kDesignLSerIndex, kDesignLSerParts,
         kDesignFResLSer, kDesignFResLSerIndex, kDesignErrLSer, "L₁", "L₂", "H"},
    };
    for (const Pair& p : pairs) {
        ShowScaled(designPanel, p.value, p.valueId, p.valueIndexId);
        SetCaptionValue(designPanel, p.partsId, 1, p.nameA, p.a, p.unit);
        SetCaptionValue(designPanel, p.partsId, 2, p.nameB, p.b, p.unit);
        ShowScaled(designPanel, p.fRes, p.fResId, p.fResIndexId);
        SetCtrlVal(designPanel, p.errorId, p.error);
    }
}

void ShowDesign()
{
    // The last calculation's circuit, which an edit not yet calculated has not changed.
    SetCaptionValue(designPanel, kDesignCircuit, kCircuitR, "R", R, "Ω");
    SetCaptionValue(designPanel, kDesignCircuit, kCircuitL, "L", L, "H");
    SetCaptionValue(designPanel, kDesignCircuit, kCircuitC, "C", C, "F");
    SetCaptionValue(designPanel, kDesignCircuit, kCircuitF, "F", F, "Hz");
    ShowScaled(designPanel, Z0, kDesignZ0, kDesignZ0Index);
    SetCtrlVal(designPanel, kDesignQCirc, QCirc);
    ShowScaled(designPanel, BW, kDesignBW, kDesignBWIndex);
    ShowScaled(designPanel, FLow, kDesignFLow, kDesignFLowIndex);
    ShowScaled(designPanel, FHigh, kDesignFHigh, kDesignFHighIndex);
    ShowScaled(designPanel, RDyn, kDesignRDyn, kDesignRDynIndex);
    ShowStandardPart(CStdLo, kDesignCStdLo, kDesignCStdLoIndex, FResCLo, kDesignFResCLo,
                     kDesignFResCLoIndex, ErrCLo, kDesignErrCLo);
    ShowStandardPart(CStdHi, kDesignCStdHi, kDesignCStdHiIndex, FResCHi, kDesignFResCHi,
                     kDesignFResCHiIndex, ErrCHi, kDesignErrCHi);
    ShowStandardPart(LStdLo, kDesignLStdLo, kDesignLStdLoIndex, FResLLo, kDesignFResLLo,
                     kDesignFResLLoIndex, ErrLLo, kDesignErrLLo);
    ShowStandardPart(LStdHi, kDesignLStdHi, kDesignLStdHiIndex, FResLHi, kDesignFResLHi,
                     kDesignFResLHiIndex, ErrLHi, kDesignErrLHi);
    ShowScaled(designPanel, FResMin, kDesignFResMin, kDesignFResMinIndex);
    ShowScaled(designPanel, FResMax, kDesignFResMax, kDesignFResMaxIndex);
    ShowTopology();
    ShowTank();
    ShowSolved();
    ShowPairs();
}

} // namespace

int DisplayDesign(int, int, int event, void*, int, int)
{
    if (event != kEventCommit) {
        return 0;
    }
    // Built at its first request, so that start-up builds only the windows it shows;
    // its layout was checked when the calculator's was read.
    if (designPanel <= 0 && (designPanel = LoadPanel(0, "Ondel.uir", kDesignPanelResource)) < 0) {
        designPanel = 0;
        return 0;
    }
    // Built while the calculator's results are out of date, it shows its own as out of date too.
    int lamp = 0;
    if (GetCtrlAttribute(calcPanel, kCalcStatus, kAttrIndicatorColour, &lamp) == 0) {
        FollowLamp(lamp);
    }
    DrawDesign();
    DisplayPanel(designPanel);
    return 0;
}

void FollowLamp(int colour)
{
    if (designPanel > 0) {
        SetCtrlAttribute(designPanel, kDesignStatus, kAttrIndicatorColour, colour);
    }
}

void DrawDesign()
{
    // A tolerance whose text is refused keeps its last accepted value here.
    GetCtrlVal(designPanel, kDesignSeries, &Series);
    GetCtrlVal(designPanel, kDesignLTol, &LTol);
    GetCtrlVal(designPanel, kDesignCTol, &CTol);
    GetCtrlVal(designPanel, kDesignTopology, &Topology);
    GetCtrlVal(designPanel, kDesignSolveFrom, &SolveFrom);
    Z0Want = Scaled(kDesignZ0Want, kDesignZ0WantMult);
    BWWant = Scaled(kDesignBWWant, kDesignBWWantMult);
    ESR = Scaled(kDesignESR, kDesignESRMult);
    RExt = Scaled(kDesignRExt, kDesignRExtMult);
    RLoad = Scaled(kDesignRLoad, kDesignRLoadMult);
    CalculateDesign();
    ShowDesign();
}

int DesignChange(int, int control, int event, void*, int, int)
{
    if (event == kEventValueChanged) {
        DrawDesign();
        FollowDesignChange();
        for (int id : {kDesignTopology, kDesignESR, kDesignESRMult, kDesignRExt, kDesignRExtMult,
                       kDesignRLoad, kDesignRLoadMult}) {
            if (control == id) {
                FollowCircuitChange();
            }
        }
    }
    return 0;
}

void FollowDesign()
{
    // Shown, it follows the calculator without being raised or taking the focus.
    if (DesignShown()) {
        ShowDesign();
    }
}
