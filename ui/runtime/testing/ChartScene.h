#pragma once

#include <utility>
#include <vector>

#include <QColor>
#include <QLineF>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>

class GridLines;
class QChart;

// What a graph's chart holds in its scene, read through Qt's item tree as a
// person reads it off the screen: the axes' labels and grid, the cursor's line
// and dots, the markers' lines, the bands, and every text drawn.

// The labels along the x axis from left to right, or along the y axis from
// bottom to top, without the axis titles.
QStringList AxisLabels(const QChart& chart, Qt::Orientation axis);
// The labels right of the plot, upright, from the bottom up, each with the
// chart y of its middle; and the title turned along that side, empty without one.
std::vector<std::pair<QString, double>> SideAxisLabels(const QChart& chart);
QString SideAxisTitle(const QChart& chart);
// The minor or the major grid lines drawn; the minor grid lies under the major.
int GridLineCount(const QChart& chart, bool minor);
int LinesIn(const GridLines& grid);

// The cursor's line, drawn solid; its colour, shown or not.
QColor CursorLineColour(const QChart& chart);
// The ring colour of each of the cursor's dots shown, in trace order.
std::vector<QColor> CursorDotColours(const QChart& chart);
// The cursor's dots shown, each its ring's colour and its centre on the chart.
std::vector<std::pair<QColor, QPointF>> CursorDots(const QChart& chart);
// The colour of the markers' dashed lines; invalid while there is no marker.
QColor MarkerLineColour(const QChart& chart);

// The rectangle, in the chart's coordinates, of the shaded span drawn in
// exactly this fill; empty when none is.
QRectF ShadedRect(const QChart& chart, const QColor& fill);

// The legend's entries, row by row and left to right, each with its box in
// the chart's coordinates, its name's colour, what its swatch shows (a
// trace's line, a band's fill, none for a hidden band) and its swatch's line
// or edges.
struct LegendShown
{
    QString name;
    QRectF box;
    QColor label, swatch, edge;
};
std::vector<LegendShown> LegendEntries(const QChart& chart);

// The solid straight lines drawn in exactly this colour (a band's edges),
// from left to right.
std::vector<QLineF> SolidLines(const QChart& chart, const QColor& colour);
// The pen of the dashed or dotted line drawn at x, the default pen when none is.
QPen BrokenLinePenAt(const QChart& chart, double x);

// Every text shown over the chart, on one line, with its colour: the axes'
// labels and titles, the markers' names, the note and the hints, and the title.
std::vector<std::pair<QString, QColor>> ShownTexts(const QChart& chart);
