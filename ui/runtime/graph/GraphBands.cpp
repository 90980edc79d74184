#include "GraphBands.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QBrush>
#include <QChart>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QPen>

#include "AxisFrame.h"
#include "Contrast.h"
#include "GraphColours.h"
#include "NumberText.h"

namespace {

// Over the plot background, under the grid and the traces; the edges over
// the grid, so that no grid line hides one.
constexpr double kBandZ = 1.0;
constexpr double kEdgeZ = 1.6;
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

QPen EdgePen(const QColor& colour)
{
    QPen pen(colour, 1.0);
    pen.setCosmetic(true);
    return pen;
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
        for (QGraphicsLineItem*& edge : b.edges) {
            edge = new QGraphicsLineItem(&chart_);
            edge->setPen(EdgePen(edgeColour(id)));
            edge->setZValue(kEdgeZ);
            edge->hide();
        }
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

bool GraphBands::setValue(int id, int part, double value, const QString& unit)
{
    const auto it = bands_.find(id);
    if (it == bands_.end() || part < 1 || part > 9) {
        return false;
    }
    it->second.values[part] = {value, unit};
    return true;
}

QString GraphBands::named(const Band& b) const
{
    QString name = b.name;
    for (const auto& [part, value] : b.values) {
        const QString text = value.second.isEmpty()
                                 ? FormatInputNumber(value.first, locale_)
                                 : FormatInputNumber(value.first, locale_) + u' ' + value.second;
        name.replace(u'%' + QString::number(part), text);
    }
    return name;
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
                {id, named(b), b.lo, b.hi, std::max(b.lo, data.lo), std::min(b.hi, data.hi)});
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
        entries.push_back({0, s.id, s.name, Blend(plot_, fill(s.id), fill(s.id).alphaF()),
                           edgeColour(s.id), shown(s.id)});
    }
    return entries;
}

void GraphBands::draw(const AxisFrame& axes, const PositiveExtent& data)
{
    const QRectF area = chart_.plotArea();
    struct Drawn
    {
        QRectF rect;
        // Where an end of the band itself is in view, its edge; none where the
        // band is cut at the data's end or the view's.
        std::optional<double> edges[2];
    };
    std::map<int, Drawn> drawn;
    if (area.width() > 0) {
        for (const BandSpan& s : shownSpans(data)) {
            const double lo = axes.chartX(std::log10(s.drawnLo));
            const double hi = axes.chartX(std::log10(s.drawnHi));
            const double left = std::max(lo, area.left());
            const double right = std::min(hi, area.right());
            if (right < area.left() || left > area.right()) {
                continue; // outside the view
            }
            const double width = std::max(right - left, kNarrowestPixels);
            Drawn d{QRectF(std::min(left, area.right() - width), area.top(), width, area.height()),
                    {}};
            if (s.drawnLo == s.lo && lo >= area.left()) {
                d.edges[0] = lo;
            }
            if (s.drawnHi == s.hi && hi <= area.right()) {
                d.edges[1] = hi;
            }
            drawn[s.id] = d;
        }
    }
    bool changed = false;
    QRectF where; // what the bands drew before and draw now, where they changed
    for (auto& [id, b] : bands_) {
        const auto it = drawn.find(id);
        const bool shown = it != drawn.end();
        if (shown != b.rect->isVisible() || (shown && it->second.rect != b.rect->rect())) {
            changed = true;
            if (b.rect->isVisible()) {
                where |= DrawnArea(*b.rect);
            }
            b.rect->setVisible(shown);
            if (shown) {
                b.rect->setRect(it->second.rect);
                where |= DrawnArea(*b.rect);
            }
        }
        for (std::size_t e = 0; e < 2; ++e) {
            QGraphicsLineItem& edge = *b.edges[e];
            const std::optional<double> x = shown ? it->second.edges[e] : std::nullopt;
            const QLineF line = x ? QLineF(*x, area.top(), *x, area.bottom()) : QLineF();
            if (edge.isVisible() != x.has_value() || (x && edge.line() != line)) {
                changed = true;
                if (edge.isVisible()) {
                    where |= DrawnArea(edge);
                }
                edge.setVisible(x.has_value());
                edge.setLine(line);
                if (x) {
                    where |= DrawnArea(edge);
                }
            }
        }
    }
    if (changed) {
        // Wider by a few pixels, for what is drawn at the bands' edges.
        changes_.bumpWithin(where.adjusted(-kEdgePixels, -kEdgePixels, kEdgePixels, kEdgePixels));
    }
}

std::vector<std::pair<QRectF, QColor>> GraphBands::shaded() const
{
    std::vector<std::pair<QRectF, QColor>> out;
    for (const auto& [id, b] : bands_) {
        if (b.rect->isVisible()) {
            out.emplace_back(b.rect->rect(), b.rect->brush().color());
        }
    }
    return out;
}

void GraphBands::setColours(const QColor& plot)
{
    plot_ = plot;
    changes_.bump();
    for (auto& [id, b] : bands_) {
        b.rect->setBrush(fill(id));
        for (QGraphicsLineItem* edge : b.edges) {
            edge->setPen(EdgePen(edgeColour(id)));
        }
    }
}

QColor GraphBands::fill(int id) const
{
    return BandFill(id, plot_);
}

QColor GraphBands::edgeColour(int id) const
{
    return BandEdge(id, plot_);
}
