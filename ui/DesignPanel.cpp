#include <cmath>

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
    CalculateDesign();
    ShowDesign();
}

int DesignChange(int, int, int event, void*, int, int)
{
    if (event == kEventValueChanged) {
        DrawDesign();
        FollowDesignChange();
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
