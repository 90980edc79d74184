#pragma once

#include <QColor>
#include <QString>

// An entry of the chart's legend: a trace by its handle or a band by its
// identifier (the other is 0), its name, and what its swatch shows: a trace's
// line colour, or a band's fill as drawn over the plot with the colour of its
// edges. `on` is false while what it stands for is hidden; the entry is then
// dimmed.
struct LegendEntry
{
    int trace = 0;
    int band = 0;
    QString name;
    QColor colour;
    QColor edge; // a band's; invalid for a trace
    bool on = false;

    bool operator==(const LegendEntry&) const = default;
};

// What a click on a legend entry was on: a trace by its handle, or a band by
// its identifier; the other is 0.
struct LegendClick
{
    int trace = 0;
    int band = 0;
};
