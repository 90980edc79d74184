#include "TraceCoverCache.h"

#include <cmath>
#include <limits>

#include "AxisFrame.h"
#include "TraceStore.h"

namespace {

// The traces' pen, and a pixel's room either side.
constexpr double kCoveredWidth = 1.5 + 2;

} // namespace

const TraceCover& TraceCoverCache::of(const TraceStore& traces, const AxisFrame& axes,
                                      const QRectF& area)
{
    Key key{area, axes.viewX(), axes.viewY(), {}};
    for (const Trace& trace : traces.traces()) {
        key.traces.emplace_back(trace.handle, trace.shown);
    }
    if (made_ && key == key_) {
        return cover_;
    }
    constexpr double kBreak = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::vector<QPointF>> lines;
    for (const Trace& trace : traces.traces()) {
        if (!trace.shown) {
            continue;
        }
        std::vector<QPointF>& points = lines.emplace_back();
        points.reserve(trace.x.size());
        for (std::size_t i = 0; i < trace.x.size(); ++i) {
            points.push_back(PointDrawable(trace, i)
                                 ? QPointF(axes.chartX(std::log10(trace.x[i])),
                                           trace.side ? axes.chartSideY(trace.y[i])
                                                      : axes.chartY(std::log10(trace.y[i])))
                                 : QPointF(kBreak, kBreak));
        }
    }
    cover_ = TraceCover(area, lines, kCoveredWidth);
    key_ = std::move(key);
    made_ = true;
    return cover_;
}
