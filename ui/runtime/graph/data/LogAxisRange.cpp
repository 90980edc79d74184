#include "LogAxisRange.h"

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

} // namespace

bool Drawable(double value)
{
    return std::isfinite(value) && value > 0.0;
}

void PositiveExtent::add(double value)
{
    if (Drawable(value)) {
        lo = std::min(lo, value);
        hi = std::max(hi, value);
    }
}

PositiveExtent ExtentOf(const double* values, std::size_t count)
{
    PositiveExtent extent;
    for (std::size_t i = 0; i < count; ++i) {
        extent.add(values[i]);
    }
    return extent;
}

std::optional<LogSpan> WholeDecades(const PositiveExtent& data)
{
    if (data.empty()) {
        return std::nullopt;
    }
    const double lo = std::floor(std::log10(data.lo) + Slack(data.lo));
    const double hi = std::ceil(std::log10(data.hi) - Slack(data.hi));
    return LogSpan{lo, std::max(hi, lo + 1.0)};
}

std::optional<LogSpan> PaddedSpan(const PositiveExtent& data, double margin)
{
    if (data.empty()) {
        return std::nullopt;
    }
    const double marginDecades = std::log10(margin);
    LogSpan span{std::log10(data.lo) - marginDecades, std::log10(data.hi) + marginDecades};
    // Two decades inside, or the axis would be labelled at most once.
    if (std::floor(span.hi) - std::ceil(span.lo) < 1.0) {
        span.lo = std::floor(span.lo);
        span.hi = std::max(std::ceil(span.hi), span.lo + 1.0);
    }
    return span;
}
