#include "SeriesPool.h"

#include <cmath>
#include <memory>
#include <span>

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>

#include "GraphColours.h"
#include "TracePoints.h"

namespace {

constexpr double kTraceWidth = 1.5;
constexpr std::size_t kSpareSeries = 4;

QPen TracePen(const QColor& colour)
{
    QPen pen(colour, kTraceWidth);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

SeriesPool::SeriesPool(QChart& chart, QAbstractAxis& x, QAbstractAxis& y)
    : chart_(chart), x_(x), y_(y)
{
}

bool SeriesPool::show(const TraceStore& store)
{
    bool changed = false;
    std::size_t used = 0;
    for (const Trace& trace : store.traces()) {
        const auto runs = DrawableRuns(trace);
        const QColor colour = OnPlot(QColor::fromRgb(static_cast<QRgb>(trace.colour)), plot_);
        for (std::size_t r = 0; r < runs.size(); ++r) {
            Slot& s = slot(used++);
            const std::size_t n = runs[r].end - runs[r].begin;
            const std::span<const double> x(trace.x.data() + runs[r].begin, n);
            const std::span<const double> y(trace.y.data() + runs[r].begin, n);
            if (!SameBits(x, s.x) || !SameBits(y, s.y)) {
                QList<QPointF> points;
                points.reserve(static_cast<qsizetype>(n));
                for (std::size_t i = 0; i < n; ++i) {
                    points.append(QPointF(std::log10(x[i]), std::log10(y[i])));
                }
                s.series->replace(points);
                s.x.assign(x.begin(), x.end());
                s.y.assign(y.begin(), y.end());
                changed = true;
            }
            if (s.colour != colour) {
                s.series->setPen(TracePen(colour));
                s.colour = colour;
                changed = true;
            }
            const bool inLegend = r == 0 && !trace.label.isEmpty();
            if (inLegend && s.name != trace.label) {
                s.series->setName(trace.label);
                s.name = trace.label;
                changed = true;
            }
            setInLegend(s, inLegend);
        }
    }
    for (std::size_t k = used; k < slots_.size(); ++k) {
        Slot& s = slots_[k];
        if (!s.x.empty()) {
            s.series->clear();
            s.x.clear();
            s.y.clear();
            changed = true;
        }
        setInLegend(s, false);
    }
    while (slots_.size() > used + kSpareSeries) {
        std::unique_ptr<QLineSeries> detached(slots_.back().series);
        chart_.removeSeries(detached.get());
        slots_.pop_back();
    }
    return changed;
}

SeriesPool::Slot& SeriesPool::slot(std::size_t index)
{
    if (index == slots_.size()) {
        auto* series = new QLineSeries(&chart_);
        chart_.addSeries(series);
        series->attachAxis(&x_);
        series->attachAxis(&y_);
        slots_.emplace_back().series = series;
        chart_.legend()->markers(series).value(0)->setVisible(false);
    }
    return slots_[index];
}

void SeriesPool::setInLegend(Slot& s, bool shown)
{
    if (s.inLegend != shown) {
        chart_.legend()->markers(s.series).value(0)->setVisible(shown);
        s.inLegend = shown;
    }
}
