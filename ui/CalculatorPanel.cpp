#include "Calculations.h"
#include "Callbacks.h"
#include "LampColours.h"
#include "PanelIds.h"
#include "ProgramState.h"

namespace {

int HelpOnRightClick(int event, const char* title, const char* message)
{
    if (event == kEventRightClick) {
        MessagePopup(title, message);
    }
    return 0;
}

} // namespace

void CalculateVals()
{
    GetCtrlVal(calcPanel, kCalcResistance, &RVal);
    GetCtrlVal(calcPanel, kCalcInductance, &LVal);
    GetCtrlVal(calcPanel, kCalcCapacitance, &CVal);
    GetCtrlVal(calcPanel, kCalcFrequency, &FVal);
    GetCtrlVal(calcPanel, kCalcResistanceMult, &RMult);
    GetCtrlVal(calcPanel, kCalcInductanceMult, &LMult);
    GetCtrlVal(calcPanel, kCalcCapacitanceMult, &CMult);
    GetCtrlVal(calcPanel, kCalcFrequencyMult, &FMult);

    CalculateCircuit();
    CalculateDesign();

    ShowScaled(calcPanel, FRes, kCalcResonantFreq, kCalcResonantFreqIndex);
    ShowScaled(calcPanel, XL, kCalcXL, kCalcXLIndex);
    ShowScaled(calcPanel, XC, kCalcXC, kCalcXCIndex);
    ShowScaled(calcPanel, LRes, kCalcLRes, kCalcLResIndex);
    ShowScaled(calcPanel, CRes, kCalcCRes, kCalcCResIndex);
    SetCtrlVal(calcPanel, kCalcQ, Q);

    SetCtrlAttribute(calcPanel, kCalcStatus, kAttrIndicatorColour, kLampGreen);
    FollowLamp(kLampGreen);
}

int Calculate(int, int, int event, void*, int, int)
{
    if (event == kEventCommit) {
        CalculateVals();
        FollowCalculation();
        FollowDesign();
    }
    return 0;
}

int Change(int, int control, int event, void*, int, int)
{
    if (event == kEventValueChanged) {
        SetCtrlAttribute(calcPanel, kCalcStatus, kAttrIndicatorColour, kLampRed);
        FollowLamp(kLampRed);
    } else if (event == kEventRightClick && control == kCalcResistance) {
        // Every input turns the lamp red through this callback; only the
        // resistance input has this help text.
        MessagePopup(Translatable("Resistance in Series with Inductor"),
                     Translatable("Inductor series resistance."));
    }
    return 0;
}

int ResonateMsg(int, int, int event, void*, int, int)
{
    return HelpOnRightClick(
        event, Translatable("Resonant Frequency"),
        Translatable("Resonant frequency value calculated from the entered capacitance "
                     "and entered inductance."));
}

int LReactMsg(int, int, int event, void*, int, int)
{
    return HelpOnRightClick(
        event, Translatable("Inductive Reactance"),
        Translatable("Inductive reactance value calculated from the entered frequency and "
                     "entered inductance."));
}

int CReactMsg(int, int, int event, void*, int, int)
{
    return HelpOnRightClick(
        event, Translatable("Capacitive Reactance"),
        Translatable("Capacitive reactance value calculated from the entered frequency "
                     "and entered capacitance."));
}

int LResMsg(int, int, int event, void*, int, int)
{
    return HelpOnRightClick(
        event, Translatable("Inductance for Resonance"),
        Translatable("Inductance value for resonance calculated from the entered "
                     "frequency and entered capacitance."));
}

int CResMsg(int, int, int event, void*, int, int)
{
    return HelpOnRightClick(
        event, Translatable("Capacitance for Resonance"),
        Translatable("Capacitance value for resonance calculated from the entered "
                     "frequency and entered inductance."));
}

int QMsg(int, int, int event, void*, int, int)
{
    return HelpOnRightClick(
        event, Translatable("Inductive Q"),
        Translatable("Inductive Q calculated from inductive reactance and entered "
                     "resistance."));
}
