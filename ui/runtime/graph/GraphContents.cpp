#include "GraphContents.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QValueAxis>

namespace {

constexpr double kNoteZ = 1000;
// What a cursor move may change stands from the markers' height up; the rest
// of the chart is painted from a picture.
constexpr double kOverPictureZ = 900;

// The chart as the graph draws it, readied before any part is put on it.
QChart& Readied(QChart& chart)
{
    chart.setBackgroundRoundness(0);
    chart.setDropShadowEnabled(false);
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setPlotAreaBackgroundVisible(true);
    return chart;
}

QGraphicsSimpleTextItem* MakeNote(QChart& chart)
{
    auto* note = new QGraphicsSimpleTextItem(&chart);
    note->setZValue(kNoteZ);
    note->hide();
    return note;
}

} // namespace

GraphContents::GraphContents(QChartView& view, const AxisText& x, const AxisText& y, double yMargin,
                             bool free, const std::vector<QPointer<QWidget>>& cursorReadouts,
                             ChangeCount& changes)
    : QObject(&view), chart(Readied(*view.chart())), axes(chart, x, y, changes),
      series(chart, *axes.xAxis(), *axes.yAxis(), changes), legend(chart), markers(chart),
      bands(chart, changes), cursor(chart), note(MakeNote(chart)), stale(cursorReadouts, chart),
      picture(view, chart, kOverPictureZ, changes), zoom(axes, traces, yMargin, free)
{
}

GraphContents::~GraphContents() = default;
