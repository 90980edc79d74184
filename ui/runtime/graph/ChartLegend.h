#pragma once

#include <functional>
#include <vector>

#include <QColor>
#include <QRectF>
#include <QString>

#include "LegendEntry.h"

class QChart;
class TraceStore;

// The chart's legend, between its title and the plot, in the room Qt's own
// legend keeps there with none of its entries shown: an entry for each
// labelled trace that has points to draw and for each band that can be drawn,
// in rows that wrap so that every name is shown whole, in any font and
// language, and the room above the plot that the rows take. An entry for what
// is hidden is dimmed, still at 3:1 or more against the plot and the legend's
// background, with a thin swatch, so that it reads as hidden without its
// colour too. A click on an entry is reported.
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

    // An entry as it is drawn, in the chart's coordinates.
    struct Drawn
    {
        LegendEntry entry;
        QRectF box;
        QColor label;  // its name's colour
        QColor swatch; // what its swatch shows: a trace's line, a band's fill; none for a
                       // hidden band, whose swatch is its edges alone
        QColor edge;   // the swatch's line or a band's edges
    };
    std::vector<Drawn> drawn() const;

    class Item;

  private:
    QColor dimmed(const QColor& colour) const;
    QColor labelColour(const LegendEntry& entry) const { return entry.on ? text_ : dimmed(text_); }
    QColor swatchColour(const LegendEntry& entry) const;
    QColor swatchFill(const LegendEntry& entry) const;

    QChart& chart_;
    Item* item_; // owned by the chart
    std::vector<LegendEntry> entries_;
    std::vector<QRectF> boxes_; // the entries', in the item's coordinates
    QColor text_ = Qt::black, background_ = Qt::white, plot_ = Qt::white, ground_ = Qt::white;
    std::function<void(const LegendClick&)> onClick_;
};
