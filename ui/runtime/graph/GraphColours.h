#pragma once

#include <QColor>

class QPalette;

// The chart's colours from the application palette, so that it turns dark with
// a dark desktop; trace colours are the program's and never change.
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
