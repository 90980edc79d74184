#include "TracePoints.h"

#include <algorithm>
#include <cstring>

bool SameBits(std::span<const double> a, std::span<const double> b)
{
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

TracePoints::TracePoints(const TraceStore& store)
{
    for (const Trace& t : store.traces()) {
        traces_.push_back({t.x, t.y});
    }
}

bool TracePoints::sameAs(const TraceStore& store) const
{
    const std::vector<Trace>& now = store.traces();
    return now.size() == traces_.size() &&
           std::equal(now.begin(), now.end(), traces_.begin(), [](const Trace& t, const Points& p) {
               return SameBits(t.x, p.x) && SameBits(t.y, p.y);
           });
}
