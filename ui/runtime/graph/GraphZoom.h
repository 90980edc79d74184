#pragma once

#include <optional>

#include "LogAxisRange.h"

class AxisFrame;
class TraceStore;

// The axes' spans: the whole spans fitted to the traces shown, and the user's
// zoom and pan inside them. A zoom into x fits y to what the traces show there,
// unless y was zoomed on its own, which x zooms and pans then leave alone.
//
// A free graph's program draws its traces anew over every x span in view, so
// its view goes anywhere a double reaches, and y fits each new sweep when it
// comes; the whole spans are then those of the chart's first view.
class GraphZoom
{
  public:
    // The traces and axes outlive this; yMargin is the factor between the
    // data's extremes and the y axis's ends.
    GraphZoom(AxisFrame& axes, const TraceStore& traces, double yMargin, bool free);

    bool free() const { return free_; }

    // A new chart: the whole spans of its traces, all of them in view.
    void fitNewChart();
    // A free graph's traces are a new sweep of the x view: y fits them,
    // unless it was zoomed on its own.
    void fitSweep();
    // What is shown changed: the whole spans fit it, and a zoom into x stays
    // where it is while the whole x span does not change.
    void refit();

    // By factor (below 1 zooms in) about a decade of the axis.
    void zoomX(double about, double factor);
    void zoomY(double about, double factor);
    // The views a pan started from, moved by whole decades' shares.
    void pan(const LogSpan& fromX, const LogSpan& fromY, double dx, double dy);
    // An x view of `width` decades centred on the decade `centre`, as far as
    // the limits allow.
    void frame(double centre, double width);
    // Back to the whole spans; false when they were in view already.
    bool reset();

  private:
    void setViewX(const LogSpan& x);
    // Where the x view may go: anywhere for a free graph, the whole span otherwise.
    LogSpan limitsX() const;
    // The narrowest x view: a few sweep points across, or for a free graph,
    // whose sweep is drawn anew for any view, a fine share of the frequency.
    double narrowestX() const;
    double narrowestY() const;

    AxisFrame& axes_;
    const TraceStore& traces_;
    double yMargin_;
    bool free_;
    bool yZoomedAlone_ = false; // Ctrl+wheel set the y view; x zooms leave it
    // A free graph's y span fitted to a sweep other than the first view's,
    // inside which y zooms and pans.
    std::optional<LogSpan> sweepY_;
};
