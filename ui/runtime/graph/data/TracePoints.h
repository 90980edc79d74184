#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "TraceStore.h"

// Whether two runs of values are the same bit for bit, so that a NaN equals
// itself and 0 differs from -0: a chart drawn again from the same sweep draws
// exactly what is already drawn.
bool SameBits(std::span<const double> a, std::span<const double> b);

// The points of a graph's traces as they were at one moment, to tell later
// whether the traces shown then are the traces shown now.
class TracePoints
{
  public:
    TracePoints() = default;
    explicit TracePoints(const TraceStore& store);

    // The same number of traces, in the same order, each with the same x and y.
    bool sameAs(const TraceStore& store) const;

  private:
    struct Points
    {
        std::vector<double> x, y;
    };
    std::vector<Points> traces_;
};
