#include "FloorChart.h"

#include <algorithm>

#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>

namespace {

constexpr double kPenWidth = 1.5;
constexpr double kYPadding = 1.25;

QLineSeries* AddSeries(QChart& chart, const QString& name, QColor colour, QLogValueAxis& x,
                       QLogValueAxis& y)
{
    auto* series = new QLineSeries(&chart);
    series->setName(name);
    QPen pen(colour, kPenWidth);
    pen.setCosmetic(true);
    series->setPen(pen);
    chart.addSeries(series);
    series->attachAxis(&x);
    series->attachAxis(&y);
    return series;
}

QList<QPointF> Points(const double* x, const double* y, int count)
{
    QList<QPointF> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        points.append(QPointF(x[i], y[i]));
    }
    return points;
}

} // namespace

FloorChart::FloorChart()
{
    setRenderHint(QPainter::Antialiasing);
    QChart* chart = this->chart();
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->setAlignment(Qt::AlignTop);

    xAxis_ = new QLogValueAxis(chart);
    yAxis_ = new QLogValueAxis(chart);
    xAxis_->setTitleText(QStringLiteral("Frequency (Hz)"));
    yAxis_->setTitleText(QStringLiteral("Reactance (Ω)"));
    for (QLogValueAxis* axis : {xAxis_, yAxis_}) {
        axis->setLabelFormat(QStringLiteral("%g"));
        axis->setMinorTickCount(8);
        axis->setMinorGridLineVisible(false);
    }
    chart->addAxis(xAxis_, Qt::AlignBottom);
    chart->addAxis(yAxis_, Qt::AlignLeft);
    first_ = AddSeries(*chart, QStringLiteral("Inductive"), Qt::red, *xAxis_, *yAxis_);
    second_ = AddSeries(*chart, QStringLiteral("Capacitive"), Qt::blue, *xAxis_, *yAxis_);
}

void FloorChart::setData(const double* x, const double* y1, const double* y2, int count)
{
    if (count < 1) {
        return;
    }
    const auto [xLo, xHi] = std::minmax_element(x, x + count);
    const auto [lo1, hi1] = std::minmax_element(y1, y1 + count);
    const auto [lo2, hi2] = std::minmax_element(y2, y2 + count);
    // Ranges before points, as the program's graph sets them: the axes must
    // not take their range from the data.
    xAxis_->setRange(*xLo, *xHi);
    yAxis_->setRange(std::min(*lo1, *lo2) / kYPadding, std::max(*hi1, *hi2) * kYPadding);
    first_->replace(Points(x, y1, count));
    second_->replace(Points(x, y2, count));
}
