#include <cmath>

#include "Calculations.h"
#include "ProgramState.h"

namespace {

// The smallest normal double; below it a power of ten is subnormal (few significant
// bits) or rounds to zero, so dividing by it would give a wrong or infinite mantissa.
constexpr double kSmallestNormal = 2.2250738585072014e-308;

} // namespace

void CalcPowIndex(double x)
{
    // Floors, not truncations: a value below 1 must get a negative index and a
    // mantissa of at least 1 (0.5 is 500 × 1000^-1, not 0.5 × 1000^0).
    PowVal = std::floor(std::log10(x));
    PowIndex = std::floor(PowVal / 3.0);
    const double scale = std::pow(10.0, 3.0 * PowIndex);
    if (scale < kSmallestNormal) {
        // Lifting both by 1e300 keeps the divisor a normal double; x below 1e-306
        // times 1e300 cannot overflow.
        NumVal = (x * 1e300) / std::pow(10.0, 3.0 * PowIndex + 300.0);
    } else {
        NumVal = x / scale;
    }
}
