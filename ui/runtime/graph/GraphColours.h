#pragma once

#include <QColor>

class QPalette;

// The chart's colours from the application palette, so that it turns dark with
// a dark desktop.
struct GraphColours
{
    QColor background; // around the plot, where the labels are
    QColor plot;       // inside the plot area
    QColor text;       // labels, titles, legend, marker names
    QColor axis;
    QColor grid;
    QColor minorGrid;
    QColor cursor;
    QColor marker;
};

GraphColours ColoursFor(const QPalette& palette);

// Whether a plot area of this colour counts as dark: nearer black than white
// in contrast.
bool IsDarkPlot(const QColor& plot);

// A colour the program chose (a trace's) as drawn on the plot area: itself on
// a light plot; on a dark one the same hue and saturation, lightened until it
// stands out from the plot by at least `ratio`, 3:1 as lines and symbols need.
QColor OnPlot(const QColor& colour, const QColor& plot, double ratio = 3.0);
