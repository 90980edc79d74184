#include "GraphControl.h"

#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "GraphCursor.h"
#include "GraphMarkers.h"
#include "ViewSpan.h"
#include "VisibleSpan.h"

// What the graph does with keys, the mouse and the wheel: the cursor, zoom and pan.

namespace {

constexpr double kFrameTolerance = 4;
constexpr double kZoomStep = 0.8;     // of the view's width per key press or wheel notch
constexpr double kWheelNotch = 120.0; // angle delta of one notch
constexpr double kFewestPointsAcross = 5;
constexpr double kNarrowestYShare = 1e-3; // of the whole y span

} // namespace

void GraphControl::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->matches(QKeySequence::Copy)) {
        copyToClipboard();
        event->accept();
        return;
    }
    if (traces_.empty()) {
        QChartView::keyPressEvent(event);
        return;
    }
    if (modifiers == Qt::ControlModifier && event->key() == Qt::Key_0) {
        resetZoom();
        event->accept();
        return;
    }
    // '+' needs Shift on many keyboards, and '=' shares its key.
    const bool plus = event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal;
    const bool minus = event->key() == Qt::Key_Minus;
    if ((plus || minus) && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        const int here = cursorPosition();
        const double x = traces_.traces().front().x[static_cast<std::size_t>(here)];
        const LogSpan& view = axes_->viewX();
        const double about =
            Drawable(x) && view.contains(std::log10(x)) ? std::log10(x) : (view.lo + view.hi) / 2;
        zoomX(about, plus ? kZoomStep : 1 / kZoomStep);
        event->accept();
        return;
    }
    if (modifiers != Qt::NoModifier) {
        QChartView::keyPressEvent(event);
        return;
    }
    if (const GraphToggles::Target target = toggles_.press(event->key());
        target != GraphToggles::Target::Nothing) {
        toggled(target);
        event->accept();
        return;
    }
    if (snapKey_ != 0 && event->key() == snapKey_) {
        if (const auto marked = markers_->value(snapMarker_)) {
            const LogSpan everywhere{-1e9, 1e9};
            const int index =
                NearestIndex(traces_.traces().front().x, std::log10(*marked), everywhere);
            if (index >= 0) {
                moveCursorTo(index);
            }
        }
        event->accept();
        return;
    }
    const int target = CursorStep(event->key(), cursorPosition(), traces_.pointCount());
    if (target < 0) {
        QChartView::keyPressEvent(event);
        return;
    }
    moveCursorTo(target);
    event->accept();
}

void GraphControl::mousePressEvent(QMouseEvent* event)
{
    // Only the left and middle buttons act on the graph; the panel gives right
    // clicks their meaning.
    event->accept();
    const QPointF p = chartPoint(event->position());
    if (!inPlot(p)) {
        // The legend's entries, outside the plot, take their own clicks.
        QChartView::mousePressEvent(event);
        return;
    }
    if (traces_.empty()) {
        return;
    }
    const bool pan =
        event->button() == Qt::MiddleButton ||
        (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier));
    if (pan) {
        panning_ = true;
        panFrom_ = p;
        panViewX_ = axes_->viewX();
        panViewY_ = axes_->viewY();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    dragging_ = true;
    moveCursorNear(p.x());
}

void GraphControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF p = chartPoint(event->position());
    if (panning_ && !chart()->plotArea().isEmpty()) {
        const QRectF area = chart()->plotArea();
        const double dx = (p.x() - panFrom_.x()) / area.width() * panViewX_.decades();
        const double dy = (p.y() - panFrom_.y()) / area.height() * panViewY_.decades();
        if (yZoomedAlone_) {
            axes_->setView(PanBy(panViewX_, -dx, axes_->wholeX()),
                           PanBy(panViewY_, dy, axes_->wholeY()));
        } else {
            setViewX(PanBy(panViewX_, -dx, axes_->wholeX()));
        }
        arrange();
        return;
    }
    if (dragging_ && (event->buttons() & Qt::LeftButton) && !traces_.empty()) {
        moveCursorNear(p.x());
    }
}

void GraphControl::moveCursorNear(double chartX)
{
    const int index =
        NearestIndex(traces_.traces().front().x, axes_->decadeAtX(chartX), axes_->viewX());
    if (index >= 0) {
        moveCursorTo(index);
    }
}

void GraphControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ && !panning_) {
        QChartView::mouseReleaseEvent(event);
    }
    event->accept();
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
    }
    if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) {
        panning_ = false;
    }
}

void GraphControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        resetZoom();
    }
}

void GraphControl::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const QPointF p = chartPoint(event->position());
    const double notches = event->angleDelta().y() / kWheelNotch;
    if (traces_.empty() || notches == 0 || !inPlot(p)) {
        return;
    }
    const double factor = std::pow(kZoomStep, notches);
    if (event->modifiers() & Qt::ControlModifier) {
        zoomY(axes_->decadeAtY(p.y()), factor);
    } else {
        zoomX(axes_->decadeAtX(p.x()), factor);
    }
}

void GraphControl::contextMenuEvent(QContextMenuEvent* event)
{
    // Left to the panel, which watches this widget for it.
    event->ignore();
}

void GraphControl::focusInEvent(QFocusEvent* event)
{
    ensureParts();
    cursor_->setFocused(true);
    QChartView::focusInEvent(event);
}

void GraphControl::focusOutEvent(QFocusEvent* event)
{
    ensureParts();
    cursor_->setFocused(false);
    QChartView::focusOutEvent(event);
}

QPointF GraphControl::chartPoint(QPointF viewportPosition) const
{
    // Sweep points can lie closer together than a pixel: keep the fraction.
    return chart()->mapFromScene(viewportTransform().inverted().map(viewportPosition));
}

bool GraphControl::inPlot(QPointF p) const
{
    const QRectF area = chart()->plotArea();
    // The end points lie on the frame, so a press just beside it still counts;
    // a window too small for a plot has nothing to press.
    return !area.isEmpty() &&
           area.adjusted(-kFrameTolerance, -kFrameTolerance, kFrameTolerance, kFrameTolerance)
               .contains(p);
}

double GraphControl::narrowestX() const
{
    const PositiveExtent x = traces_.xExtent();
    const int points = traces_.pointCount();
    if (x.empty() || points < 2 || !(x.lo < x.hi)) {
        return axes_->wholeX().decades() * kNarrowestYShare;
    }
    return kFewestPointsAcross * (std::log10(x.hi) - std::log10(x.lo)) / (points - 1);
}

void GraphControl::setViewX(const LogSpan& x)
{
    if (yZoomedAlone_) {
        axes_->setView(x, axes_->viewY());
        return;
    }
    // The whole sweep has its own padded y span; a part of it, the span of
    // what the traces show there, so that a zoom in x does not flatten them.
    const LogSpan& whole = axes_->wholeY();
    const LogSpan y = x == axes_->wholeX()
                          ? whole
                          : VisibleYSpan(traces_, x, whole, whole.decades() * kNarrowestYShare)
                                .value_or(axes_->viewY());
    axes_->setView(x, y);
}

void GraphControl::zoomX(double about, double factor)
{
    setViewX(ZoomAbout(axes_->viewX(), about, factor, axes_->wholeX(), narrowestX()));
    arrange();
    updateDescription();
}

void GraphControl::zoomY(double about, double factor)
{
    const LogSpan& whole = axes_->wholeY();
    yZoomedAlone_ = true;
    axes_->setView(axes_->viewX(), ZoomAbout(axes_->viewY(), about, factor, whole,
                                             whole.decades() * kNarrowestYShare));
    arrange();
    updateDescription();
}

void GraphControl::resetZoom()
{
    yZoomedAlone_ = false;
    if (axes_->zoomed()) {
        axes_->setView(axes_->wholeX(), axes_->wholeY());
        arrange();
        updateDescription();
    }
}
