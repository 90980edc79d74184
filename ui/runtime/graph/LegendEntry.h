#pragma once

#include <QColor>
#include <QString>

// A legend entry that stands for something other than a trace's line (a shaded
// band), drawn as a swatch of its colour; `on` is false while what it stands
// for is hidden, and the entry is then dimmed.
struct LegendEntry
{
    int band = 0;
    QString name;
    QColor colour;
    bool on = false;
};

// What a click on a legend entry was on: a trace by its handle, or a band by
// its identifier; the other is 0.
struct LegendClick
{
    int trace = 0;
    int band = 0;
};
