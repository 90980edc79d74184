#include "ChartLegend.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>

#include "Contrast.h"
#include "GraphColours.h"
#include "LegendEntryItem.h"
#include "LegendRows.h"
#include "TraceStore.h"

namespace {

// Over the plot's picture, as the cursor and the markers are: its entries
// take their own clicks there.
constexpr double kLegendZ = 900;
// In ems of the chart's font: between entries, between rows, at the legend's
// sides, above the rows and below them, clear of the plot's top label.
constexpr double kEntryGap = 1.2;
constexpr double kRowGap = 0.2;
constexpr double kSide = 0.5;
constexpr double kRowsTop = 0.25;
constexpr double kRowsBottom = 0.6;
// How much of its colour a dimmed entry keeps at least, and the contrast it
// never falls below.
constexpr double kDimmedShare = 0.4;
constexpr double kDimmedContrast = 3.0;
constexpr double kShareStep = 0.01;

} // namespace

ChartLegend::ChartLegend(QChart& chart) : chart_(chart)
{
    chart.legend()->setVisible(true);
    chart.legend()->setAlignment(Qt::AlignTop);
    chart.legend()->setMinimumHeight(0);
    chart.legend()->setMaximumHeight(0);
}

ChartLegend::~ChartLegend()
{
    for (LegendEntryItem* item : items_) {
        delete item;
    }
}

void ChartLegend::setColours(const QColor& text, const QColor& background, const QColor& plot,
                             const QColor& ground)
{
    text_ = text;
    background_ = background;
    plot_ = plot;
    ground_ = ground;
}

void ChartLegend::show(const TraceStore& traces, const std::vector<LegendEntry>& bands)
{
    entries_.clear();
    for (const Trace& trace : traces.traces()) {
        if (!trace.label.isEmpty() && trace.drawablePoints > 0) {
            entries_.push_back({trace.handle, 0, trace.label, TraceColour(trace.colour, ground_),
                                QColor(), trace.shown});
        }
    }
    entries_.insert(entries_.end(), bands.begin(), bands.end());
    arrange();
}

void ChartLegend::arrange()
{
    const QFont font = chart_.font();
    const double em = QFontMetricsF(font).height();
    std::vector<QSizeF> sizes;
    for (const LegendEntry& e : entries_) {
        sizes.emplace_back(LegendEntryWidth(e.name, font), em);
    }
    const double width = chart_.size().width() - 2 * kSide * em;
    const std::vector<QRectF> boxes = LegendRows(sizes, width, kEntryGap * em, kRowGap * em);

    // Qt's legend, whose own entries stay hidden, keeps the room for the rows
    // between the title and the plot, where the chart's layout puts a legend.
    QLegend& room = *chart_.legend();
    const double height =
        entries_.empty() ? 0 : std::ceil(RowsHeight(boxes) + (kRowsTop + kRowsBottom) * em);
    if (room.minimumHeight() != height) {
        room.setMinimumHeight(height);
        room.setMaximumHeight(height);
        // The chart lays its legend out with the rest, not on its own.
        chart_.layout()->invalidate();
    }

    while (items_.size() > entries_.size()) {
        delete items_.back();
        items_.pop_back();
    }
    while (items_.size() < entries_.size()) {
        auto* item = new LegendEntryItem(&chart_, [this](const LegendClick& click) {
            if (onClick_) {
                onClick_(click);
            }
        });
        item->setZValue(kLegendZ);
        items_.push_back(item);
    }
    const QPointF origin(kSide * em, room.geometry().top() + kRowsTop * em);
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        const LegendEntry& e = entries_[k];
        // A line drawn to stand out from the plot, on the legend's own background.
        const QColor line = OnPlot(e.band != 0 ? e.edge : e.colour, background_);
        LegendEntryItem::Look look;
        look.label = e.on ? text_ : dimmed(text_);
        look.edge = e.on ? line : dimmed(line);
        look.swatch = e.band == 0 ? look.edge : e.on ? e.colour : QColor();
        items_[k]->set(e, look, font, boxes[k].size());
        // On whole pixels, so that the swatches are crisp.
        const QPointF at = origin + boxes[k].topLeft();
        items_[k]->setPos(std::round(at.x()), std::round(at.y()));
    }
}

double ChartLegend::widestNeed() const
{
    const QFont font = chart_.font();
    double widest = 0;
    for (const LegendEntry& e : entries_) {
        widest = std::max(widest, LegendEntryWidth(e.name, font));
    }
    return widest + 2 * kSide * QFontMetricsF(font).height();
}

void ChartLegend::setOnClick(std::function<void(const LegendClick&)> onClick)
{
    onClick_ = std::move(onClick);
}

QColor ChartLegend::dimmed(const QColor& colour) const
{
    double share = kDimmedShare;
    QColor out = Blend(background_, colour, share);
    while (share < 1 &&
           std::min(ContrastRatio(out, background_), ContrastRatio(out, plot_)) < kDimmedContrast) {
        share = std::min(1.0, share + kShareStep);
        out = Blend(background_, colour, share);
    }
    return out;
}
