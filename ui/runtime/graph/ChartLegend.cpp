#include "ChartLegend.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGraphicsSceneMouseEvent>
#include <QLegend>
#include <QPainter>

#include "Contrast.h"
#include "GraphColours.h"
#include "LegendRows.h"
#include "TraceStore.h"

namespace {

// Over the plot's picture, as the cursor and the markers are: it takes its
// own clicks there.
constexpr double kLegendZ = 900;
// In ems of the chart's font: a swatch's size, the room beside it, between
// entries, between rows, at the legend's sides and under the title.
constexpr double kSwatchWidth = 1.4;
constexpr double kSwatchHeight = 0.7;
constexpr double kSwatchGap = 0.4;
constexpr double kEntryGap = 1.2;
constexpr double kRowGap = 0.2;
constexpr double kSide = 0.5;
constexpr double kRowPadding = 0.25; // above the rows
constexpr double kRowsBottom = 0.6;  // below them, clear of the plot's top label
constexpr double kLineOn = 3;        // pixels: a trace's swatch while it is shown
constexpr double kLineOff = 1;       // and while it is hidden
// How much of its colour a dimmed entry keeps at least, and the contrast it
// never falls below.
constexpr double kDimmedShare = 0.4;
constexpr double kDimmedContrast = 3.0;
constexpr double kShareStep = 0.01;

} // namespace

class ChartLegend::Item : public QGraphicsItem
{
  public:
    Item(ChartLegend& legend, QGraphicsItem* parent) : QGraphicsItem(parent), legend_(legend)
    {
        setAcceptedMouseButtons(Qt::LeftButton);
    }

    QRectF boundingRect() const override
    {
        QRectF all;
        for (const QRectF& box : legend_.boxes_) {
            all |= box;
        }
        return all;
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setFont(legend_.chart_.font());
        const QFontMetricsF metrics(legend_.chart_.font());
        const double em = metrics.height();
        for (std::size_t k = 0; k < legend_.entries_.size(); ++k) {
            const LegendEntry& e = legend_.entries_[k];
            const QRectF& box = legend_.boxes_[k];
            // On whole pixels, so that its lines are crisp at any scale.
            const QRectF swatch(std::round(box.left()),
                                std::round(box.center().y() - kSwatchHeight * em / 2),
                                std::round(kSwatchWidth * em), std::round(kSwatchHeight * em));
            const QColor line = legend_.swatchColour(e);
            // Pens in the chart's own pixels, on half pixels, so that the swatch
            // is as crisp at a scale of 2 or 3 as at 1.
            if (e.band != 0) {
                painter->setPen(QPen(line, 1));
                painter->setBrush(e.on ? QBrush(e.colour) : Qt::NoBrush);
                painter->drawRect(swatch.adjusted(0.5, 0.5, -0.5, -0.5));
            } else {
                QPen pen(line, e.on ? kLineOn : kLineOff);
                pen.setCapStyle(Qt::FlatCap);
                painter->setPen(pen);
                const double y = std::floor(swatch.center().y()) + 0.5;
                painter->drawLine(QLineF(swatch.left(), y, swatch.right(), y));
            }
            painter->setPen(legend_.labelColour(e));
            const QRectF text = box.adjusted((kSwatchWidth + kSwatchGap) * em, 0, 0, 0);
            painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, e.name);
        }
    }

    void prepare() { prepareGeometryChange(); }

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        pressed_ = entryAt(event->pos());
        if (pressed_ < 0) {
            event->ignore();
        }
    }

    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        const int at = entryAt(event->pos());
        if (at >= 0 && at == pressed_ && legend_.onClick_) {
            const LegendEntry& e = legend_.entries_[static_cast<std::size_t>(at)];
            legend_.onClick_(LegendClick{e.trace, e.band});
        }
        pressed_ = -1;
    }

  private:
    int entryAt(QPointF at) const
    {
        for (std::size_t k = 0; k < legend_.boxes_.size(); ++k) {
            if (legend_.boxes_[k].contains(at)) {
                return static_cast<int>(k);
            }
        }
        return -1;
    }

    ChartLegend& legend_;
    int pressed_ = -1;
};

ChartLegend::ChartLegend(QChart& chart) : chart_(chart), item_(new Item(*this, &chart))
{
    item_->setZValue(kLegendZ);
    chart.legend()->setVisible(true);
    chart.legend()->setAlignment(Qt::AlignTop);
    chart.legend()->setMinimumHeight(0);
    chart.legend()->setMaximumHeight(0);
}

ChartLegend::~ChartLegend()
{
    delete item_;
}

void ChartLegend::setColours(const QColor& text, const QColor& background, const QColor& plot,
                             const QColor& ground)
{
    text_ = text;
    background_ = background;
    plot_ = plot;
    ground_ = ground;
    item_->update();
}

void ChartLegend::show(const TraceStore& traces, const std::vector<LegendEntry>& bands)
{
    std::vector<LegendEntry> entries;
    for (const Trace& trace : traces.traces()) {
        if (!trace.label.isEmpty() && trace.drawablePoints > 0) {
            entries.push_back({trace.handle, 0, trace.label, TraceColour(trace.colour, ground_),
                               QColor(), trace.shown});
        }
    }
    entries.insert(entries.end(), bands.begin(), bands.end());
    // A chart drawn again, under new handles, looks as it did: nothing to repaint.
    auto looksAlike = [](const LegendEntry& a, const LegendEntry& b) {
        return a.name == b.name && a.colour == b.colour && a.edge == b.edge && a.on == b.on &&
               (a.band != 0) == (b.band != 0);
    };
    const bool same =
        std::equal(entries.begin(), entries.end(), entries_.begin(), entries_.end(), looksAlike);
    entries_ = std::move(entries);
    if (!same) {
        arrange();
        item_->update();
    }
}

void ChartLegend::arrange()
{
    const QFontMetricsF metrics(chart_.font());
    const double em = metrics.height();
    std::vector<QSizeF> sizes;
    for (const LegendEntry& e : entries_) {
        sizes.emplace_back(
            (kSwatchWidth + kSwatchGap) * em + std::ceil(metrics.horizontalAdvance(e.name)), em);
    }
    const double width = chart_.size().width() - 2 * kSide * em;
    std::vector<QRectF> boxes = LegendRows(sizes, width, kEntryGap * em, kRowGap * em);
    if (boxes != boxes_) {
        item_->prepare();
        boxes_ = std::move(boxes);
    }
    // Qt's legend, whose own entries stay hidden, keeps the room for the rows
    // between the title and the plot, where the chart's layout puts a legend.
    QLegend& room = *chart_.legend();
    const double height =
        entries_.empty() ? 0 : std::ceil(RowsHeight(boxes_) + (kRowPadding + kRowsBottom) * em);
    if (room.minimumHeight() != height) {
        room.setMinimumHeight(height);
        room.setMaximumHeight(height);
        // The chart lays its legend out with the rest, not on its own.
        chart_.layout()->invalidate();
    }
    item_->setPos(std::round(kSide * em), std::round(room.geometry().top() + kRowPadding * em));
}

double ChartLegend::widestNeed() const
{
    const QFontMetricsF metrics(chart_.font());
    const double em = metrics.height();
    double widest = 0;
    for (const LegendEntry& e : entries_) {
        widest = std::max(widest, (kSwatchWidth + kSwatchGap) * em +
                                      std::ceil(metrics.horizontalAdvance(e.name)));
    }
    return widest + 2 * kSide * em;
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

QColor ChartLegend::swatchColour(const LegendEntry& entry) const
{
    // A line drawn to stand out from the plot, on the legend's own background.
    const QColor line = OnPlot(entry.band != 0 ? entry.edge : entry.colour, background_);
    return entry.on ? line : dimmed(line);
}

QColor ChartLegend::swatchFill(const LegendEntry& entry) const
{
    if (entry.band == 0) {
        return swatchColour(entry);
    }
    return entry.on ? entry.colour : QColor();
}

std::vector<ChartLegend::Drawn> ChartLegend::drawn() const
{
    std::vector<Drawn> out;
    if (!item_->isVisible()) {
        return out;
    }
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        out.push_back({entries_[k], item_->mapRectToParent(boxes_[k]), labelColour(entries_[k]),
                       swatchFill(entries_[k]), swatchColour(entries_[k])});
    }
    return out;
}
