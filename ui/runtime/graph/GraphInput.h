#pragma once

#include <optional>

#include <QPointF>
#include <QRectF>

#include "LogAxisRange.h"

class AxisFrame;
class GraphToggles;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

// What the user asks of the graph with a key, a button or the wheel.
struct GraphRequest
{
    enum class Kind {
        PassOn,  // not the graph's: the chart view's own handling takes it
        Nothing, // taken, and nothing to do
        Copy,
        ResetZoom,
        ZoomX,      // about `at`, a decade of x, by `factor`
        ZoomY,      // about `at`, a decade of y, by `factor`
        Pan,        // from the views `fromX`, `fromY` by `dx`, `dy` decades
        MoveCursor, // to point `index`
        CursorNear, // to the point in view nearest `at`, a decade of x
        Toggle,     // what `key` shows or hides
        Snap,       // to the point nearest the snap marker
        Frame       // the x view about the snap marker and its band
    };
    Kind kind = Kind::PassOn;
    double at = 0;
    double factor = 1;
    int index = -1;
    int key = 0;
    LogSpan fromX, fromY;
    double dx = 0, dy = 0;
};

// What the input needs to know of the graph as an event arrives.
struct GraphInputState
{
    const AxisFrame& axes; // the plot's place and view
    QRectF plotArea;       // in the chart's coordinates
    int points;            // of the first trace; 0 with nothing plotted
    int cursor;            // the point the cursor is at
    // Where the cursor stands in x, while that has a place on the axis.
    std::optional<double> cursorDecade;
};

// Turns keys, the mouse and the wheel into requests of the graph: the cursor,
// zoom and pan, what the graph's keys show and hide, and copying. It keeps
// what a drag or a pan needs between one event and the next.
class GraphInput
{
  public:
    // snapKey and frameKey are Qt::Key values, 0 for none; the toggles outlive this.
    GraphInput(const GraphToggles& toggles, int snapKey, int frameKey);

    GraphRequest keyPressed(const QKeyEvent& event, const GraphInputState& graph) const;
    // At a place in the chart's coordinates.
    GraphRequest mousePressed(const QMouseEvent& event, QPointF at, const GraphInputState& graph);
    GraphRequest mouseMoved(const QMouseEvent& event, QPointF at,
                            const GraphInputState& graph) const;
    GraphRequest mouseReleased(const QMouseEvent& event);
    GraphRequest mouseDoubleClicked(const QMouseEvent& event) const;
    GraphRequest wheelTurned(const QWheelEvent& event, QPointF at,
                             const GraphInputState& graph) const;

  private:
    const GraphToggles& toggles_;
    int snapKey_;
    int frameKey_;
    bool dragging_ = false;
    bool panning_ = false;
    QPointF panFrom_;
    LogSpan panViewX_, panViewY_;
};
