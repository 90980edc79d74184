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

SeriesPool::SeriesPool(QChart& chart, QAbstractAxis& x, QAbstractAxis& y, ChangeCount& changes)
    : chart_(chart), x_(x), y_(y), changes_(changes)
{
}

void SeriesPool::clearChanging(const TraceStore& store)
{
    std::size_t used = 0, usedSide = 0;
    for (const Trace& trace : store.traces()) {
        if (!trace.shown || (trace.side && !side_)) {
            continue;
        }
        std::vector<Slot>& pool = trace.side ? sideSlots_ : slots_;
        std::size_t& next = trace.side ? usedSide : used;
        for (const Run& run : DrawableRuns(trace)) {
            if (next >= pool.size()) {
                break;
            }
            Slot& s = pool[next++];
            const std::size_t n = run.end - run.begin;
            if (!s.x.empty() && (!SameBits({trace.x.data() + run.begin, n}, s.x) ||
                                 !SameBits({trace.y.data() + run.begin, n}, s.y))) {
                s.series->clear();
                s.x.clear();
                s.y.clear();
            }
        }
    }
}

void SeriesPool::clearAll()
{
    for (std::vector<Slot>* pool : {&slots_, &sideSlots_}) {
        for (Slot& s : *pool) {
            if (!s.x.empty()) {
                s.series->clear();
                s.x.clear();
                s.y.clear();
            }
        }
    }
}

bool SeriesPool::show(const TraceStore& store)
{
    changed_ = false;
    std::size_t used = 0, usedSide = 0;
    for (const Trace& trace : store.traces()) {
        if (!trace.shown || (trace.side && !side_)) {
            continue;
        }
        const QColor colour = TraceColour(trace.colour, ground_);
        const auto runs = DrawableRuns(trace);
        for (std::size_t r = 0; r < runs.size(); ++r) {
            Slot& s = trace.side ? slot(sideSlots_, usedSide++, *side_) : slot(slots_, used++, y_);
            const std::size_t n = runs[r].end - runs[r].begin;
            const std::span<const double> x(trace.x.data() + runs[r].begin, n);
            const std::span<const double> y(trace.y.data() + runs[r].begin, n);
            if (!SameBits(x, s.x) || !SameBits(y, s.y)) {
                QList<QPointF> points;
                points.reserve(static_cast<qsizetype>(n));
                for (std::size_t i = 0; i < n; ++i) {
                    points.append(QPointF(std::log10(x[i]), trace.side ? y[i] : std::log10(y[i])));
                }
                s.series->replace(points);
                s.x.assign(x.begin(), x.end());
                s.y.assign(y.begin(), y.end());
                changed_ = true;
            }
            setLine(s, colour);
        }
    }
    trim(slots_, used);
    trim(sideSlots_, usedSide);
    // A trace runs across the whole plot: comparing a picture of it with the
    // one before costs more, on a large window, than repainting all of it.
    if (changed_) {
        changes_.bumpAll();
    }
    return changed_;
}

void SeriesPool::trim(std::vector<Slot>& pool, std::size_t used)
{
    for (std::size_t k = used; k < pool.size(); ++k) {
        clearPoints(pool[k]);
    }
    while (pool.size() > used + kSpareSeries) {
        std::unique_ptr<QLineSeries> detached(pool.back().series);
        chart_.removeSeries(detached.get());
        pool.pop_back();
    }
}

SeriesPool::Slot& SeriesPool::slot(std::vector<Slot>& pool, std::size_t index, QAbstractAxis& y)
{
    if (index == pool.size()) {
        auto* series = new QLineSeries(&chart_);
        chart_.addSeries(series);
        series->attachAxis(&x_);
        series->attachAxis(&y);
        pool.emplace_back().series = series;
        // The legend drawn is the graph's own, which wraps its rows where Qt's
        // would cut names short; Qt's keeps only the room for it.
        chart_.legend()->markers(series).value(0)->setVisible(false);
    }
    return pool[index];
}

void SeriesPool::clearPoints(Slot& s)
{
    if (!s.x.empty()) {
        s.series->clear();
        s.x.clear();
        s.y.clear();
        changed_ = true;
    }
}

void SeriesPool::setLine(Slot& s, const QColor& colour)
{
    if (s.colour != colour) {
        s.series->setPen(TracePen(colour));
        s.colour = colour;
        changed_ = true;
    }
}
