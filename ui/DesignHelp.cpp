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
    {kDesignFZero, kDesignFZeroIndex, Translatable("Zero-Phase Frequency of the Tank"),
     Translatable("ω / 6.28318 with ω² = (L − C R²) / (L C (L − C ESR²)): where the parallel "
                  "tank's impedance is a pure resistance; not defined where ω² is not positive "
                  "and finite. The load across the tank does not move it.")},
    {kDesignZZero, kDesignZZeroIndex, Translatable("Impedance at Zero Phase"),
     Translatable("|Z| at the zero-phase frequency, with Z = 1 / (1/(R + jωL) + 1/(ESR + 1/(jωC)) "
                  "+ 1/R_load); "
                  "with no ESR and no load, the dynamic resistance L / (C R).")},
    {kDesignFPeak, kDesignFPeakIndex, Translatable("Frequency of the Impedance Maximum"),
     Translatable("Where |Z| of the parallel tank is largest, Z = 1 / (1/(R + jωL) + 1/(ESR + "
                  "1/(jωC)) + 1/R_load), found "
                  "by bracketing the maximum down to neighbouring doubles.")},
    {kDesignZPeak, kDesignZPeakIndex, Translatable("Impedance Maximum"),
     Translatable("The largest |Z| of the parallel tank, at the frequency of the maximum, with "
                  "Z = 1 / (1/(R + jωL) + 1/(ESR + 1/(jωC)) + 1/R_load).")},
    {kDesignFPLow, kDesignFPLowIndex, Translatable("Lower Half-Power Frequency of the Tank"),
     Translatable("Below the maximum, where |Z| of the parallel tank is the maximum / √2 "
                  "(−3 dB), found by bracketing on the exact impedance.")},
    {kDesignFPHigh, kDesignFPHighIndex, Translatable("Upper Half-Power Frequency of the Tank"),
     Translatable("Above the maximum, where |Z| of the parallel tank is the maximum / √2 "
                  "(−3 dB), found by bracketing on the exact impedance.")},
    {kDesignBWPar, kDesignBWParIndex, Translatable("Bandwidth of the Tank"),
     Translatable("f₊ − f₋: the width of the band between the tank's half-power frequencies.")},
    {kDesignQLoad, kDesignQLoad, Translatable("Loaded Q"),
     Translatable("Q = f_peak / BW: the frequency of the impedance maximum over the tank's "
                  "bandwidth, with its losses and its load.")},
    {kDesignLSolve, kDesignLSolveIndex, Translatable("Inductance Found"),
     Translatable("L = Z₀ / (6.28318 F), with Z₀ wanted, or Z₀ = Q R and Q = F / BW from the "
                  "wanted bandwidth; for the parallel tank, solved on its exact impedance with "
                  "its load.")},
    {kDesignCSolve, kDesignCSolveIndex, Translatable("Capacitance Found"),
     Translatable("C = 1 / (6.28318 F Z₀), with Z₀ wanted, or Z₀ = Q R and Q = F / BW from the "
                  "wanted bandwidth; for the parallel tank, solved on its exact impedance with "
                  "its load.")},
    {kDesignCPar, kDesignCParIndex, Translatable("Standard Capacitance Pair in Parallel"),
     Translatable("C₁ + C₂: the two values of the chosen series that, connected in parallel, come "
                  "nearest the "
                  "capacitance to be hit; every pair within three decades of it is tried. Enter "
                  "or a double click puts it into the calculator.")},
    {kDesignFResCPar, kDesignFResCParIndex,
     Translatable("Resonant Frequency with the Capacitance Pair in Parallel"),
     Translatable("1 / (6.28318 √(L C)) with the standard capacitance pair in parallel and the "
                  "inductance of the calculation.")},
    {kDesignErrCPar, kDesignErrCPar,
     Translatable("Frequency Error with the Capacitance Pair in Parallel"),
     Translatable("(f₀ − F) / F × 100 %: how far the resonance with the standard capacitance pair "
                  "in parallel lies from the entered frequency.")},
    {kDesignCSer, kDesignCSerIndex, Translatable("Standard Capacitance Pair in Series"),
     Translatable("C₁ C₂ / (C₁ + C₂): the two values of the chosen series that, connected in "
                  "series, come nearest the "
                  "capacitance to be hit; every pair within three decades of it is tried. Enter "
                  "or a double click puts it into the calculator.")},
    {kDesignFResCSer, kDesignFResCSerIndex,
     Translatable("Resonant Frequency with the Capacitance Pair in Series"),
     Translatable("1 / (6.28318 √(L C)) with the standard capacitance pair in series and the "
                  "inductance of the calculation.")},
    {kDesignErrCSer, kDesignErrCSer,
     Translatable("Frequency Error with the Capacitance Pair in Series"),
     Translatable("(f₀ − F) / F × 100 %: how far the resonance with the standard capacitance pair "
                  "in series lies from the entered frequency.")},
    {kDesignLPar, kDesignLParIndex, Translatable("Standard Inductance Pair in Parallel"),
     Translatable("L₁ L₂ / (L₁ + L₂): the two values of the chosen series that, connected in "
                  "parallel, come nearest the "
                  "inductance to be hit; every pair within three decades of it is tried. Enter "
                  "or a double click puts it into the calculator.")},
    {kDesignFResLPar, kDesignFResLParIndex,
     Translatable("Resonant Frequency with the Inductance Pair in Parallel"),
     Translatable("1 / (6.28318 √(L C)) with the standard inductance pair in parallel and the "
                  "capacitance of the calculation.")},
    {kDesignErrLPar, kDesignErrLPar,
     Translatable("Frequency Error with the Inductance Pair in Parallel"),
     Translatable("(f₀ − F) / F × 100 %: how far the resonance with the standard inductance pair "
                  "in parallel lies from the entered frequency.")},
    {kDesignLSer, kDesignLSerIndex, Translatable("Standard Inductance Pair in Series"),
     Translatable(
         "L₁ + L₂: the two values of the chosen series that, connected in series, come nearest the "
         "inductance to be hit; every pair within three decades of it is tried. Enter "
         "or a double click puts it into the calculator.")},
    {kDesignFResLSer, kDesignFResLSerIndex,
     Translatable("Resonant Frequency with the Inductance Pair in Series"),
     Translatable("1 / (6.28318 √(L C)) with the standard inductance pair in series and the "
                  "capacitance of the calculation.")},
    {kDesignErrLSer, kDesignErrLSer,
     Translatable("Frequency Error with the Inductance Pair in Series"),
     Translatable("(f₀ − F) / F × 100 %: how far the resonance with the standard inductance pair "
                  "in series lies from the entered frequency.")},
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
