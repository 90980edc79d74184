#pragma once

#include <functional>
#include <vector>

#include <QColor>
#include <QString>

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
    SeriesPool(QChart& chart, QAbstractAxis& x, QAbstractAxis& y);

    // Shows the traces as log10 of their drawable points, each in its colour
    // as drawn on a plot area of the given colour.
    void show(const TraceStore& traces);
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
    // A series and what it shows: run `run` of the trace `handle`, or nothing
    // when handle is 0. A trace's data never changes, so equal (handle, run)
    // means equal points. A series that is only a legend entry has run
    // kLegendOnly and no points; it stands for a hidden trace or, with handle
    // 0, for band `band`.
    struct Slot
    {
        QLineSeries* series = nullptr;
        int handle = 0;
        int run = -1;
        int band = 0;
        QColor colour;
        QString name;
        QColor labelColour;
        bool inLegend = false;
    };
    static constexpr int kLegendOnly = -2;

    Slot& slot(std::size_t index);
    void setInLegend(Slot& s, bool shown);
    // A series with no points whose legend entry reads `name` in `colour`.
    void showEntry(Slot& s, int handle, int band, const QColor& colour, const QString& name,
                   bool on);
    void setLine(Slot& s, const QColor& colour);
    void setName(Slot& s, const QString& name, bool on);
    void clicked(std::size_t index) const;

    QChart& chart_;
    QAbstractAxis& x_;
    QAbstractAxis& y_;
    std::vector<Slot> slots_; // in the chart's series order, which the legend follows
    QColor plot_ = Qt::white;
    QColor text_ = Qt::black;
    QColor legendBackground_ = Qt::white;
    std::vector<LegendEntry> extras_;
    std::function<void(const LegendClick&)> onClick_;
};
