#include "ViewSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A view as wide as the whole span is the whole span, without rounding.
LogSpan Placed(double lo, double width, const LogSpan& whole)
{
    if (width >= whole.decades()) {
        return whole;
    }
    lo = std::clamp(lo, whole.lo, whole.hi - width);
    return {lo, lo + width};
}

} // namespace

LogSpan ZoomAbout(const LogSpan& view, double at, double factor, const LogSpan& whole,
                  double narrowest)
{
    const double width =
        std::clamp(view.decades() * factor, std::min(narrowest, whole.decades()), whole.decades());
    const double fraction = view.decades() > 0 ? (at - view.lo) / view.decades() : 0.5;
    return Placed(at - fraction * width, width, whole);
}

LogSpan PanBy(const LogSpan& view, double delta, const LogSpan& whole)
{
    return Placed(view.lo + delta, view.decades(), whole);
}
