#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

// The ranges of the chart's logarithmic axes, worked out in decades (log10 of
// the value) so that every finite positive double, subnormals included, gets an
// axis: Qt Charts' own log axis stops following a range whose span falls below
// about 1e-12 of the unit, so the chart plots log10 of its data on linear axes.

// Only finite, positive values can be drawn on logarithmic axes.
bool Drawable(double value);

// Decades beyond this are far past the ~632 decades of a double; axis
// arithmetic refuses them, which keeps its decade loops short and in int range.
inline constexpr double kMaxDecade = 1e4;

// The narrowest step between a decade's grid lines, from 9 to 10, in decades.
inline const double kNarrowestStep = std::log10(10.0 / 9.0);

// The smallest and largest finite, positive values of some data.
struct PositiveExtent
{
    double lo = std::numeric_limits<double>::infinity();
    double hi = 0.0;

    void add(double value);
    bool empty() const { return !(lo <= hi); }
};

PositiveExtent ExtentOf(const double* values, std::size_t count);

// An axis from 10^lo to 10^hi, lo < hi.
struct LogSpan
{
    double lo = 0.0;
    double hi = 1.0;
    bool operator==(const LogSpan&) const = default;

    double decades() const { return hi - lo; }
    bool contains(double decade) const { return lo <= decade && decade <= hi; }
};

// The x axis: the enclosing whole decades of the data, so that a sweep from one
// power of ten to just short of another (a logarithmic sweep that leaves out
// its last step) spans exactly those powers, and the end labels name the axis,
// not a point. A logarithm a rounding off a whole decade counts as that decade.
// Nothing when there is nothing to draw.
std::optional<LogSpan> WholeDecades(const PositiveExtent& data);

// The y axis: the data with margin (a factor, at least 1) between its extremes
// and the ends, and at least two decades inside so that the axis always carries
// two decade labels.
std::optional<LogSpan> PaddedSpan(const PositiveExtent& data, double margin);
