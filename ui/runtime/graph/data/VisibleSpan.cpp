#include "VisibleSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kPadShare = 0.05;

} // namespace

std::optional<LogSpan> VisibleYSpan(const TraceStore& traces, const LogSpan& viewX,
                                    const LogSpan& wholeY, double narrowest)
{
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    for (const Trace& trace : traces.traces()) {
        if (!trace.shown || trace.side) {
            continue;
        }
        const std::size_t n = std::min(trace.x.size(), trace.y.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (Drawable(trace.x[i], trace.y[i]) && viewX.contains(std::log10(trace.x[i]))) {
                const double y = std::log10(trace.y[i]);
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        }
    }
    if (!(lo <= hi)) {
        return std::nullopt;
    }
    const double pad = std::max(kPadShare * (hi - lo), narrowest / 2);
    lo = std::max(lo - pad, wholeY.lo);
    hi = std::min(hi + pad, wholeY.hi);
    if (hi - lo >= wholeY.decades()) {
        return wholeY;
    }
    return LogSpan{lo, hi};
}
