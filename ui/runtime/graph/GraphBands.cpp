#include "GraphBands.h"

#include <algorithm>
#include <cmath>

#include <QBrush>
#include <QChart>
#include <QGraphicsRectItem>
#include <QPen>

#include "AxisFrame.h"
#include "Contrast.h"
#include "GraphColours.h"

namespace {

// Over the plot background, under the grid and the traces.
constexpr double kBandZ = 1.0;
// A band of no width (a circuit without resistance has no bandwidth) still
// shows as a line.
constexpr double kNarrowestPixels = 1.0;
// Pixels beyond a band's rectangle that drawing it may touch.
constexpr double kEdgePixels = 3.0;

// What an item and its children draw on, in the scene's coordinates.
QRectF DrawnArea(const QGraphicsItem& item)
{
    return item.mapRectToScene(item.boundingRect() | item.childrenBoundingRect());
}

// Each band its own hue, so that where two overlap both show; fainter on a
// dark plot, whose traces are lightened only as far as they must be to stand
// out from it and would fade on a brighter tint.
const QColor kBandHues[] = {QColor(0xF0, 0xA0, 0x00), QColor(0x00, 0xA0, 0xB0),
                            QColor(0x90, 0x90, 0x90), QColor(0xC0, 0x60, 0xC0)};
constexpr double kLightShare = 0.22;
constexpr double kDarkShare = 0.1;

QColor Hue(int id)
{
    return kBandHues[static_cast<std::size_t>(id - 1) % std::size(kBandHues)];
}

} // namespace

GraphBands::GraphBands(QChart& chart, ChangeCount& changes) : chart_(chart), changes_(changes) {}

bool GraphBands::set(int id, double lo, double hi, const QString& name)
{
    if (id < 1 || id > kMaxId) {
        return false;
    }
    Band& b = bands_[id];
    if (!b.rect) {
        b.rect = new QGraphicsRectItem(&chart_);
        b.rect->setPen(Qt::NoPen);
        b.rect->setBrush(fill(id));
        b.rect->setZValue(kBandZ);
        b.rect->hide();
    }
    b.lo = lo;
    b.hi = hi;
    b.name = name;
    return true;
}

bool GraphBands::setNote(int id, const QString& note)
{
    const auto it = bands_.find(id);
    if (it == bands_.end()) {
        return false;
    }
    it->second.note = note;
    return true;
}

bool GraphBands::setShown(int id, bool shown)
{
    const auto it = bands_.find(id);
    if (it == bands_.end()) {
        return false;
    }
    it->second.shown = shown;
    return true;
}

bool GraphBands::shown(int id) const
{
    const auto it = bands_.find(id);
    return it != bands_.end() && it->second.shown;
}

void GraphBands::toggleAll()
{
    const bool any =
        std::any_of(bands_.begin(), bands_.end(), [](const auto& b) { return b.second.shown; });
    for (auto& [id, b] : bands_) {
        b.shown = !any;
    }
}

std::vector<BandSpan> GraphBands::drawable(const PositiveExtent& data) const
{
    std::vector<BandSpan> spans;
    if (data.empty()) {
        return spans;
    }
    for (const auto& [id, b] : bands_) {
        if (std::isfinite(b.lo) && std::isfinite(b.hi) && b.lo <= b.hi && b.hi >= data.lo &&
            b.lo <= data.hi) {
            spans.push_back(
                {id, b.name, b.lo, b.hi, std::max(b.lo, data.lo), std::min(b.hi, data.hi)});
        }
    }
    return spans;
}

std::vector<BandSpan> GraphBands::shownSpans(const PositiveExtent& data) const
{
    std::vector<BandSpan> spans = drawable(data);
    std::erase_if(spans, [this](const BandSpan& s) { return !shown(s.id); });
    return spans;
}

std::vector<QString> GraphBands::shownNotes(const PositiveExtent& data) const
{
    const std::vector<BandSpan> spans = drawable(data);
    std::vector<QString> notes;
    for (const auto& [id, b] : bands_) {
        const bool drawn = std::any_of(spans.begin(), spans.end(),
                                       [id = id](const BandSpan& s) { return s.id == id; });
        if (b.shown && !drawn && !b.note.isEmpty()) {
            notes.push_back(b.note);
        }
    }
    return notes;
}

std::vector<LegendEntry> GraphBands::legendEntries(const PositiveExtent& data) const
{
    std::vector<LegendEntry> entries;
    for (const BandSpan& s : drawable(data)) {
        entries.push_back(
            {s.id, s.name, Blend(plot_, fill(s.id), fill(s.id).alphaF()), shown(s.id)});
    }
    return entries;
}

void GraphBands::draw(const AxisFrame& axes, const PositiveExtent& data)
{
    const QRectF area = chart_.plotArea();
    std::map<int, QRectF> drawn;
    if (area.width() > 0) {
        for (const BandSpan& s : shownSpans(data)) {
            const double left = std::max(axes.chartX(std::log10(s.drawnLo)), area.left());
            const double right = std::min(axes.chartX(std::log10(s.drawnHi)), area.right());
            if (right < area.left() || left > area.right()) {
                continue; // outside the view
            }
            const double width = std::max(right - left, kNarrowestPixels);
            drawn[s.id] =
                QRectF(std::min(left, area.right() - width), area.top(), width, area.height());
        }
    }
    bool changed = false;
    QRectF where; // what the bands drew before and draw now, where they changed
    for (auto& [id, b] : bands_) {
        const auto it = drawn.find(id);
        const bool shown = it != drawn.end();
        if (shown != b.rect->isVisible() || (shown && it->second != b.rect->rect())) {
            changed = true;
            if (b.rect->isVisible()) {
                where |= DrawnArea(*b.rect);
            }
            b.rect->setVisible(shown);
            if (shown) {
                b.rect->setRect(it->second);
                where |= DrawnArea(*b.rect);
            }
        }
    }
    if (changed) {
        // Wider by a few pixels, for what is drawn at the bands' edges.
        changes_.bumpWithin(where.adjusted(-kEdgePixels, -kEdgePixels, kEdgePixels, kEdgePixels));
    }
}

void GraphBands::setColours(const QColor& plot)
{
    plot_ = plot;
    changes_.bump();
    for (auto& [id, b] : bands_) {
        b.rect->setBrush(fill(id));
    }
}

QColor GraphBands::fill(int id) const
{
    QColor colour = Hue(id);
    colour.setAlphaF(IsDarkPlot(plot_) ? kDarkShare : kLightShare);
    return colour;
}
