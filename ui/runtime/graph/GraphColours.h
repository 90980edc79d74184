#pragma once

#include <Qt>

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
    // What the lines over the plot (traces, markers) stand out from: the plot,
    // or on a dark plot the bands shaded over it, which are lighter.
    QColor ground;
};

GraphColours ColoursFor(const QPalette& palette);

// Whether a plot area of this colour counts as dark: nearer black than white
// in contrast.
bool IsDarkPlot(const QColor& plot);

// A colour the program chose (a trace's) as drawn on the plot area: itself
// where it stands out from the plot by at least `ratio`, 3:1 as lines and
// symbols need; else the same hue and saturation, lightened on a dark plot and
// darkened on a light one until it does.
QColor OnPlot(const QColor& colour, const QColor& plot, double ratio = 3.0);

// A trace's colour 0xRRGGBB as it is drawn, in its line, its legend entry and
// the cursor's dot on it, over the given ground.
QColor TraceColour(int rgb, const QColor& ground);

// Band `id`'s fill, translucent over the plot: a hue of its own, so that two
// bands read apart and both show where they overlap, as strong as it must be
// to stand apart from the plot.
QColor BandFill(int id, const QColor& plot);
// The line along each of the band's ends, in its hue, standing out from the
// plot as lines must.
QColor BandEdge(int id, const QColor& plot);

// Marker `id`'s line: a colour and a pattern of its own, so that two markers
// (the resonance and the entered frequency) read apart by either alone.
QColor MarkerColour(int id, const QColor& ground);
Qt::PenStyle MarkerStyle(int id);
