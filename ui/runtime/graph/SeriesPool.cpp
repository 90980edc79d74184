#include "SeriesPool.h"

#include <cmath>
#include <memory>
#include <span>

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>

#include "Contrast.h"
#include "GraphColours.h"
#include "TracePoints.h"

namespace {

constexpr double kTraceWidth = 1.5;
constexpr std::size_t kSpareSeries = 4;
// How much of its colour a dimmed legend entry keeps over the legend's background.
constexpr double kDimmedShare = 0.4;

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
    std::size_t used = 0;
    for (const Trace& trace : store.traces()) {
        if (!trace.shown) {
            used += trace.label.isEmpty() ? 0 : 1;
            continue;
        }
        for (const Run& run : DrawableRuns(trace)) {
            if (used >= slots_.size()) {
                return;
            }
            Slot& s = slots_[used++];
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

bool SeriesPool::show(const TraceStore& store)
{
    changed_ = false;
    pictureChanged_ = false;
    std::size_t used = 0;
    for (const Trace& trace : store.traces()) {
        const QColor colour = OnPlot(QColor::fromRgb(static_cast<QRgb>(trace.colour)), plot_);
        if (!trace.shown) {
            if (!trace.label.isEmpty()) {
                showEntry(slot(used++), trace.handle, 0, colour, trace.label, false);
            }
            continue;
        }
        const auto runs = DrawableRuns(trace);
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
                changed_ = pictureChanged_ = true;
            }
            s.handle = trace.handle;
            s.band = 0;
            setLine(s, colour);
            const bool inLegend = r == 0 && !trace.label.isEmpty();
            if (inLegend) {
                setName(s, trace.label, true);
            }
            setInLegend(s, inLegend);
        }
    }
    for (const LegendEntry& entry : extras_) {
        showEntry(slot(used++), 0, entry.band, entry.colour, entry.name, entry.on);
    }
    for (std::size_t k = used; k < slots_.size(); ++k) {
        Slot& s = slots_[k];
        clearPoints(s);
        s.handle = 0;
        s.band = 0;
        setInLegend(s, false);
    }
    while (slots_.size() > used + kSpareSeries) {
        std::unique_ptr<QLineSeries> detached(slots_.back().series);
        chart_.removeSeries(detached.get());
        slots_.pop_back();
    }
    // The legend is drawn over the plot's picture, and changes nothing in it.
    if (pictureChanged_) {
        changes_.bump();
    }
    return changed_;
}

SeriesPool::Slot& SeriesPool::slot(std::size_t index)
{
    if (index == slots_.size()) {
        auto* series = new QLineSeries(&chart_);
        chart_.addSeries(series);
        series->attachAxis(&x_);
        series->attachAxis(&y_);
        slots_.emplace_back().series = series;
        QLegendMarker* marker = chart_.legend()->markers(series).value(0);
        marker->setVisible(false);
        QObject::connect(marker, &QLegendMarker::clicked, &chart_,
                         [this, index] { clicked(index); });
    }
    return slots_[index];
}

void SeriesPool::setLegendColours(const QColor& text, const QColor& background)
{
    text_ = text;
    legendBackground_ = background;
    // The legend has just given every entry its own label colour.
    for (Slot& s : slots_) {
        s.labelColour = QColor();
    }
}

void SeriesPool::showEntry(Slot& s, int handle, int band, const QColor& colour, const QString& name,
                           bool on)
{
    clearPoints(s);
    s.handle = handle;
    s.band = band;
    // The entry's swatch takes the series' line colour.
    setLine(s, on ? colour : Blend(legendBackground_, colour, kDimmedShare));
    setName(s, name, on);
    setInLegend(s, true);
}

void SeriesPool::clearPoints(Slot& s)
{
    if (!s.x.empty()) {
        s.series->clear();
        s.x.clear();
        s.y.clear();
        changed_ = pictureChanged_ = true;
    }
}

void SeriesPool::setLine(Slot& s, const QColor& colour)
{
    if (s.colour != colour) {
        s.series->setPen(TracePen(colour));
        s.colour = colour;
        changed_ = true;
        // A series without points is only its legend entry's swatch.
        pictureChanged_ = pictureChanged_ || !s.x.empty();
    }
}

void SeriesPool::setName(Slot& s, const QString& name, bool on)
{
    if (s.name != name) {
        s.series->setName(name);
        s.name = name;
        changed_ = true;
    }
    const QColor label = on ? text_ : Blend(legendBackground_, text_, kDimmedShare);
    if (s.labelColour != label) {
        chart_.legend()->markers(s.series).value(0)->setLabelBrush(label);
        s.labelColour = label;
        changed_ = true;
    }
}

void SeriesPool::clicked(std::size_t index) const
{
    if (index >= slots_.size() || !onClick_) {
        return;
    }
    const Slot& s = slots_[index];
    if (!s.inLegend) {
        return;
    }
    onClick_(s.band != 0 ? LegendClick{0, s.band} : LegendClick{s.handle, 0});
}

void SeriesPool::setInLegend(Slot& s, bool shown)
{
    if (s.inLegend != shown) {
        chart_.legend()->markers(s.series).value(0)->setVisible(shown);
        s.inLegend = shown;
        changed_ = true;
    }
}
