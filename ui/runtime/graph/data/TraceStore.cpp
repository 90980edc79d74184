#include "TraceStore.h"

#include <algorithm>
#include <cmath>

namespace {

auto HasHandle(int handle)
{
    return [handle](const Trace& trace) { return trace.handle == handle; };
}

// What the trace's points give, for the axis it is drawn against.
void Measure(Trace& trace)
{
    trace.drawablePoints = 0;
    trace.xExtent = {};
    trace.yExtent = {};
    trace.anyDrawableX = false;
    for (std::size_t i = 0; i < trace.x.size(); ++i) {
        trace.anyDrawableX = trace.anyDrawableX || Drawable(trace.x[i]);
        if (PointDrawable(trace, i)) {
            ++trace.drawablePoints;
            trace.xExtent.add(trace.x[i]);
            if (!trace.side) {
                trace.yExtent.add(trace.y[i]);
            }
        }
    }
}

void SetPoints(Trace& trace, const double* x, const double* y, int count)
{
    trace.x.assign(x, x + count);
    trace.y.assign(y, y + count);
    Measure(trace);
}

} // namespace

bool Drawable(double x, double y)
{
    return Drawable(x) && Drawable(y);
}

bool PointDrawable(const Trace& trace, std::size_t i)
{
    return trace.side ? Drawable(trace.x[i]) && std::isfinite(trace.y[i])
                      : Drawable(trace.x[i], trace.y[i]);
}

std::vector<Run> DrawableRuns(const Trace& trace)
{
    std::vector<Run> runs;
    const std::size_t n = std::min(trace.x.size(), trace.y.size());
    for (std::size_t i = 0; i < n;) {
        while (i < n && !PointDrawable(trace, i)) {
            ++i;
        }
        const std::size_t begin = i;
        while (i < n && PointDrawable(trace, i)) {
            ++i;
        }
        if (begin < i) {
            runs.push_back({begin, i});
        }
    }
    return runs;
}

int TraceStore::add(const double* x, const double* y, int count, int colour)
{
    if (!x || !y || count < 1) {
        return 0;
    }
    Trace trace;
    trace.handle = ++lastHandle_;
    trace.colour = colour & 0xFFFFFF;
    SetPoints(trace, x, y, count);
    traces_.push_back(std::move(trace));
    return lastHandle_;
}

bool TraceStore::replacePoints(int handle, const double* x, const double* y, int count)
{
    const auto it = std::find_if(traces_.begin(), traces_.end(), HasHandle(handle));
    if (it == traces_.end() || !x || !y || count < 1) {
        return false;
    }
    SetPoints(*it, x, y, count);
    return true;
}

bool TraceStore::remove(int handle)
{
    return std::erase_if(traces_, HasHandle(handle)) > 0;
}

bool TraceStore::setLabel(int handle, const QString& label)
{
    const auto it = std::find_if(traces_.begin(), traces_.end(), HasHandle(handle));
    if (it == traces_.end()) {
        return false;
    }
    it->label = label;
    return true;
}

bool TraceStore::setColumn(int handle, const QString& column)
{
    const auto it = std::find_if(traces_.begin(), traces_.end(), HasHandle(handle));
    if (it == traces_.end()) {
        return false;
    }
    it->column = column;
    return true;
}

bool TraceStore::setQuantity(int handle, const QString& quantity)
{
    const auto it = std::find_if(traces_.begin(), traces_.end(), HasHandle(handle));
    if (it == traces_.end()) {
        return false;
    }
    it->quantity = quantity;
    return true;
}

bool TraceStore::setShown(int handle, bool shown)
{
    const auto it = std::find_if(traces_.begin(), traces_.end(), HasHandle(handle));
    if (it == traces_.end()) {
        return false;
    }
    it->shown = shown;
    return true;
}

bool TraceStore::setSide(int handle, bool side)
{
    const auto it = std::find_if(traces_.begin(), traces_.end(), HasHandle(handle));
    if (it == traces_.end()) {
        return false;
    }
    it->side = side;
    Measure(*it);
    return true;
}

const Trace* TraceStore::find(int handle) const
{
    const auto it = std::find_if(traces_.begin(), traces_.end(), HasHandle(handle));
    return it == traces_.end() ? nullptr : &*it;
}

bool TraceStore::anyDrawable() const
{
    return std::any_of(traces_.begin(), traces_.end(),
                       [](const Trace& t) { return t.shown && t.drawablePoints > 0; });
}

bool TraceStore::anySideShown() const
{
    return std::any_of(traces_.begin(), traces_.end(),
                       [](const Trace& t) { return t.shown && t.side && t.drawablePoints > 0; });
}

bool TraceStore::anyDrawableX() const
{
    return std::any_of(traces_.begin(), traces_.end(),
                       [](const Trace& t) { return t.shown && t.anyDrawableX; });
}

int TraceStore::pointCount() const
{
    return traces_.empty() ? 0 : static_cast<int>(traces_.front().x.size());
}

PositiveExtent TraceStore::extentOf(PositiveExtent Trace::*extent) const
{
    PositiveExtent joined;
    for (const Trace& trace : traces_) {
        if (trace.shown && !(trace.*extent).empty()) {
            joined.add((trace.*extent).lo);
            joined.add((trace.*extent).hi);
        }
    }
    return joined;
}
