#include "GraphZoom.h"

#include <cmath>

#include "AxisFrame.h"
#include "TraceStore.h"
#include "ViewSpan.h"
#include "VisibleSpan.h"

namespace {

constexpr double kFewestPointsAcross = 5;
constexpr double kNarrowestYShare = 1e-3; // of the whole y span

} // namespace

GraphZoom::GraphZoom(AxisFrame& axes, const TraceStore& traces, double yMargin)
    : axes_(axes), traces_(traces), yMargin_(yMargin)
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
    // Placeholder ranges would read as a scale of data that is not there.
    axes_.setBlank(!traces_.anyDrawable());
}

void GraphZoom::refit()
{
    const LogSpan viewX = axes_.viewX();
    const bool zoomedX = viewX != axes_.wholeX();
    const LogSpan x = WholeDecades(traces_.xExtent()).value_or(LogSpan{});
    const LogSpan y = PaddedSpan(traces_.yExtent(), yMargin_).value_or(LogSpan{});
    const bool sameX = x == axes_.wholeX();
    axes_.setWhole(x, y);
    yZoomedAlone_ = false;
    if (zoomedX && sameX) {
        setViewX(viewX);
    }
    axes_.setBlank(!traces_.anyDrawable());
}

void GraphZoom::zoomX(double about, double factor)
{
    setViewX(ZoomAbout(axes_.viewX(), about, factor, axes_.wholeX(), narrowestX()));
}

void GraphZoom::zoomY(double about, double factor)
{
    const LogSpan& whole = axes_.wholeY();
    yZoomedAlone_ = true;
    axes_.setView(axes_.viewX(), ZoomAbout(axes_.viewY(), about, factor, whole,
                                           whole.decades() * kNarrowestYShare));
}

void GraphZoom::pan(const LogSpan& fromX, const LogSpan& fromY, double dx, double dy)
{
    if (yZoomedAlone_) {
        axes_.setView(PanBy(fromX, -dx, axes_.wholeX()), PanBy(fromY, dy, axes_.wholeY()));
    } else {
        setViewX(PanBy(fromX, -dx, axes_.wholeX()));
    }
}

bool GraphZoom::reset()
{
    yZoomedAlone_ = false;
    if (!axes_.zoomed()) {
        return false;
    }
    axes_.setView(axes_.wholeX(), axes_.wholeY());
    return true;
}

void GraphZoom::setViewX(const LogSpan& x)
{
    if (yZoomedAlone_) {
        axes_.setView(x, axes_.viewY());
        return;
    }
    // The whole sweep has its own padded y span; a part of it, the span of
    // what the traces show there, so that a zoom in x does not flatten them.
    const LogSpan& whole = axes_.wholeY();
    const LogSpan y = x == axes_.wholeX()
                          ? whole
                          : VisibleYSpan(traces_, x, whole, whole.decades() * kNarrowestYShare)
                                .value_or(axes_.viewY());
    axes_.setView(x, y);
}

double GraphZoom::narrowestX() const
{
    const PositiveExtent x = traces_.xExtent();
    const int points = traces_.pointCount();
    if (x.empty() || points < 2 || !(x.lo < x.hi)) {
        return axes_.wholeX().decades() * kNarrowestYShare;
    }
    return kFewestPointsAcross * (std::log10(x.hi) - std::log10(x.lo)) / (points - 1);
}
