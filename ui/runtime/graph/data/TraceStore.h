#pragma once

#include <cstddef>
#include <vector>

#include <QString>

#include "LogAxisRange.h"

// A trace as the program gave it: its arrays are kept whole, undrawable points
// included, so that cursor indices always refer to the caller's arrays.
struct Trace
{
    int handle = 0;
    QString label;
    QString column; // its heading in the copied table; the label heads it while empty
    // What its values are, as the y axis names them ("Reactance"); empty when
    // the axis's own title says it.
    QString quantity;
    int colour = 0; // 0xRRGGBB
    std::vector<double> x, y;
    int drawablePoints = 0;
    // Over its drawable points, worked out when its points are set, so that
    // what asks for the chart's extents never walks the points again.
    PositiveExtent xExtent, yExtent;
    bool anyDrawableX = false; // some x is finite and positive, whatever its y
    // A trace that is not shown is kept, with its place in the plot order, but
    // is not drawn, fitted, copied or described.
    bool shown = true;
    // Drawn against the graph's side axis, which is linear: its values may be
    // any finite number, and they take no part in the value axis's fit (its
    // yExtent stays empty).
    bool side = false;
};

// Only points whose both values are finite and positive can be drawn on logarithmic axes.
bool Drawable(double x, double y);

// A half-open index range of contiguous drawable points.
struct Run
{
    std::size_t begin = 0, end = 0;
    bool operator==(const Run&) const = default;
};

// Whether point i of the trace can be drawn against the axis the trace is drawn against.
bool PointDrawable(const Trace& trace, std::size_t i);

std::vector<Run> DrawableRuns(const Trace& trace);

// The graph's traces in plot order, with handles that are never 0 and never reused.
class TraceStore
{
  public:
    // The new trace's handle, or 0 when the arrays are missing or empty.
    int add(const double* x, const double* y, int count, int colour);
    // New points for a trace, which keeps its handle, place, label and whether
    // it is shown; false for an unknown handle or missing or empty arrays.
    bool replacePoints(int handle, const double* x, const double* y, int count);
    bool remove(int handle);
    bool setLabel(int handle, const QString& label);
    bool setColumn(int handle, const QString& column);
    bool setQuantity(int handle, const QString& quantity);
    bool setShown(int handle, bool shown);
    bool setSide(int handle, bool side);

    const std::vector<Trace>& traces() const { return traces_; }
    bool empty() const { return traces_.empty(); }
    // The trace with that handle, or null.
    const Trace* find(int handle) const;
    // Of the traces shown, like the extents below.
    bool anyDrawable() const;
    // Whether a trace shown is drawn against the side axis.
    bool anySideShown() const;
    // Whether any trace shown has a finite, positive x, whatever its y.
    bool anyDrawableX() const;
    // The points of the first trace, which the cursor indexes; 0 without traces.
    int pointCount() const;

    // Over the drawable points of the traces shown.
    PositiveExtent xExtent() const { return extentOf(&Trace::xExtent); }
    PositiveExtent yExtent() const { return extentOf(&Trace::yExtent); }

  private:
    // The traces' own extents of one coordinate, joined over the traces shown.
    PositiveExtent extentOf(PositiveExtent Trace::*extent) const;

    std::vector<Trace> traces_;
    int lastHandle_ = 0;
};
