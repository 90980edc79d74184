#include "LogAxisRange.h"

#include <algorithm>
#include <cmath>

namespace {

// A factor of 1.25 between the data's extremes and the frame keeps the traces
// off the plot's edges.
const double kMarginDecades = std::log10(1.25);

bool Drawable(double value)
{
    return std::isfinite(value) && value > 0.0;
}

// A single value still gets an axis: the decade around it.
LogSpan Around(double lo, double hi)
{
    if (lo < hi) {
        return {lo, hi};
    }
    return {lo - 0.5, hi + 0.5};
}

} // namespace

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

std::optional<LogSpan> FrequencySpan(const PositiveExtent& data, double fMin, double fMax)
{
    if (data.empty()) {
        return std::nullopt;
    }
    const double dataLo = std::log10(data.lo), dataHi = std::log10(data.hi);
    if (!(Drawable(fMin) && Drawable(fMax) && fMin < fMax)) {
        return Around(dataLo, dataHi);
    }
    return LogSpan{std::min(std::log10(fMin), dataLo), std::max(std::log10(fMax), dataHi)};
}

std::optional<LogSpan> ReactanceSpan(const PositiveExtent& data)
{
    if (data.empty()) {
        return std::nullopt;
    }
    LogSpan span{std::log10(data.lo) - kMarginDecades, std::log10(data.hi) + kMarginDecades};
    // Two decades inside, or the axis would be labelled at most once.
    if (std::floor(span.hi) - std::ceil(span.lo) < 1.0) {
        span.lo = std::floor(span.lo);
        span.hi = std::max(std::ceil(span.hi), span.lo + 1.0);
    }
    return span;
}
