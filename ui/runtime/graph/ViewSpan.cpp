#include "ViewSpan.h"

#include <algorithm>
#include <cmath>

namespace {

// Logarithms of subnormal powers of ten can miss the whole decade by a few
// units in the last place; far less than any pixel.
constexpr double kDecadeTolerance = 1e-9;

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

std::optional<LogSpan> WholeDecades(const PositiveExtent& data)
{
    if (data.empty()) {
        return std::nullopt;
    }
    const double lo = std::floor(std::log10(data.lo) + kDecadeTolerance);
    const double hi = std::ceil(std::log10(data.hi) - kDecadeTolerance);
    return LogSpan{lo, std::max(hi, lo + 1.0)};
}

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
