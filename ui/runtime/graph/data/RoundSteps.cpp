#include "RoundSteps.h"

#include <algorithm>
#include <cmath>

RoundSteps RoundStepsInside(const LogSpan& view, int most)
{
    RoundSteps steps;
    if (!(std::abs(view.lo) < kMaxDecade && std::abs(view.hi) < kMaxDecade && view.lo < view.hi &&
          view.decades() < kNarrowestStep && most > 0)) {
        return steps;
    }
    // In mantissas of the decade the view starts in, so that no power of ten
    // overflows: a view this narrow spans at most from 1 to about 11.2.
    const double decade = std::floor(view.lo);
    const double a = std::pow(10.0, view.lo - decade);
    const double b = std::pow(10.0, view.hi - decade);
    const double rough = (b - a) / most;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        step = m * power;
        if (step >= rough) {
            break;
        }
    }
    for (double k = std::floor(a / step) + 1; k * step < b; ++k) {
        steps.at.push_back(decade + std::log10(k * step));
    }
    // Enough digits for the step: 1.23 to 1.24 needs three, 10.2 to 10.4 too.
    steps.digits =
        std::max(1, static_cast<int>(std::floor(std::log10(b)) - std::floor(std::log10(step))) + 1);
    return steps;
}
