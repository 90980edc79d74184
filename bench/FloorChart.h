#pragma once

#include <QChartView>

class QLineSeries;
class QLogValueAxis;

// The least Qt Charts needs to show the picture the program's graph shows: two
// line series on two logarithmic axes, drawn with the same look (antialiased,
// thin cosmetic pens, a legend on top, minor ticks without minor grid lines).
class FloorChart : public QChartView
{
  public:
    FloorChart();

    // Replaces both series' points with y1 and y2 against x and fits the axes to them.
    void setData(const double* x, const double* y1, const double* y2, int count);

    QLogValueAxis& xAxis() { return *xAxis_; }
    QLogValueAxis& yAxis() { return *yAxis_; }

  private:
    QLineSeries* first_ = nullptr;
    QLineSeries* second_ = nullptr;
    QLogValueAxis* xAxis_ = nullptr;
    QLogValueAxis* yAxis_ = nullptr;
};
