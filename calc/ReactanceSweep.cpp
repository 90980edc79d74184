#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "Calculations.h"
#include "ProgramState.h"

namespace {

// The phase comes from atan2 in true radians, so it is turned into degrees with the
// true π: 6.28318 would put a pure reactance at 90.00042°.
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// |Z| and its phase at every point, from the reactances there: the series circuit's
// R + ESR + RExt in series with both, or the tank's branches, R + jXL and ESR − jXC,
// with the load across them.
void SweepImpedance()
{
    CalculateLosses();
    for (int i = 0; i < kSweepPoints; ++i) {
        if (Topology == 1.0) {
            // The library's complex division scales its operands, so neither
            // branch's admittance overflows where the impedance is a normal double.
            const std::complex<double> y = 1.0 / std::complex<double>(R, XLc[i]) +
                                           1.0 / std::complex<double>(ESR, -XCc[i]) + 1.0 / RLoad;
            ZSc[i] = 1.0 / std::abs(y);
            PhiSc[i] = -std::arg(y) * kDegreesPerRadian;
        } else {
            // hypot, as the reactances' difference squared can be past the doubles
            // where |Z| itself is not.
            const double x = XLc[i] - XCc[i];
            ZSc[i] = std::hypot(RTot, x);
            PhiSc[i] = std::atan2(x, RTot) * kDegreesPerRadian;
        }
    }
}

} // namespace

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
    }
    SweepImpedance();

    PaintPlot();
}

void CalculateSpan()
{
    // The last step lands on spanMax, so that the traces reach both edges of
    // the span in view.
    spanK = (kSweepPoints - 1) / std::log(spanMax / spanMin);
    for (int i = 0; i < kSweepPoints; ++i) {
        f[i] = std::exp(i / spanK) * spanMin;
    }

    // Resonance and the half-power frequencies each replace the point nearest
    // them, so the traces pass through their exact values there.
    resIndex = -1;
    spanAt = FRes;
    PlaceSpanPoint();
    resIndex = spanIndex;
    spanAt = FLow;
    PlaceSpanPoint();
    spanAt = FHigh;
    PlaceSpanPoint();

    for (int i = 0; i < kSweepPoints; ++i) {
        Omc[i] = kTwoPi * f[i];
        XLc[i] = Omc[i] * L;
        XCc[i] = 1.0 / (Omc[i] * C);
    }
    SweepImpedance();

    PaintPlot();
}

void PlaceSpanPoint()
{
    spanIndex = -1;
    // Written so that a not-a-number frequency fails it too.
    if (!(spanAt >= spanMin && spanAt <= spanMax)) {
        return;
    }
    // The nearest point on the logarithmic scale, a half step either way.
    int i = static_cast<int>(std::floor(std::log(spanAt / spanMin) * spanK + 0.5));
    i = std::clamp(i, 0, kSweepPoints - 1);
    if (i == resIndex) {
        i += spanAt < f[i] ? -1 : 1;
    }
    // The frequencies must keep rising from point to point.
    if (i < 0 || i >= kSweepPoints || (i > 0 && !(f[i - 1] < spanAt)) ||
        (i < kSweepPoints - 1 && !(spanAt < f[i + 1]))) {
        return;
    }
    f[i] = spanAt;
    spanIndex = i;
}
