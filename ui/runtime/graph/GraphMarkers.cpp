#include "GraphMarkers.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include "AxisFrame.h"
#include "TraceStore.h"

namespace {

constexpr double kMarkerZ = 900; // under the cursor, over the traces
constexpr double kTextGap = 4;
// A value a power of ten at an axis end has a logarithm that may miss that
// decade by a rounding: it is still at the end, not beyond it.
constexpr double kEndSlack = 1e-9;

bool Inside(const LogSpan& span, double decade)
{
    return span.lo - kEndSlack <= decade && decade <= span.hi + kEndSlack;
}

QPen MarkerPen(const QColor& colour)
{
    QPen pen(colour, 1.0, Qt::DashLine);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

GraphMarkers::GraphMarkers(QChart& chart) : chart_(chart) {}

bool GraphMarkers::set(int id, double x, const QString& name)
{
    if (id < 1 || id > kMaxId) {
        return false;
    }
    Marker& m = markers_[id];
    if (!m.line) {
        m.line = new QGraphicsLineItem(&chart_);
        m.text = new QGraphicsSimpleTextItem(&chart_);
        m.line->setZValue(kMarkerZ);
        m.text->setZValue(kMarkerZ);
        m.line->setPen(MarkerPen(lineColour_));
        m.text->setBrush(textColour_);
        m.line->hide();
        m.text->hide();
    }
    m.x = x;
    m.name = name;
    return true;
}

std::optional<double> GraphMarkers::value(int id) const
{
    const auto it = markers_.find(id);
    if (it == markers_.end() || !Drawable(it->second.x)) {
        return std::nullopt;
    }
    return it->second.x;
}

std::optional<double> GraphMarkers::setTo(int id) const
{
    const auto it = markers_.find(id);
    if (it == markers_.end()) {
        return std::nullopt;
    }
    return it->second.x;
}

void GraphMarkers::draw(const AxisFrame& axes, const PositiveExtent& data)
{
    const QRectF area = chart_.plotArea();
    int row = 0;
    for (auto& [id, m] : markers_) {
        const double decade = Drawable(m.x) ? std::log10(m.x) : 0;
        // On the x axis, its ends included, though a sweep's last point falls
        // short of the end.
        const bool shown = Drawable(m.x) && !data.empty() && Inside(axes.wholeX(), decade) &&
                           Inside(axes.viewX(), decade) && area.width() > 0;
        m.line->setVisible(shown);
        m.text->setVisible(shown);
        if (!shown) {
            continue;
        }
        const double px = std::clamp(axes.chartX(decade), area.left(), area.right());
        m.line->setLine(px, area.top(), px, area.bottom());
        m.text->setText(m.name + QStringLiteral(" = ") +
                        ValueLabel(decade, axes.xText().unit, axes.locale(), 6));
        // Each marker's name on its own line, beside its line and inside the plot.
        const QRectF box = m.text->boundingRect();
        double left = px + kTextGap;
        if (left + box.width() > area.right()) {
            left = px - kTextGap - box.width();
        }
        m.text->setPos(left, area.top() + kTextGap + row * box.height());
        ++row;
    }
}

void GraphMarkers::setColours(const QColor& line, const QColor& text)
{
    lineColour_ = line;
    textColour_ = text;
    for (auto& [id, m] : markers_) {
        m.line->setPen(MarkerPen(line));
        m.text->setBrush(text);
    }
}

QString GraphMarkers::shownText(int id) const
{
    const auto it = markers_.find(id);
    return it != markers_.end() && it->second.text->isVisible() ? it->second.text->text()
                                                                : QString();
}

std::vector<QGraphicsSimpleTextItem*> GraphMarkers::textItems() const
{
    std::vector<QGraphicsSimpleTextItem*> items;
    for (const auto& [id, m] : markers_) {
        items.push_back(m.text);
    }
    return items;
}
