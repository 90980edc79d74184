#pragma once

#include <functional>
#include <vector>

#include <QColor>
#include <QString>

#include "ChangeCount.h"
#include "LegendEntry.h"
#include "TraceStore.h"

class QAbstractAxis;
class QChart;
class QLineSeries;

// The chart's line series, one per drawable run of each trace shown, with one
// legend entry per labelled trace; a hidden trace keeps its entry, dimmed, and
// the entries of the bands follow the traces'. Series are reused across chart
// requests, because adding one to a chart costs more than all its points.
class SeriesPool
{
  public:
    // What it changes of the plot's picture it counts in changes, which outlives it.
    SeriesPool(QChart& chart, QAbstractAxis& x, QAbstractAxis& y, ChangeCount& changes);

    // Shows the traces as log10 of their drawable points, each in its colour
    // as drawn on a plot area of the given colour; true when anything drawn
    // or named changed.
    bool show(const TraceStore& traces);
    // Empties the series that the next show gives other points, so that a
    // change of the axes before it does not lay out the old ones for nothing:
    // Qt Charts lays out a series' every point for each change of either.
    void clearChanging(const TraceStore& traces);
    void setPlotColour(const QColor& plot) { plot_ = plot; }
    // The legend's text and what it stands on, which a dimmed entry is blended towards.
    void setLegendColours(const QColor& text, const QColor& background);
    // The entries after the traces', for the next show.
    void setLegendExtras(std::vector<LegendEntry> extras) { extras_ = std::move(extras); }
    // Called for a click on a shown legend entry.
    void setOnClick(std::function<void(const LegendClick&)> onClick)
    {
        onClick_ = std::move(onClick);
    }

  private:
    // A series and what it shows: the points as given, before their
    // logarithms, none when it is empty, so that a chart drawn again from the
    // same sweep, under new handles, replaces no series; and the trace `handle`
    // or the band `band` that a click on its legend entry is for. A series
    // that is only a legend entry has no points and stands for a hidden trace
    // or, with handle 0, for a band.
    struct Slot
    {
        QLineSeries* series = nullptr;
        std::vector<double> x, y;
        int handle = 0;
        int band = 0;
        QColor colour;
        QString name;
        QColor labelColour;
        bool inLegend = false;
    };

    Slot& slot(std::size_t index);
    void setInLegend(Slot& s, bool shown);
    // A series with no points whose legend entry reads `name` in `colour`.
    void showEntry(Slot& s, int handle, int band, const QColor& colour, const QString& name,
                   bool on);
    void clearPoints(Slot& s);
    void setLine(Slot& s, const QColor& colour);
    void setName(Slot& s, const QString& name, bool on);
    void clicked(std::size_t index) const;

    QChart& chart_;
    QAbstractAxis& x_;
    QAbstractAxis& y_;
    ChangeCount& changes_;
    std::vector<Slot> slots_; // in the chart's series order, which the legend follows
    QColor plot_ = Qt::white;
    QColor text_ = Qt::black;
    QColor legendBackground_ = Qt::white;
    bool changed_ = false;        // anything drawn or named, during one show
    bool pictureChanged_ = false; // anything drawn under the legend, during one show
    std::vector<LegendEntry> extras_;
    std::function<void(const LegendClick&)> onClick_;
};
