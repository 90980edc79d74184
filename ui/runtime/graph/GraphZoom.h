#pragma once

#include "LogAxisRange.h"

class AxisFrame;
class TraceStore;

// The axes' spans: the whole spans fitted to the traces shown, and the user's
// zoom and pan inside them. A zoom into x fits y to what the traces show there,
// unless y was zoomed on its own, which x zooms and pans then leave alone.
class GraphZoom
{
  public:
    // The traces and axes outlive this; yMargin is the factor between the
    // data's extremes and the y axis's ends.
    GraphZoom(AxisFrame& axes, const TraceStore& traces, double yMargin);

    // A new chart: the whole spans of its traces, all of them in view.
    void fitNewChart();
    // What is shown changed: the whole spans fit it, and a zoom into x stays
    // where it is while the whole x span does not change.
    void refit();

    // By factor (below 1 zooms in) about a decade of the axis.
    void zoomX(double about, double factor);
    void zoomY(double about, double factor);
    // The views a pan started from, moved by whole decades' shares.
    void pan(const LogSpan& fromX, const LogSpan& fromY, double dx, double dy);
    // Back to the whole spans; false when they were in view already.
    bool reset();

  private:
    void setViewX(const LogSpan& x);
    // The narrowest x view: a few sweep points across.
    double narrowestX() const;

    AxisFrame& axes_;
    const TraceStore& traces_;
    double yMargin_;
    bool yZoomedAlone_ = false; // Ctrl+wheel set the y view; x zooms leave it
};
