#include "GraphCursor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QBrush>
#include <QChart>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QPen>

#include "AxisFrame.h"
#include "FixedKeys.h"
#include "GraphColours.h"

namespace {

constexpr double kDotRadius = 3.5;
constexpr double kDotWidth = 1.5;
constexpr int kPageStep = 50;
constexpr double kCursorZ = 1000;

// The cursor's line, taking the width of its dots for its repaints, so that a
// move repaints one strip of the plot rather than the line and each dot apart.
class CursorLine : public QGraphicsLineItem
{
  public:
    using QGraphicsLineItem::QGraphicsLineItem;

    QRectF boundingRect() const override
    {
        constexpr double reach = kDotRadius + kDotWidth;
        return QGraphicsLineItem::boundingRect().adjusted(-reach, 0, reach, 0);
    }
};

} // namespace

GraphCursor::GraphCursor(QChart& chart) : chart_(chart), line_(new CursorLine(&chart))
{
    line_->setZValue(kCursorZ);
    line_->hide();
    setColours(QColor(0x30, 0x30, 0x30), Qt::white, Qt::white);
}

int GraphCursor::position(const TraceStore& traces) const
{
    if (traces.empty() || index_ < 0) {
        return index_;
    }
    return std::min(index_, traces.pointCount() - 1);
}

void GraphCursor::traceAdded(int points)
{
    if (index_ < 0) {
        index_ = points / 2;
    }
}

void GraphCursor::setColours(const QColor& line, const QColor& dotFill, const QColor& ground)
{
    lineColour_ = line;
    dotFill_ = dotFill;
    ground_ = ground;
    setFocused(focused_);
    for (auto* dot : dots_) {
        dot->setBrush(dotFill_);
    }
}

void GraphCursor::setFocused(bool focused)
{
    focused_ = focused;
    QPen pen(lineColour_, focused ? 2.0 : 1.0);
    pen.setCosmetic(true);
    line_->setPen(pen);
}

void GraphCursor::draw(const TraceStore& traces, const AxisFrame& axes)
{
    const QRectF area = chart_.plotArea();
    const int index = position(traces);
    bool shown = false;
    double lineX = 0;
    if (!traces.empty() && index >= 0 && area.width() > 0) {
        const double x = traces.traces().front().x[static_cast<std::size_t>(index)];
        shown = Drawable(x) && axes.viewX().contains(std::log10(x));
        lineX = shown ? axes.chartX(std::log10(x)) : 0;
    }
    line_->setVisible(shown);
    if (shown) {
        line_->setLine(lineX, area.top(), lineX, area.bottom());
    }

    while (dots_.size() < traces.traces().size()) {
        auto* dot = new QGraphicsEllipseItem(-kDotRadius, -kDotRadius, 2 * kDotRadius,
                                             2 * kDotRadius, &chart_);
        dot->setZValue(kCursorZ + 1);
        dot->setBrush(dotFill_);
        dots_.push_back(dot);
    }
    const auto i = static_cast<std::size_t>(index);
    for (std::size_t t = 0; t < dots_.size(); ++t) {
        QGraphicsEllipseItem* dot = dots_[t];
        const Trace* trace = t < traces.traces().size() ? &traces.traces()[t] : nullptr;
        const bool on =
            shown && trace && trace->shown && i < trace->y.size() && PointDrawable(*trace, i) &&
            (trace->side ? axes.sideShown() : axes.viewY().contains(std::log10(trace->y[i])));
        dot->setVisible(on);
        if (on) {
            // The dot's ring in its trace's colour as the trace is drawn.
            QPen pen(TraceColour(trace->colour, ground_), kDotWidth);
            pen.setCosmetic(true);
            dot->setPen(pen);
            dot->setPos(lineX, trace->side ? axes.chartSideY(trace->y[i])
                                           : axes.chartY(std::log10(trace->y[i])));
        }
    }
}

std::optional<double> GraphCursor::lineX() const
{
    return line_->isVisible() ? std::optional<double>(line_->line().x1()) : std::nullopt;
}

int CursorStep(int key, int here, int points)
{
    const int last = points - 1;
    const QKeyCombination pressed{Qt::Key(key)};
    int target = here;
    if (IsKey(KeyAction::CursorBack, pressed)) {
        target = here - 1;
    } else if (IsKey(KeyAction::CursorOn, pressed)) {
        target = here + 1;
    } else if (IsKey(KeyAction::CursorPageBack, pressed)) {
        target = here - kPageStep;
    } else if (IsKey(KeyAction::CursorPageOn, pressed)) {
        target = here + kPageStep;
    } else if (IsKey(KeyAction::CursorFirst, pressed)) {
        target = 0;
    } else if (IsKey(KeyAction::CursorLast, pressed)) {
        target = last;
    } else {
        return -1;
    }
    return std::clamp(target, 0, last);
}

int NearestIndex(const std::vector<double>& x, double decade, const LogSpan& view)
{
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!Drawable(x[i])) {
            continue;
        }
        const double at = std::log10(x[i]);
        const double distance = std::abs(at - decade);
        if (view.contains(at) && distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}
