#include "ViewSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A power of ten is held only to the nearest double, and its logarithm can
// miss the whole decade by the double's relative spacing there: a few units in
// the last place for normal values, up to a part in a thousand for subnormal ones.
double Slack(double value)
{
    constexpr double kFloor = 1e-9;
    const double spacing = std::nextafter(value, std::numeric_limits<double>::infinity()) - value;
    return std::max(kFloor, spacing / value);
}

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
    const double lo = std::floor(std::log10(data.lo) + Slack(data.lo));
    const double hi = std::ceil(std::log10(data.hi) - Slack(data.hi));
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
