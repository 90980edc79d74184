#pragma once

#include <vector>

#include <QColor>
#include <QString>

#include "TraceStore.h"

class QAbstractAxis;
class QChart;
class QLineSeries;

// The chart's line series, one per drawable run of each trace, with one legend
// entry per labelled trace. Series are reused across chart requests, because
// adding one to a chart costs more than all its points.
class SeriesPool
{
  public:
    SeriesPool(QChart& chart, QAbstractAxis& x, QAbstractAxis& y);

    // Shows the traces as log10 of their drawable points, each in its colour
    // as drawn on a plot area of the given colour; true when anything drawn
    // or named changed.
    bool show(const TraceStore& traces);
    void setPlotColour(const QColor& plot) { plot_ = plot; }

  private:
    // A series and the points it shows as given, before their logarithms,
    // none when it is empty: a chart drawn again from the same sweep, under
    // new handles, replaces no series.
    struct Slot
    {
        QLineSeries* series = nullptr;
        std::vector<double> x, y;
        QColor colour;
        QString name;
        bool inLegend = false;
    };

    Slot& slot(std::size_t index);
    void setInLegend(Slot& s, bool shown);

    QChart& chart_;
    QAbstractAxis& x_;
    QAbstractAxis& y_;
    std::vector<Slot> slots_; // in the chart's series order, which the legend follows
    QColor plot_ = Qt::white;
};
