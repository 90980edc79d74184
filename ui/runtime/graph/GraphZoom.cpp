#include "GraphZoom.h"

#include <algorithm>
#include <cmath>

#include "AxisFrame.h"
#include "TraceStore.h"
#include "ViewSpan.h"
#include "VisibleSpan.h"

namespace {

constexpr double kFewestPointsAcross = 5;
constexpr double kNarrowestYShare = 1e-3; // of the whole y span
// A free view's narrowest: 1e-7 of the frequency, which leaves its thousand
// points a hundred thousand doubles apart, and Qt's axis, which takes a range
// closer than 1e-12 of itself to the one it has as unchanged, lagging by less
// than a pixel at any frequency up to 10^12.
const double kNarrowestFreeX = std::log10(1.0 + 1e-7);
// A free view's widest: its ends' ratio, which its sweep is made from, stays a
// finite double.
constexpr double kWidestFreeX = 308;
// Every positive double's decade, subnormal ones included; y may go anywhere there.
constexpr LogSpan kEveryDecade{-kMaxDecade, kMaxDecade};

// Where a free view may go: between the whole decades inside the smallest
// and largest normal doubles, so that its ends and every frequency of its
// sweep are normal doubles.
constexpr LogSpan kDoubleDecades{-307, 308};

} // namespace

GraphZoom::GraphZoom(AxisFrame& axes, const TraceStore& traces, double yMargin, bool free)
    : axes_(axes), traces_(traces), yMargin_(yMargin), free_(free)
{
}

void GraphZoom::fitNewChart()
{
    const LogSpan x = WholeDecades(traces_.xExtent()).value_or(LogSpan{});
    const LogSpan y = PaddedSpan(traces_.yExtent(), yMargin_).value_or(LogSpan{});
    if (x != axes_.wholeX() || y != axes_.wholeY() || axes_.zoomed()) {
        axes_.setWhole(x, y);
    }
    yZoomedAlone_ = false;
    sweepY_.reset();
    // Placeholder ranges would read as a scale of data that is not there.
    axes_.setBlank(!traces_.anyDrawable());
}

void GraphZoom::fitSweep()
{
    const LogSpan& x = axes_.viewX();
    // Over the first view's span y is padded as the first view is; a zoomed
    // view fits what it shows closely, so that the traces do not lie flat.
    sweepY_ = x == axes_.wholeX() ? PaddedSpan(traces_.yExtent(), yMargin_)
                                  : VisibleYSpan(traces_, x, kEveryDecade, narrowestY());
    if (sweepY_ && !yZoomedAlone_) {
        axes_.setView(x, *sweepY_);
    }
    axes_.setBlank(!traces_.anyDrawable());
}

void GraphZoom::refit()
{
    if (sweepY_) {
        yZoomedAlone_ = false;
        fitSweep();
        return;
    }
    const LogSpan viewX = axes_.viewX();
    const bool zoomedX = viewX != axes_.wholeX();
    const LogSpan x = WholeDecades(traces_.xExtent()).value_or(LogSpan{});
    const LogSpan y = PaddedSpan(traces_.yExtent(), yMargin_).value_or(LogSpan{});
    const bool sameX = x == axes_.wholeX();
    axes_.setWhole(x, y);
    yZoomedAlone_ = false;
    if (zoomedX && (sameX || free_)) {
        setViewX(viewX);
    }
    axes_.setBlank(!traces_.anyDrawable());
}

void GraphZoom::zoomX(double about, double factor)
{
    const LogSpan& view = axes_.viewX();
    if (free_ && view.decades() * factor > kWidestFreeX) {
        factor = kWidestFreeX / view.decades();
    }
    setViewX(ZoomAbout(view, about, factor, limitsX(), narrowestX()));
}

void GraphZoom::zoomY(double about, double factor)
{
    const LogSpan whole = sweepY_.value_or(axes_.wholeY());
    yZoomedAlone_ = true;
    axes_.setView(axes_.viewX(), ZoomAbout(axes_.viewY(), about, factor, whole,
                                           axes_.wholeY().decades() * kNarrowestYShare));
}

void GraphZoom::pan(const LogSpan& fromX, const LogSpan& fromY, double dx, double dy)
{
    if (yZoomedAlone_) {
        axes_.setView(PanBy(fromX, -dx, limitsX()),
                      PanBy(fromY, dy, sweepY_.value_or(axes_.wholeY())));
    } else {
        setViewX(PanBy(fromX, -dx, limitsX()));
    }
}

void GraphZoom::frame(double centre, double width)
{
    const LogSpan limits = limitsX();
    const double w = std::clamp(width, std::min(narrowestX(), limits.decades()), limits.decades());
    setViewX(PanBy({centre - w / 2, centre + w / 2}, 0, limits));
}

bool GraphZoom::reset()
{
    yZoomedAlone_ = false;
    // A free graph's first view comes back with its first sweep, whose y is the whole's.
    if (!axes_.zoomed()) {
        return false;
    }
    sweepY_.reset();
    axes_.setView(axes_.wholeX(), axes_.wholeY());
    return true;
}

void GraphZoom::setViewX(const LogSpan& x)
{
    // A free graph's y follows the sweep its program draws for the new view.
    if (yZoomedAlone_ || free_) {
        axes_.setView(x, axes_.viewY());
        return;
    }
    // The whole sweep has its own padded y span; a part of it, the span of
    // what the traces show there, so that a zoom in x does not flatten them.
    const LogSpan& whole = axes_.wholeY();
    const LogSpan y = x == axes_.wholeX()
                          ? whole
                          : VisibleYSpan(traces_, x, whole, narrowestY()).value_or(axes_.viewY());
    axes_.setView(x, y);
}

LogSpan GraphZoom::limitsX() const
{
    return free_ ? kDoubleDecades : axes_.wholeX();
}

double GraphZoom::narrowestX() const
{
    if (free_) {
        return kNarrowestFreeX;
    }
    const PositiveExtent x = traces_.xExtent();
    const int points = traces_.pointCount();
    if (x.empty() || points < 2 || !(x.lo < x.hi)) {
        return axes_.wholeX().decades() * kNarrowestYShare;
    }
    return kFewestPointsAcross * (std::log10(x.hi) - std::log10(x.lo)) / (points - 1);
}

double GraphZoom::narrowestY() const
{
    return axes_.wholeY().decades() * kNarrowestYShare;
}
