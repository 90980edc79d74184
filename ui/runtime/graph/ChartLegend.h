#pragma once

#include <functional>
#include <vector>

#include <QColor>

#include "LegendEntry.h"

class LegendEntryItem;
class QChart;
class TraceStore;

// The chart's legend, between its title and the plot, in the room Qt's own
// legend keeps there with none of its entries shown: an entry for each
// labelled trace that has points to draw and for each band that can be drawn,
// in rows that wrap so that every name is shown whole, in any font and
// language. An entry for what is hidden is dimmed, still at 3:1 or more
// against the plot and the legend's background, with a thin swatch, so that
// it reads as hidden without its colour too. A click on an entry is reported.
class ChartLegend
{
  public:
    explicit ChartLegend(QChart& chart);
    ~ChartLegend();
    ChartLegend(const ChartLegend&) = delete;
    ChartLegend& operator=(const ChartLegend&) = delete;

    // The text, what the legend stands on, the plot, and what the traces are
    // drawn over, which gives them their colours.
    void setColours(const QColor& text, const QColor& background, const QColor& plot,
                    const QColor& ground);
    // The traces' entries in their order, then the bands'.
    void show(const TraceStore& traces, const std::vector<LegendEntry>& bands);
    // Lays the rows out across the chart's width and keeps the room for them
    // above the plot; after a change of entries, size or font.
    void arrange();
    // The width the widest entry takes with the room at the legend's sides:
    // the chart is never narrower.
    double widestNeed() const;
    void setOnClick(std::function<void(const LegendClick&)> onClick);

  private:
    QColor dimmed(const QColor& colour) const;

    QChart& chart_;
    std::vector<LegendEntry> entries_;
    std::vector<LegendEntryItem*> items_; // one per entry, owned by the chart
    QColor text_ = Qt::black, background_ = Qt::white, plot_ = Qt::white, ground_ = Qt::white;
    std::function<void(const LegendClick&)> onClick_;
};
