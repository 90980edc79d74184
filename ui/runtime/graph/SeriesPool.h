#pragma once

#include <vector>

#include <QColor>
#include <QString>

#include "ChangeCount.h"
#include "TraceStore.h"

class QAbstractAxis;
class QChart;
class QLineSeries;

// The chart's line series, one per drawable run of each trace shown. Series
// are reused across chart requests, because adding one to a chart costs more
// than all its points.
class SeriesPool
{
  public:
    // What it changes of the plot's picture it counts in changes, which outlives it.
    SeriesPool(QChart& chart, QAbstractAxis& x, QAbstractAxis& y, ChangeCount& changes);

    // Shows the traces as log10 of their drawable points, each in its colour
    // as drawn over the given ground; true when anything drawn changed.
    bool show(const TraceStore& traces);
    // Empties the series that the next show gives other points, so that a
    // change of the axes before it does not lay out the old ones for nothing:
    // Qt Charts lays out a series' every point for each change of either.
    void clearChanging(const TraceStore& traces);
    // Empties every series, for traces about to be drawn anew; the next show
    // gives them their points.
    void clearAll();
    void setGround(const QColor& ground) { ground_ = ground; }
    // The axis the side traces are drawn against, as their values are, linearly.
    void setSideAxis(QAbstractAxis* side) { side_ = side; }

  private:
    // A series and what it shows: the points as given, before their
    // logarithms, none when it is empty, so that a chart drawn again from the
    // same sweep, under new handles, replaces no series.
    struct Slot
    {
        QLineSeries* series = nullptr;
        std::vector<double> x, y;
        QColor colour;
    };

    Slot& slot(std::vector<Slot>& pool, std::size_t index, QAbstractAxis& y);
    void trim(std::vector<Slot>& pool, std::size_t used);
    void clearPoints(Slot& s);
    void setLine(Slot& s, const QColor& colour);

    QChart& chart_;
    QAbstractAxis& x_;
    QAbstractAxis& y_;
    ChangeCount& changes_;
    QAbstractAxis* side_ = nullptr;
    std::vector<Slot> slots_;     // in the chart's series order
    std::vector<Slot> sideSlots_; // the side traces', drawn over the others
    QColor ground_ = Qt::white;
    bool changed_ = false; // anything drawn, during one show
};
