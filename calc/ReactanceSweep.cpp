#include <cmath>

#include "Calculations.h"
#include "ProgramState.h"

void CalculateChart()
{
    // Two decades: the one below the decade holding FRes, and that decade.
    freqmult = std::floor(std::log10(FRes));
    fMin = std::pow(10.0, freqmult - 1.0);
    fMax = std::pow(10.0, freqmult + 1.0);
    k3 = kSweepPoints / std::log(fMax / fMin);

    for (int i = 0; i < kSweepPoints; ++i) {
        f[i] = std::exp(i / k3) * fMin;
        Omc[i] = kTwoPi * f[i];
        XLc[i] = Omc[i] * L;
        XCc[i] = 1.0 / (Omc[i] * C);
        // hypot, as the reactances' difference squared can be past the doubles
        // where |Z| itself is not.
        ZSc[i] = std::hypot(R, XLc[i] - XCc[i]);
    }

    PaintPlot();
}
