/*
 * Shows traces on logarithmic axes under a hand-placed overlay of cursor line, markers and note.
 * plot, deletePlot and setPlotLabel change traces_ at once and post one event; when it arrives,
 * sync brings axes, series and legend into line with traces_. Cursor moves skip that path and
 * update the overlay directly. The cursor is an index into the first trace, which gives the line
 * its x, and the other traces show their point at the same index. xRange_ and yRange_ mirror the
 * axes, and conversions between pixels and values read them, so sync sets them before it places
 * the overlay.
 */
#include "GraphControl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <QCoreApplication>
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
constexpr double kYPadding = 1.25;    // factor between the data's extremes and the frame
constexpr double kMaxMajorTicks = 10; // labels per axis before decades are grouped
constexpr std::size_t kSpareSeries = 4;
constexpr double kTinyValue =
    1e-300; // axis limits stay where powers and logarithms are exact enough
constexpr double kHugeValue = 1e300;
constexpr double kCursorZ = 1000;

const QString kNothingToPlot =
    QStringLiteral("Nothing to plot: the sweep has no finite, positive values");

QEvent::Type syncEventType()
{
    // Registered on the first call only, so every graph shares one event number that no other
    // registered event has.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool drawable(double v)
{
    // Zero, negative numbers, infinities and NaN have no position on a logarithmic axis.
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

double pow10(double exponent)
{
    return std::pow(10.0, exponent);
}

// Counts the powers of 10^decadesPerPower between lo and hi, ends included. From 3 to 200 in
// single decades this is floor(2.30) - ceil(0.48) + 1 = 2, namely 10 and 100; from 2 to 8 it is 0
// - 1 + 1 = 0.
int powersInside(double lo, double hi, double decadesPerPower)
{
    return static_cast<int>(std::floor(std::log10(hi) / decadesPerPower) -
                            std::ceil(std::log10(lo) / decadesPerPower)) +
           1;
}

// Half-open index ranges of the contiguous drawable points.
std::vector<std::pair<std::size_t, std::size_t>> drawableRuns(const std::vector<double>& x,
                                                              const std::vector<double>& y)
{
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    // Each pass skips a gap and then takes the run behind it: with points 0, 1 and 3 drawable out
    // of four, the result is [0, 2) and [3, 4). Every run gets a series of its own in sync, so no
    // line is drawn across a gap. y must be at least as long as x.
    for (std::size_t i = 0; i < x.size();) {
        while (i < x.size() && !drawable(x[i], y[i])) {
            ++i;
        }
        const std::size_t begin = i;
        while (i < x.size() && drawable(x[i], y[i])) {
            ++i;
        }
        if (begin < i) {
            runs.emplace_back(begin, i);
        }
    }
    return runs;
}

auto hasHandle(int handle)
{
    return [handle](const auto& trace) { return trace.handle == handle; };
}

QLegendMarker* legendMarker(QChart& chart, QLineSeries* series)
{
    // A line series has its marker only while it is in the chart. Before that the result is null,
    // so callers add the series first.
    return chart.legend()->markers(series).value(0);
}

} // namespace

GraphControl::GraphControl(const ControlDesc& desc, const GraphKind& kind, QWidget* parent)
    : QChartView(parent)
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
    xAxis_->setTitleText(kind.xTitle);
    yAxis_->setTitleText(kind.yTitle);
    for (QLogValueAxis* axis : {xAxis_, yAxis_}) {
        axis->setLabelFormat(QStringLiteral("%g"));
        // Minor grid lines take most of a repaint; minor ticks on the axis show the scale as well.
        axis->setMinorGridLineVisible(false);
        // The default range equals the initial xRange_ and yRange_. sync applies a range only when
        // it differs from those, so axes and members must agree from the start.
        applyRange(*axis, LogRange{});
    }
    chart->addAxis(xAxis_, Qt::AlignBottom);
    chart->addAxis(yAxis_, Qt::AlignLeft);

    // As a child of the chart the line uses chart coordinates, the same as plotArea(), and is
    // deleted with the chart.
    cursorLine_ = new QGraphicsLineItem(chart);
    cursorLine_->setPen(cursorPen(false));
    cursorLine_->setZValue(kCursorZ);
    cursorLine_->hide();

    note_ = new QGraphicsSimpleTextItem(kNothingToPlot, chart);
    note_->setZValue(kCursorZ);
    note_->hide();

    // The overlay has fixed coordinates, so it must be placed again whenever a resize or wider
    // axis labels move the plot area.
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
    // Counting starts at 1, which leaves 0 free to mean failure here and an empty slot in sync.
    trace.handle = ++lastHandle_;
    trace.colour = QColor::fromRgb(static_cast<QRgb>(colour & 0xFFFFFF));
    trace.x.assign(x, x + count);
    trace.y.assign(y, y + count);
    for (int i = 0; i < count; ++i) {
        // Counted once, as the data of a trace stays fixed; anythingDrawable then needs no scan of
        // the points.
        trace.drawablePoints += drawable(x[i], y[i]);
    }
    traces_.push_back(std::move(trace));
    // Only the first plot centres the cursor, at 50 for 100 points. Later plots find it set, so it
    // survives a delete and replot.
    if (cursor_ < 0) {
        cursor_ = count / 2;
    }
    scheduleSync();
    updateDescription();
    return lastHandle_;
}

bool GraphControl::deletePlot(int handle)
{
    if (std::erase_if(traces_, hasHandle(handle)) == 0) {
        return false;
    }
    scheduleSync();
    updateDescription();
    return true;
}

bool GraphControl::setPlotLabel(int handle, const QString& label)
{
    const auto it = std::find_if(traces_.begin(), traces_.end(), hasHandle(handle));
    if (it == traces_.end()) {
        return false;
    }
    it->label = label;
    scheduleSync();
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

int GraphControl::cursorPosition() const
{
    if (traces_.empty() || cursor_ < 0) {
        return cursor_;
    }
    // cursor_ itself stays as it was: 80 reads as 49 while the first trace has 50 points, and as
    // 80 again once a longer one replaces it.
    return std::min(cursor_, static_cast<int>(traces_.front().x.size()) - 1);
}

bool GraphControl::event(QEvent* event)
{
    if (event->type() == syncEventType()) {
        // Cleared before the work, so a change made while sync runs can post the next event.
        syncPosted_ = false;
        sync();
        return true;
    }
    return QChartView::event(event);
}

void GraphControl::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys on the keypad carry KeypadModifier, so that one is let through. Combinations with
    // Ctrl, Shift or Alt go to the base class.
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
    // Page Down goes towards lower indices and Page Up towards higher ones. The clamp below
    // catches overshoot: from 30, Page Down gives -20, which becomes 0.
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
    // Only a press in or just beside the plot area sets this, so a drag that began elsewhere does
    // not move the cursor.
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
    // There is no frame test here: a drag beyond the edge keeps the cursor on the point nearest to
    // that edge.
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

void GraphControl::scheduleSync()
{
    // The program changes several traces in a row (delete two, plot two, label
    // them); the chart catches up once, ahead of the repaint those changes cause.
    if (!syncPosted_) {
        syncPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(syncEventType()), Qt::HighEventPriority);
    }
}

void GraphControl::sync()
{
    // Copies of the current ranges, so without traces the comparisons below find no difference and
    // the axes are left alone.
    LogRange x = xRange_, y = yRange_;
    // Without traces the axes stay as they are: the program deletes its traces
    // and draws before plotting the next ones, and relabelling twice costs more
    // than all the points.
    if (!traces_.empty()) {
        computeRanges(x, y);
    }
    // Ranges first: Qt Charts must never take a log axis range from attached data.
    if (x != xRange_) {
        applyRange(*xAxis_, x);
        xRange_ = x;
    }
    if (y != yRange_) {
        applyRange(*yAxis_, y);
        yRange_ = y;
    }

    // Slots are dealt out by trace and then by run, and used counts those taken. A first trace
    // with two runs takes slots 0 and 1 and the next trace slot 2; once the first is deleted, the
    // next moves to slot 0 and its points are loaded there.
    std::size_t used = 0;
    for (const Trace& trace : traces_) {
        const auto runs = drawableRuns(trace.x, trace.y);
        for (std::size_t r = 0; r < runs.size(); ++r) {
            Slot& s = slot(used++);
            // A new label leaves handle and run equal, so the points are not copied again for it.
            if (s.handle != trace.handle || s.run != static_cast<int>(r)) {
                QList<QPointF> points;
                points.reserve(static_cast<qsizetype>(runs[r].second - runs[r].first));
                for (std::size_t i = runs[r].first; i < runs[r].second; ++i) {
                    points.append(QPointF(trace.x[i], trace.y[i]));
                }
                // replace exchanges all points with one update of the chart, where appending to
                // the series would signal for each point.
                s.series->replace(points);
                s.handle = trace.handle;
                s.run = static_cast<int>(r);
            }
            if (s.colour != trace.colour) {
                s.series->setPen(tracePen(trace.colour));
                s.colour = trace.colour;
            }
            // One legend entry per trace, on its first run.
            const bool inLegend = r == 0 && !trace.label.isEmpty();
            // The name is remembered while the entry is hidden, so the same label coming back only
            // needs the marker shown.
            if (inLegend && s.name != trace.label) {
                s.series->setName(trace.label);
                s.name = trace.label;
            }
            if (s.inLegend != inLegend) {
                legendMarker(*chart(), s.series)->setVisible(inLegend);
                s.inLegend = inLegend;
            }
        }
    }
    // Slots beyond those in use are emptied once. Handle 0 then marks them, so later passes leave
    // them alone until a run needs them.
    for (std::size_t k = used; k < slots_.size(); ++k) {
        Slot& s = slots_[k];
        if (s.handle != 0) {
            s.series->clear();
            s.handle = 0;
            s.run = -1;
        }
        if (s.inLegend) {
            legendMarker(*chart(), s.series)->setVisible(false);
            s.inLegend = false;
        }
    }
    // Up to four empty series stay in the chart, so a delete and replot reuses them instead of
    // building new ones.
    while (slots_.size() > used + kSpareSeries) {
        // removeSeries hands ownership back to the caller, so the unique_ptr deletes the series at
        // the end of the pass. Slot holds a plain pointer, and dropping the slot alone would leak
        // it.
        std::unique_ptr<QLineSeries> detached(slots_.back().series);
        chart()->removeSeries(detached.get());
        slots_.pop_back();
    }

    // The overlay comes last because its positions are worked out from the ranges set above.
    updateCursorGraphics();
    updateNote();
}

GraphControl::Slot& GraphControl::slot(std::size_t index)
{
    // index may be at most slots_.size(), which holds because sync counts up from 0 without gaps.
    // Adding a slot can move the vector, so a reference from an earlier call must not be used
    // after this one.
    if (index == slots_.size()) {
        auto* series = new QLineSeries(chart());
        // The series has to be in the chart before an axis can be attached and before its legend
        // marker exists.
        chart()->addSeries(series);
        series->attachAxis(xAxis_);
        series->attachAxis(yAxis_);
        // Hidden to match inLegend in a new Slot. Otherwise sync would see no difference for an
        // unlabelled trace and leave the entry showing.
        legendMarker(*chart(), series)->setVisible(false);
        slots_.emplace_back().series = series;
    }
    return slots_[index];
}

void GraphControl::computeRanges(LogRange& x, LogRange& y) const
{
    // The limits start inverted, so the first drawable point replaces both. If there is none, lo
    // stays infinite and hi stays 0, and readable answers with the default range.
    double xLo = std::numeric_limits<double>::infinity(), xHi = 0;
    double yLo = xLo, yHi = 0;
    for (const Trace& trace : traces_) {
        for (std::size_t i = 0; i < trace.x.size(); ++i) {
            // Both coordinates must be drawable, so an x whose y is missing does not widen the
            // axis.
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
        // A single value would give a range of no width. An x of 100 becomes 50 to 200; only one
        // power of ten lies inside, so the step below widens it to 10 to 1000.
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
            // A range of 20 to 80 holds no power of ten and becomes 10 to 100.
            lo = pow10(decadesPerLabel * std::floor(std::log10(lo) / decadesPerLabel));
            hi = pow10(decadesPerLabel * std::ceil(std::log10(hi) / decadesPerLabel));
        }
        // The base sets the label step. From 1 to 1e25 there are 25 decades, ceil(25 / 10) = 3 per
        // label, so the base is 1000 and labels stand at 1, 1000, 1e6 and so on.
        return LogRange{lo, hi, pow10(decadesPerLabel)};
    };
    // x gets no padding, so the first and last points lie on the frame; y is padded to keep peaks
    // off it.
    x = readable(xLo, xHi, 1.0);
    y = readable(yLo, yHi, kYPadding);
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
    // Dragging within reach of one point, or pressing an arrow at the end of the trace, changes
    // nothing and so reports no commit.
    if (index == cursorPosition()) {
        return false;
    }
    cursor_ = index;
    updateCursorGraphics();
    updateDescription();
    // Reported last, when index, overlay and description already agree. setCursorPosition does the
    // same work without this report.
    report(kEventCommit);
    return true;
}

QPointF GraphControl::chartPoint(QPointF viewportPosition) const
{
    // Sweep points can lie closer together than a pixel: keep the fraction.
    return chart()->mapFromScene(viewportTransform().inverted().map(viewportPosition));
}

int GraphControl::nearestIndex(double chartX) const
{
    const QRectF area = chart()->plotArea();
    if (traces_.empty() || area.width() <= 0) {
        return -1;
    }
    // Distance is measured in decades, as it looks on the axis: with 1 to 1000 shown, the middle
    // of the plot area gives a target of 1.5, about 31.6.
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
        // The scan needs no sorted x, and of two equally near points the lower index wins.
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
        // The reverse of the mapping in nearestIndex: on an axis from 1 to 1000 that is 300 pixels
        // wide, x = 10 lies 100 pixels from the left edge.
        return area.left() + (std::log10(x) - xLo) / (xHi - xLo) * area.width();
    };
    auto toChartY = [&](double y) {
        // Chart y grows downwards, so heights are taken off the bottom edge.
        return area.bottom() - (std::log10(y) - yLo) / (yHi - yLo) * area.height();
    };

    bool lineShown = false;
    double lineX = 0;
    if (!traces_.empty() && index >= 0 && area.width() > 0) {
        const double x = traces_.front().x[static_cast<std::size_t>(index)];
        // setCursorPosition can be called after a plot and before its sync, when the axes still
        // show the old range. A point outside that range hides the line until sync runs.
        lineShown = drawable(x) && x >= xRange_.lo && x <= xRange_.hi;
        lineX = lineShown ? toChartX(x) : 0;
    }
    cursorLine_->setVisible(lineShown);
    if (lineShown) {
        cursorLine_->setLine(lineX, area.top(), lineX, area.bottom());
    }

    // Markers are added but not removed: those beyond the current traces are hidden below and used
    // again later.
    while (cursorMarkers_.size() < traces_.size()) {
        auto* marker = new QGraphicsEllipseItem(-kMarkerRadius, -kMarkerRadius, 2 * kMarkerRadius,
                                                2 * kMarkerRadius, chart());
        marker->setZValue(kCursorZ + 1);
        marker->setBrush(Qt::white);
        cursorMarkers_.push_back(marker);
    }
    // An index of -1 turns into a huge number here, but lineShown is then false and is tested
    // before i is used.
    const auto i = static_cast<std::size_t>(index);
    for (std::size_t t = 0; t < cursorMarkers_.size(); ++t) {
        QGraphicsEllipseItem* marker = cursorMarkers_[t];
        const Trace* trace = t < traces_.size() ? &traces_[t] : nullptr;
        // A trace too short for this index, or with a gap at it, gets no marker. Height comes from
        // the trace's own y, the position across from the line.
        const bool shown =
            lineShown && trace && i < trace->y.size() && drawable(trace->x[i], trace->y[i]);
        marker->setVisible(shown);
        if (shown) {
            marker->setPen(tracePen(trace->colour));
            marker->setPos(lineX, toChartY(trace->y[i]));
        }
    }
}

void GraphControl::updateNote()
{
    note_->setVisible(!traces_.empty() && !anythingDrawable());
    if (note_->isVisible()) {
        const QRectF area = chart()->plotArea();
        // setPos places the item's origin, so the centre of the text is subtracted to bring it to
        // the centre of the plot area.
        note_->setPos(area.center() - note_->boundingRect().center());
    }
}

void GraphControl::updateDescription()
{
    if (traces_.empty()) {
        setAccessibleDescription(QStringLiteral("Nothing plotted"));
        return;
    }
    // This text carries the cursor position to assistive tools, so each change of the cursor or of
    // the number of traces has to call this method.
    QString description = QStringLiteral("Cursor at point %1 of %2")
                              .arg(cursorPosition())
                              .arg(traces_.front().x.size());
    if (!anythingDrawable()) {
        description += QStringLiteral(". ") + kNothingToPlot;
    }
    setAccessibleDescription(description);
}

bool GraphControl::anythingDrawable() const
{
    return std::any_of(traces_.begin(), traces_.end(),
                       [](const Trace& t) { return t.drawablePoints > 0; });
}

Control* GraphKind::makeWidget(const ControlDesc& desc, QWidget* parent) const
{
    // A parent, when given, owns the widget as usual in Qt.
    return new GraphControl(desc, *this, parent);
}
