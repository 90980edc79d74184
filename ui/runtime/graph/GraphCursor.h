#pragma once

#include <optional>
#include <vector>

#include <QColor>

#include "TraceStore.h"

class AxisFrame;
class QChart;
class QGraphicsEllipseItem;
class QGraphicsLineItem;

// The graph's one cursor: an index into the first trace, kept across chart
// requests, drawn as a vertical line with a dot on each trace.
class GraphCursor
{
  public:
    explicit GraphCursor(QChart& chart);

    // The point the cursor is at, clamped to the first trace; -1 before
    // anything was plotted.
    int position(const TraceStore& traces) const;
    void set(int index) { index_ = index; }
    // The first trace starts the cursor in its middle.
    void traceAdded(int points);

    void draw(const TraceStore& traces, const AxisFrame& axes);
    // The dots are ringed in their traces' colours as drawn over ground.
    void setColours(const QColor& line, const QColor& dotFill, const QColor& ground);
    void setFocused(bool focused);

    // Where the line stands, while it is shown.
    std::optional<double> lineX() const;

  private:
    QChart& chart_;
    QGraphicsLineItem* line_;
    std::vector<QGraphicsEllipseItem*> dots_; // one per trace, in trace order
    QColor lineColour_, dotFill_, ground_;
    bool focused_ = false;
    int index_ = -1;
};

// Where a key moves the cursor from `here` among `points`; -1 for a key that
// does not move it.
int CursorStep(int key, int here, int points);

// The point of x nearest in log10 to `decade` among those inside the view; -1
// when none is.
int NearestIndex(const std::vector<double>& x, double decade, const LogSpan& view);
