#include "Callbacks.h"
#include "PanelIds.h"

namespace {

// What each Design read-out is and how it is worked, for its number and its unit alike.
struct DesignHelp
{
    int number;
    int unit; // its unit's read-out, or the number's own where it has none
    const char* title;
    const char* message;
};

const DesignHelp kDesignHelp[] = {
    {kDesignZ0, kDesignZ0Index, Translatable("Characteristic Impedance"),
     Translatable("Z₀ = √(L / C), from the inductance and capacitance of the last calculation: "
                  "the reactance of either part at resonance.")},
    {kDesignQCirc, kDesignQCirc, Translatable("Circuit Q"),
     Translatable("Q = Z₀ / R: the characteristic impedance over the series resistance, how "
                  "sharp the resonance is.")},
    {kDesignBW, kDesignBWIndex, Translatable("Bandwidth"),
     Translatable("BW = f₀ / Q, with f₀ = 1 / (6.28318 √(L C)): the width of the band between "
                  "the half-power frequencies.")},
    {kDesignFLow, kDesignFLowIndex, Translatable("Lower Half-Power Frequency"),
     Translatable("√(f₀² + (BW/2)²) − BW/2: below resonance, where the circuit takes half the "
                  "power it takes at resonance (−3 dB).")},
    {kDesignFHigh, kDesignFHighIndex, Translatable("Upper Half-Power Frequency"),
     Translatable("√(f₀² + (BW/2)²) + BW/2: above resonance, where the circuit takes half the "
                  "power it takes at resonance (−3 dB).")},
    {kDesignRDyn, kDesignRDynIndex, Translatable("Dynamic Resistance in Parallel"),
     Translatable("L / (C R): the impedance at resonance of the inductor, with its series "
                  "resistance, and the capacitor in parallel.")},
    {kDesignFResMin, kDesignFResMinIndex, Translatable("Lowest Resonant Frequency"),
     Translatable("1 / (6.28318 √(L (1 + tL) C (1 + tC))): the resonance with both parts at the "
                  "top of their tolerances tL and tC.")},
    {kDesignFResMax, kDesignFResMaxIndex, Translatable("Highest Resonant Frequency"),
     Translatable("1 / (6.28318 √(L (1 − tL) C (1 − tC))): the resonance with both parts at the "
                  "bottom of their tolerances tL and tC.")},
    {kDesignCStdLo, kDesignCStdLoIndex, Translatable("Standard Capacitance Below"),
     Translatable("The largest value of the series at most the capacitance for resonance, "
                  "1 / ((6.28318 F)² L); one that reads as a series value is that value.")},
    {kDesignCStdHi, kDesignCStdHiIndex, Translatable("Standard Capacitance Above"),
     Translatable("The smallest value of the series at least the capacitance for resonance, "
                  "1 / ((6.28318 F)² L); one that reads as a series value is that value.")},
    {kDesignFResCLo, kDesignFResCLoIndex,
     Translatable("Resonant Frequency with the Capacitance Below"),
     Translatable("1 / (6.28318 √(L C)) with the entered inductance and the standard "
                  "capacitance below.")},
    {kDesignFResCHi, kDesignFResCHiIndex,
     Translatable("Resonant Frequency with the Capacitance Above"),
     Translatable("1 / (6.28318 √(L C)) with the entered inductance and the standard "
                  "capacitance above.")},
    {kDesignErrCLo, kDesignErrCLo, Translatable("Frequency Error with the Capacitance Below"),
     Translatable("(f₀ − F) / F × 100 %: how far the resonance with the standard capacitance "
                  "below lies from the entered frequency.")},
    {kDesignErrCHi, kDesignErrCHi, Translatable("Frequency Error with the Capacitance Above"),
     Translatable("(f₀ − F) / F × 100 %: how far the resonance with the standard capacitance "
                  "above lies from the entered frequency.")},
    {kDesignLStdLo, kDesignLStdLoIndex, Translatable("Standard Inductance Below"),
     Translatable("The largest value of the series at most the inductance for resonance, "
                  "1 / ((6.28318 F)² C); one that reads as a series value is that value.")},
    {kDesignLStdHi, kDesignLStdHiIndex, Translatable("Standard Inductance Above"),
     Translatable("The smallest value of the series at least the inductance for resonance, "
                  "1 / ((6.28318 F)² C); one that reads as a series value is that value.")},
    {kDesignFResLLo, kDesignFResLLoIndex,
     Translatable("Resonant Frequency with the Inductance Below"),
     Translatable("1 / (6.28318 √(L C)) with the standard inductance below and the entered "
                  "capacitance.")},
    {kDesignFResLHi, kDesignFResLHiIndex,
     Translatable("Resonant Frequency with the Inductance Above"),
     Translatable("1 / (6.28318 √(L C)) with the standard inductance above and the entered "
                  "capacitance.")},
    {kDesignErrLLo, kDesignErrLLo, Translatable("Frequency Error with the Inductance Below"),
     Translatable("(f₀ − F) / F × 100 %: how far the resonance with the standard inductance "
                  "below lies from the entered frequency.")},
    {kDesignErrLHi, kDesignErrLHi, Translatable("Frequency Error with the Inductance Above"),
     Translatable("(f₀ − F) / F × 100 %: how far the resonance with the standard inductance "
                  "above lies from the entered frequency.")},
};

} // namespace

int DesignMsg(int, int control, int event, void*, int, int)
{
    if (event != kEventRightClick) {
        return 0;
    }
    for (const DesignHelp& help : kDesignHelp) {
        if (control == help.number || control == help.unit) {
            MessagePopup(help.title, help.message);
            return 0;
        }
    }
    return 0;
}
