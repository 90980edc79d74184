#include "ChartTraces.h"

#include "ProgramState.h"
#include "RunTime.h"

namespace {

// The inductive reactance red and the capacitive blue, as engineers draw them.
constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;
// The impedance's hue stands apart from the reactances' red and blue and the
// lamp's green, and is dark enough to stand out on a light plot.
constexpr int kMagenta = 0xB000B0;
// The phase's dark orange stands apart from the magnitude's magenta beside it.
constexpr int kOrange = 0xC06000;

const ChartTrace kTraces[] = {
    {&pHand1, XLc, kRed, Translatable("Inductive"), Translatable("XL (Ω)"),
     Translatable("Reactance"), nullptr, false},
    {&pHand2, XCc, kBlue, Translatable("Capacitive"), Translatable("XC (Ω)"),
     Translatable("Reactance"), nullptr, false},
    {&pHand3, ZSc, kMagenta, Translatable("Impedance"), Translatable("Z (Ω)"),
     Translatable("Impedance"), "Z", false},
    {&pHand4, PhiSc, kOrange, Translatable("Phase"), Translatable("φ (°)"), Translatable("Phase"),
     "P", true},
};

} // namespace

std::span<const ChartTrace> ChartTraces()
{
    return kTraces;
}
