#include "GraphControl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <QContextMenuEvent>
#include <QGraphicsEllipseItem>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>

#include "Events.h"

namespace {

constexpr double kTraceWidth = 1.5;
constexpr double kMarkerRadius = 3.5;
constexpr int kPageStep = 50;
constexpr double kFrameTolerance = 4;
constexpr double kYPadding = 1.25;   // factor between the data's extremes and the frame
constexpr double kMaxMajorTicks = 10; // labels per axis before decades are grouped
constexpr int kSpareSeries = 4;       // detached-from-traces series kept for reuse
constexpr double kTinyValue = 1e-300; // axis limits stay where powers and logarithms are exact enough
constexpr double kHugeValue = 1e300;
constexpr double kCursorZ = 1000;

const QString kNothingToPlot =
    QStringLiteral("Nothing to plot: the sweep has no finite, positive values");

bool drawable(double v)
{
    return std::isfinite(v) && v > 0;
}

bool drawable(double x, double y)
{
    return drawable(x) && drawable(y);
}

QPen tracePen(const QColor& colour)
{
    QPen pen(colour, kTraceWidth);
    pen.setCosmetic(true);
    return pen;
}

QPen cursorPen(bool focused)
{
    QPen pen(QColor(0x30, 0x30, 0x30), focused ? 2.0 : 1.0);
    pen.setCosmetic(true);
    return pen;
}

int powersInside(double lo, double hi, double decadesPerPower)
{
    return static_cast<int>(std::floor(std::log10(hi) / decadesPerPower) -
                            std::ceil(std::log10(lo) / decadesPerPower)) +
           1;
}

double pow10(double exponent)
{
    return std::pow(10.0, exponent);
}

} // namespace

GraphControl::GraphControl(const ControlDesc& desc, QWidget* parent) : QChartView(parent)
{
    setAccessibleName(desc.label);
    setFocusPolicy(Qt::StrongFocus);
    // Dragging moves the cursor; zooming would leave the ranges the data set.
    setRubberBand(QChartView::NoRubberBand);
    setRenderHint(QPainter::Antialiasing);

    QChart* chart = this->chart();
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignTop);

    xAxis_ = new QLogValueAxis(chart);
    yAxis_ = new QLogValueAxis(chart);
    xAxis_->setTitleText(desc.xTitle);
    yAxis_->setTitleText(desc.yTitle);
    for (QLogValueAxis* axis : {xAxis_, yAxis_}) {
        axis->setLabelFormat(QStringLiteral("%g"));
        applyRange(*axis, LogRange{});
    }
    chart->addAxis(xAxis_, Qt::AlignBottom);
    chart->addAxis(yAxis_, Qt::AlignLeft);

    cursorLine_ = new QGraphicsLineItem(chart);
    cursorLine_->setPen(cursorPen(false));
    cursorLine_->setZValue(kCursorZ);
    cursorLine_->hide();

    note_ = new QGraphicsSimpleTextItem(kNothingToPlot, chart);
    note_->setZValue(kCursorZ);
    note_->hide();

    connect(chart, &QChart::plotAreaChanged, this, [this] {
        updateCursorGraphics();
        updateNote();
    });

    updateDescription();
    if (desc.hidden) {
        hide();
    }
}

int GraphControl::plot(const double* x, const double* y, int count, int colour)
{
    if (!x || !y || count < 1) {
        return 0;
    }
    Trace trace;
    trace.handle = ++lastHandle_;
    trace.colour = QColor::fromRgb(static_cast<QRgb>(colour & 0xFFFFFF));
    trace.x.assign(x, x + count);
    trace.y.assign(y, y + count);
    traces_.push_back(std::move(trace));
    if (cursor_ < 0) {
        cursor_ = count / 2;
    }

    // Axis ranges must cover the new points before any series holding them is
    // attached: Qt Charts derives ranges from attached data otherwise.
    updateRanges();

    Trace& added = traces_.back();
    QList<QPointF> run;
    auto flush = [&] {
        if (run.isEmpty()) {
            return;
        }
        QLineSeries* series = acquireSeries();
        series->setPen(tracePen(added.colour));
        series->replace(run);
        added.segments.push_back(series);
        run.clear();
    };
    for (int i = 0; i < count; ++i) {
        if (drawable(x[i], y[i])) {
            run.append(QPointF(x[i], y[i]));
        } else {
            flush();
        }
    }
    flush();
    showLegendEntry(added);

    updateNote();
    updateCursorGraphics();
    updateDescription();
    return added.handle;
}

bool GraphControl::deletePlot(int handle)
{
    auto it = std::find_if(traces_.begin(), traces_.end(),
                           [handle](const Trace& t) { return t.handle == handle; });
    if (it == traces_.end()) {
        return false;
    }
    releaseSegments(*it);
    traces_.erase(it);
    trimPool();
    updateRanges();
    updateNote();
    updateCursorGraphics();
    updateDescription();
    return true;
}

bool GraphControl::setPlotLabel(int handle, const QString& label)
{
    auto it = std::find_if(traces_.begin(), traces_.end(),
                           [handle](const Trace& t) { return t.handle == handle; });
    if (it == traces_.end()) {
        return false;
    }
    it->label = label;
    showLegendEntry(*it);
    return true;
}

bool GraphControl::cursorIndex(int cursor, int& plotHandle, int& index) const
{
    if (cursor != 1 || traces_.empty()) {
        return false;
    }
    plotHandle = traces_.front().handle;
    index = cursorPosition();
    return true;
}

bool GraphControl::setCursorPosition(int index)
{
    if (traces_.empty() || index < 0 || index >= static_cast<int>(traces_.front().x.size())) {
        return false;
    }
    cursor_ = index;
    updateCursorGraphics();
    updateDescription();
    return true;
}

QString GraphControl::traceLabel(int handle) const
{
    const Trace* trace = findTrace(handle);
    return trace ? trace->label : QString();
}

std::vector<double> GraphControl::traceY(int handle) const
{
    const Trace* trace = findTrace(handle);
    return trace ? trace->y : std::vector<double>();
}

int GraphControl::cursorPosition() const
{
    if (traces_.empty() || cursor_ < 0) {
        return cursor_;
    }
    return std::min(cursor_, static_cast<int>(traces_.front().x.size()) - 1);
}

bool GraphControl::cursorLineShown() const
{
    return cursorLine_->isVisible();
}

int GraphControl::cursorMarkersShown() const
{
    return static_cast<int>(std::count_if(cursorMarkers_.begin(), cursorMarkers_.end(),
                                          [](const auto* m) { return m->isVisible(); }));
}

QString GraphControl::note() const
{
    return note_->isVisible() ? note_->text() : QString();
}

void GraphControl::keyPressEvent(QKeyEvent* event)
{
    if (traces_.empty() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QChartView::keyPressEvent(event);
        return;
    }
    const int here = cursorPosition();
    const int last = static_cast<int>(traces_.front().x.size()) - 1;
    int target = here;
    switch (event->key()) {
    case Qt::Key_Left:
        target = here - 1;
        break;
    case Qt::Key_Right:
        target = here + 1;
        break;
    case Qt::Key_PageDown:
        target = here - kPageStep;
        break;
    case Qt::Key_PageUp:
        target = here + kPageStep;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = last;
        break;
    default:
        QChartView::keyPressEvent(event);
        return;
    }
    moveCursorTo(std::clamp(target, 0, last));
    event->accept();
}

void GraphControl::mousePressEvent(QMouseEvent* event)
{
    // Only the left button acts on the graph; the panel gives right clicks their meaning.
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPointF p = chartPoint(event->position());
    // The end points lie on the frame, so a press just beside it still counts.
    const QRectF target = chart()->plotArea().adjusted(-kFrameTolerance, -kFrameTolerance,
                                                       kFrameTolerance, kFrameTolerance);
    if (!target.contains(p)) {
        return;
    }
    dragging_ = true;
    if (const int index = nearestIndex(p.x()); index >= 0) {
        moveCursorTo(index);
    }
}

void GraphControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    if (const int index = nearestIndex(chartPoint(event->position()).x()); index >= 0) {
        moveCursorTo(index);
    }
}

void GraphControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
    }
}

void GraphControl::contextMenuEvent(QContextMenuEvent* event)
{
    // Left to the panel, which watches this widget for it.
    event->ignore();
}

void GraphControl::focusInEvent(QFocusEvent* event)
{
    cursorLine_->setPen(cursorPen(true));
    QChartView::focusInEvent(event);
}

void GraphControl::focusOutEvent(QFocusEvent* event)
{
    cursorLine_->setPen(cursorPen(false));
    QChartView::focusOutEvent(event);
}

QPointF GraphControl::chartPoint(QPointF viewportPosition) const
{
    // Sweep points can lie closer together than a pixel: keep the fraction.
    return chart()->mapFromScene(viewportTransform().inverted().map(viewportPosition));
}

const GraphControl::Trace* GraphControl::findTrace(int handle) const
{
    auto it = std::find_if(traces_.begin(), traces_.end(),
                           [handle](const Trace& t) { return t.handle == handle; });
    return it == traces_.end() ? nullptr : &*it;
}

QLineSeries* GraphControl::acquireSeries()
{
    auto free = std::find_if(pool_.begin(), pool_.end(), [](const auto& p) { return !p.busy; });
    if (free != pool_.end()) {
        free->busy = true;
        return free->series;
    }
    auto* series = new QLineSeries(chart());
    chart()->addSeries(series);
    series->attachAxis(xAxis_);
    series->attachAxis(yAxis_);
    chart()->legend()->markers(series).constFirst()->setVisible(false);
    pool_.push_back({series, true});
    return series;
}

void GraphControl::releaseSegments(Trace& trace)
{
    for (QLineSeries* series : trace.segments) {
        // An empty series draws nothing, and staying attached is cheaper than re-adding it.
        series->clear();
        chart()->legend()->markers(series).constFirst()->setVisible(false);
        auto it = std::find_if(pool_.begin(), pool_.end(),
                               [series](const auto& p) { return p.series == series; });
        it->busy = false;
    }
    trace.segments.clear();
}

void GraphControl::trimPool()
{
    int spare = 0;
    for (auto it = pool_.begin(); it != pool_.end();) {
        if (!it->busy && ++spare > kSpareSeries) {
            chart()->removeSeries(it->series);
            std::unique_ptr<QLineSeries> detached(it->series);
            it = pool_.erase(it);
        } else {
            ++it;
        }
    }
}

void GraphControl::showLegendEntry(const Trace& trace)
{
    if (trace.segments.empty()) {
        return;
    }
    QLineSeries* series = trace.segments.front();
    series->setName(trace.label);
    chart()->legend()->markers(series).constFirst()->setVisible(!trace.label.isEmpty());
}

void GraphControl::updateRanges()
{
    double xLo = std::numeric_limits<double>::infinity(), xHi = 0;
    double yLo = xLo, yHi = 0;
    for (const Trace& trace : traces_) {
        for (std::size_t i = 0; i < trace.x.size(); ++i) {
            if (drawable(trace.x[i], trace.y[i])) {
                xLo = std::min(xLo, trace.x[i]);
                xHi = std::max(xHi, trace.x[i]);
                yLo = std::min(yLo, trace.y[i]);
                yHi = std::max(yHi, trace.y[i]);
            }
        }
    }
    auto readable = [](double lo, double hi, double padding) {
        if (!(lo <= hi)) {
            return LogRange{};
        }
        lo = std::clamp(lo / padding, kTinyValue, kHugeValue);
        hi = std::clamp(hi * padding, kTinyValue, kHugeValue);
        if (lo == hi) {
            lo /= 2;
            hi *= 2;
        }
        // Group decades when one label each would crowd the axis.
        const double decadesPerLabel =
            std::max(1.0, std::ceil(std::log10(hi / lo) / kMaxMajorTicks));
        // A log axis labels only powers of its base: widen to the enclosing
        // ones when fewer than two would be inside.
        if (powersInside(lo, hi, decadesPerLabel) < 2) {
            lo = pow10(decadesPerLabel * std::floor(std::log10(lo) / decadesPerLabel));
            hi = pow10(decadesPerLabel * std::ceil(std::log10(hi) / decadesPerLabel));
        }
        return LogRange{lo, hi, pow10(decadesPerLabel)};
    };
    xRange_ = readable(xLo, xHi, 1.0);
    yRange_ = readable(yLo, yHi, kYPadding);
    applyRange(*xAxis_, xRange_);
    applyRange(*yAxis_, yRange_);
}

void GraphControl::applyRange(QLogValueAxis& axis, const LogRange& range)
{
    axis.setBase(range.base);
    // Minor ticks at 2..9 times a power of ten; between grouped decades they would not be.
    axis.setMinorTickCount(range.base == 10.0 ? 8 : 0);
    axis.setRange(range.lo, range.hi);
}

bool GraphControl::moveCursorTo(int index)
{
    if (index == cursorPosition()) {
        return false;
    }
    cursor_ = index;
    updateCursorGraphics();
    updateDescription();
    report(kEventCommit);
    return true;
}

int GraphControl::nearestIndex(double chartX) const
{
    const QRectF area = chart()->plotArea();
    if (traces_.empty() || area.width() <= 0) {
        return -1;
    }
    const double lo = std::log10(xRange_.lo), hi = std::log10(xRange_.hi);
    const double target = lo + (chartX - area.left()) / area.width() * (hi - lo);
    const std::vector<double>& x = traces_.front().x;
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!drawable(x[i])) {
            continue;
        }
        const double distance = std::abs(std::log10(x[i]) - target);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void GraphControl::updateCursorGraphics()
{
    const QRectF area = chart()->plotArea();
    const int index = cursorPosition();
    const double xLo = std::log10(xRange_.lo), xHi = std::log10(xRange_.hi);
    const double yLo = std::log10(yRange_.lo), yHi = std::log10(yRange_.hi);
    auto toChartX = [&](double x) {
        return area.left() + (std::log10(x) - xLo) / (xHi - xLo) * area.width();
    };
    auto toChartY = [&](double y) {
        return area.bottom() - (std::log10(y) - yLo) / (yHi - yLo) * area.height();
    };

    bool lineShown = false;
    double lineX = 0;
    if (!traces_.empty() && index >= 0 && area.width() > 0) {
        const double x = traces_.front().x[static_cast<std::size_t>(index)];
        lineShown = drawable(x) && x >= xRange_.lo && x <= xRange_.hi;
        lineX = lineShown ? toChartX(x) : 0;
    }
    cursorLine_->setVisible(lineShown);
    if (lineShown) {
        cursorLine_->setLine(lineX, area.top(), lineX, area.bottom());
    }

    while (cursorMarkers_.size() < traces_.size()) {
        auto* marker = new QGraphicsEllipseItem(-kMarkerRadius, -kMarkerRadius, 2 * kMarkerRadius,
                                                2 * kMarkerRadius, chart());
        marker->setZValue(kCursorZ + 1);
        cursorMarkers_.push_back(marker);
    }
    for (std::size_t t = 0; t < cursorMarkers_.size(); ++t) {
        QGraphicsEllipseItem* marker = cursorMarkers_[t];
        const Trace* trace = t < traces_.size() ? &traces_[t] : nullptr;
        const auto i = static_cast<std::size_t>(index);
        const bool shown = lineShown && trace && i < trace->y.size() &&
                           drawable(trace->x[i], trace->y[i]);
        marker->setVisible(shown);
        if (shown) {
            marker->setPen(tracePen(trace->colour));
            marker->setBrush(Qt::white);
            marker->setPos(lineX, toChartY(trace->y[i]));
        }
    }
}

void GraphControl::updateNote()
{
    const bool anything = std::any_of(traces_.begin(), traces_.end(),
                                      [](const Trace& t) { return !t.segments.empty(); });
    note_->setVisible(!traces_.empty() && !anything);
    if (note_->isVisible()) {
        const QRectF area = chart()->plotArea();
        const QRectF text = note_->boundingRect();
        note_->setPos(area.center() - text.center());
    }
}

void GraphControl::updateDescription()
{
    if (traces_.empty()) {
        setAccessibleDescription(QStringLiteral("Nothing plotted"));
        return;
    }
    QString description = QStringLiteral("Cursor at point %1 of %2")
                              .arg(cursorPosition())
                              .arg(traces_.front().x.size());
    if (note_->isVisible()) {
        description += QStringLiteral(". ") + kNothingToPlot;
    }
    setAccessibleDescription(description);
}
