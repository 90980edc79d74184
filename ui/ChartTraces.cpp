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

const ChartTrace kTraces[] = {
    {&pHand1, XLc, kRed, Translatable("Inductive"), Translatable("XL (Ω)"),
     Translatable("Reactance"), nullptr},
    {&pHand2, XCc, kBlue, Translatable("Capacitive"), Translatable("XC (Ω)"),
     Translatable("Reactance"), nullptr},
    {&pHand3, ZSc, kMagenta, Translatable("Impedance"), Translatable("Z (Ω)"),
     Translatable("Impedance"), "Z"},
};

} // namespace

std::span<const ChartTrace> ChartTraces()
{
    return kTraces;
}
