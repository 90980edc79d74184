#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QColor>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "LogAxisRange.h"
#include "TraceStore.h"

class GraphControl;
class GraphContents;

// What tests and benchmarks read of a graph beyond what the program can ask of
// it: its traces as given, the cursor and what is drawn of it, the axes, the
// markers and the note. It reads the graph's parts where Qt's object tree
// holds them, and what is drawn from the chart's scene.
class GraphInspector
{
  public:
    explicit GraphInspector(const GraphControl* graph) : graph_(*graph) {}

    // Whether the axes, series, cursor and markers exist yet: they wait for the
    // graph to be shown or given something to draw.
    bool partsBuilt() const;
    int traceCount() const;
    // Those of them drawn now: an optional trace is kept, hidden, until toggled on.
    int shownTraceCount() const;
    bool traceShown(int handle) const;
    QString traceLabel(int handle) const;
    // Empty when there is no such trace.
    std::vector<double> traceX(int handle) const;
    std::vector<double> traceY(int handle) const;
    // The point the cursor is at, or -1 before anything was plotted.
    int cursorPosition() const;
    bool cursorLineShown() const;
    int cursorMarkersShown() const;
    // The note shown instead of lines, or of a band not drawn, as one text however many
    // lines it is drawn on; empty when there is none.
    QString note() const;
    QRectF noteRect() const; // in the chart's coordinates; empty while no note is shown
    // The hint that the cursor read-outs are the previous chart's, empty when not shown.
    QString staleHint() const;
    QRectF staleHintRect() const; // in the chart's coordinates

    // The axes' whole spans and views, in decades.
    LogSpan wholeX() const;
    LogSpan wholeY() const;
    LogSpan viewX() const;
    LogSpan viewY() const;
    QStringList xLabels() const;
    QStringList yLabels() const;
    int gridLines(bool minor) const;
    // Where Qt Charts draws the value (x, y), in the chart's coordinates.
    QPointF chartPosition(double x, double y) const;
    QString markerText(int marker) const;
    // A band's rectangle in the chart's coordinates, empty while it is not
    // drawn, and its fill.
    QRectF bandRect(int band) const;
    QColor bandFill(int band) const;
    // The lines along a band's ends where they are drawn, and their colour.
    std::vector<QLineF> bandEdges(int band) const;
    QColor bandEdgeColour(int band) const;
    // The pen of a marker's line.
    QPen markerPen(int marker) const;
    // The legend's entries in their order, and where each is, in the chart's
    // coordinates.
    QStringList legendLabels() const;
    std::vector<QRectF> legendEntryRects() const;
    // Where the legend's entry reading `label` is, in the chart's coordinates;
    // empty when the legend shows none.
    QRectF legendEntryRect(const QString& label) const;
    // The colour of that entry's label, of what its swatch shows (a trace's
    // line, a band's fill, none for a hidden band) and of its line or edges.
    QColor legendLabelColour(const QString& label) const;
    QColor legendSwatchColour(const QString& label) const;
    QColor legendEdgeColour(const QString& label) const;

    // Every text we draw on the chart with its colour, and the colours under it.
    std::vector<std::pair<QString, QColor>> texts() const;
    QColor background() const;
    QColor plotBackground() const;
    // The colours of what is drawn over the plot: each trace's line as drawn,
    // the cursor's line and its dots' rings, the markers' lines.
    std::vector<QColor> drawnTraceColours() const;
    QColor cursorLineColour() const;
    std::vector<QColor> cursorDotColours() const;
    std::vector<std::pair<QColor, QPointF>> cursorDots() const;
    // The side axis's labels from the bottom up, with the chart y of each
    // one's middle, and its title, while it is shown.
    std::vector<std::pair<QString, double>> sideLabels() const;
    QString sideTitle() const;
    QColor markerLineColour() const;
    // The boxes of the shown markers' names and the stale hint, with their
    // fill; the x of every shown marker line and of the cursor's line.
    std::vector<std::pair<QRectF, QColor>> labelBoxes() const;
    std::vector<double> markerLineXs() const;
    std::optional<double> cursorLineX() const;

  private:
    // The graph's parts, which it makes when first needed; null until then.
    const GraphContents* contents() const;
    const Trace* trace(int handle) const;

    const GraphControl& graph_;
};
