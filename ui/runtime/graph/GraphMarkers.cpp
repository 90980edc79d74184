#include "GraphMarkers.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include "AxisFrame.h"
#include "DashedLine.h"
#include "GraphColours.h"
#include "LabelBox.h"
#include "TraceStore.h"

namespace {

constexpr double kMarkerZ = 900; // under the cursor, over the traces
constexpr double kBoxPadding = 1;
// A value a power of ten at an axis end has a logarithm that may miss that
// decade by a rounding: it is still at the end, not beyond it.
constexpr double kEndSlack = 1e-9;

bool Inside(const LogSpan& span, double decade)
{
    return span.lo - kEndSlack <= decade && decade <= span.hi + kEndSlack;
}

QPen MarkerPen(int id, const QColor& ground)
{
    QPen pen(MarkerColour(id, ground), 1.0, MarkerStyle(id));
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
        m.line = new DashedLine(&chart_);
        // The name on a box of the plot's colour, so no trace or grid line
        // runs through its letters.
        m.box = new LabelBox(&chart_);
        m.box->setPen(Qt::NoPen);
        m.box->setBrush(plotColour_);
        m.text = new QGraphicsSimpleTextItem(m.box);
        m.text->setPos(kBoxPadding, kBoxPadding);
        m.line->setZValue(kMarkerZ);
        m.box->setZValue(kMarkerZ);
        m.line->setPen(MarkerPen(id, ground_));
        m.text->setBrush(textColour_);
        m.line->hide();
        m.box->hide();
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
    for (auto& [id, m] : markers_) {
        const double decade = Drawable(m.x) ? std::log10(m.x) : 0;
        // Where the data are, or exactly at an end of the x axis: a sweep's last
        // point falls short of the end it was made to reach. Elsewhere a marker
        // would mark nothing drawn.
        const LogSpan& whole = axes.wholeX();
        const bool atEnd =
            std::abs(decade - whole.lo) <= kEndSlack || std::abs(decade - whole.hi) <= kEndSlack;
        const bool shown = Drawable(m.x) && !data.empty() &&
                           ((data.lo <= m.x && m.x <= data.hi) || atEnd) &&
                           Inside(axes.viewX(), decade) && area.width() > 0;
        m.line->setVisible(shown);
        m.box->setVisible(shown);
        if (!shown) {
            continue;
        }
        const double px = std::clamp(axes.chartX(decade), area.left(), area.right());
        m.line->setLine(px, area.top(), px, area.bottom());
        m.text->setText(m.name + QStringLiteral(" = ") +
                        QuantityLabel(m.x, axes.xText().unit, axes.locale(), 6));
        // Sized here, after any change of font; placed with the other labels.
        m.box->setRect(QRectF(
            QPointF(0, 0),
            WholePixels(
                m.text->boundingRect().adjusted(0, 0, 2 * kBoxPadding, 2 * kBoxPadding).size())));
    }
}

std::vector<MarkerLabel> GraphMarkers::shownLabels() const
{
    std::vector<MarkerLabel> labels;
    for (const auto& [id, m] : markers_) {
        if (m.box->isVisible()) {
            labels.push_back({m.box, m.line->line().x1()});
        }
    }
    return labels;
}

void GraphMarkers::setColours(const QColor& ground, const QColor& text, const QColor& plot)
{
    ground_ = ground;
    textColour_ = text;
    plotColour_ = plot;
    for (auto& [id, m] : markers_) {
        m.line->setPen(MarkerPen(id, ground));
        m.text->setBrush(text);
        m.box->setBrush(plot);
    }
}

QString GraphMarkers::shownText(int id) const
{
    const auto it = markers_.find(id);
    return it != markers_.end() && it->second.text->isVisible() ? it->second.text->text()
                                                                : QString();
}
