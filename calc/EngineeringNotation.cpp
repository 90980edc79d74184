#include <cmath>

#include "Calculations.h"
#include "ProgramState.h"

void CalcPowIndex(double x)
{
    // Floors, not truncations: a value below 1 must get a negative index and a
    // mantissa of at least 1 (0.5 is 500 × 1000^-1, not 0.5 × 1000^0).
    PowVal = std::floor(std::log10(x));
    PowIndex = std::floor(PowVal / 3.0);
    NumVal = x / std::pow(10.0, 3.0 * PowIndex);
}
