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

void ShowDesign()
{
    ShowScaled(designPanel, Z0, kDesignZ0, kDesignZ0Index);
    SetCtrlVal(designPanel, kDesignQCirc, QCirc);
    ShowScaled(designPanel, BW, kDesignBW, kDesignBWIndex);
    ShowScaled(designPanel, FLow, kDesignFLow, kDesignFLowIndex);
    ShowScaled(designPanel, FHigh, kDesignFHigh, kDesignFHighIndex);
    ShowScaled(designPanel, RDyn, kDesignRDyn, kDesignRDynIndex);
    ShowScaled(designPanel, CStdLo, kDesignCStdLo, kDesignCStdLoIndex);
    ShowScaled(designPanel, CStdHi, kDesignCStdHi, kDesignCStdHiIndex);
    ShowScaled(designPanel, FResCLo, kDesignFResCLo, kDesignFResCLoIndex);
    ShowScaled(designPanel, FResCHi, kDesignFResCHi, kDesignFResCHiIndex);
    SetCtrlVal(designPanel, kDesignErrCLo, ErrCLo);
    SetCtrlVal(designPanel, kDesignErrCHi, ErrCHi);
    ShowScaled(designPanel, LStdLo, kDesignLStdLo, kDesignLStdLoIndex);
    ShowScaled(designPanel, LStdHi, kDesignLStdHi, kDesignLStdHiIndex);
    ShowScaled(designPanel, FResLLo, kDesignFResLLo, kDesignFResLLoIndex);
    ShowScaled(designPanel, FResLHi, kDesignFResLHi, kDesignFResLHiIndex);
    SetCtrlVal(designPanel, kDesignErrLLo, ErrLLo);
    SetCtrlVal(designPanel, kDesignErrLHi, ErrLHi);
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
    DrawDesign();
    DisplayPanel(designPanel);
    return 0;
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
