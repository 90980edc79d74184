#pragma once

#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>

#include "AxisFrame.h"
#include "ChangeCount.h"
#include "ChartLegend.h"
#include "GraphBands.h"
#include "GraphCursor.h"
#include "GraphMarkers.h"
#include "GraphZoom.h"
#include "PlotPicture.h"
#include "SeriesPool.h"
#include "StaleReadouts.h"
#include "TraceCoverCache.h"
#include "TraceStore.h"

class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QWidget;

// A graph's traces and what its chart is drawn with: the axes, series, legend,
// zoom, cursor, markers, bands, note, stale read-outs' hint and the plot's picture.
// The graph makes them when it is first shown or given something to draw, so
// a panel loaded hidden costs little until then; they are its child in Qt's
// object tree, so that what reads a graph from outside finds them there.
class GraphContents : public QObject
{
  public:
    // The view and its chart, the graph's read-outs and its count of the
    // changes to the plot's picture outlive the parts. A free graph's view may
    // leave its traces (GraphZoom).
    GraphContents(QChartView& view, const AxisText& x, const AxisText& y, double yMargin, bool free,
                  const std::vector<QPointer<QWidget>>& cursorReadouts, ChangeCount& changes);
    ~GraphContents() override;

    QChart& chart;
    TraceStore traces;
    AxisFrame axes;
    SeriesPool series;
    ChartLegend legend;
    GraphMarkers markers;
    GraphBands bands;
    GraphCursor cursor;
    // Why nothing is drawn, over the plot, while that is so; owned by the chart.
    QGraphicsSimpleTextItem* note;
    QString noteText; // what the note says, before it is broken onto lines
    StaleReadouts stale;
    TraceCoverCache traceCover; // where the traces run, for the labels' places
    PlotPicture picture;
    GraphZoom zoom;
};
